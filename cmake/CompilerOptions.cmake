# One place for the warning and sanitizer flags of every target of the project.
add_library(quillory_options INTERFACE)
target_compile_options(quillory_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                  -Wsign-conversion -Wnon-virtual-dtor)
if(QUILLORY_WERROR)
    target_compile_options(quillory_options INTERFACE -Werror)
endif()
if(QUILLORY_SANITIZE)
    target_compile_options(quillory_options INTERFACE -fsanitize=address,undefined
                                                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quillory_options INTERFACE -fsanitize=address,undefined)
endif()
