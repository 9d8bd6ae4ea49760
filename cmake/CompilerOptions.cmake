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
if(QUILLORY_TSAN)
    # Asio's handlers end in a fence ThreadSanitizer does not model; what crosses threads in the
    # front end goes through Asio's locked queue, which it does.
    target_compile_options(quillory_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer
                                                      $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
    target_link_options(quillory_options INTERFACE -fsanitize=thread)
endif()
if(QUILLORY_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure a fresh build tree with CXX=clang++.")
    endif()
    # Everything the targets link is instrumented for coverage and checked by both sanitizers;
    # only the targets themselves link libFuzzer's main.
    target_compile_options(quillory_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quillory_options INTERFACE -fsanitize=address,undefined)
endif()
