# Where the install puts what ships with the program, said once: the install rules put the pages
# there (cmake/Install.cmake), and the program looks for them there, relative to its own
# executable, so that the installed tree can be moved as a whole (cmake --install --prefix).
include(GNUInstallDirs)
set(QUILLORY_SHIPPED_PAGES_DIR ${CMAKE_INSTALL_DATADIR}/quillory/html)
file(RELATIVE_PATH QUILLORY_SHIPPED_FROM_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/quillory/html)
