# Where `cmake --install` (and so the Debian package) puts the program and what ships with it. The
# program finds its pages where cmake/Layout.cmake says, relative to its own executable.

install(TARGETS quillory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY html/ DESTINATION ${QUILLORY_SHIPPED_PAGES_DIR})

# Fontconfig reads a package's aliases from conf.avail through a link in /etc/fonts/conf.d,
# which the package makes.
install(FILES src/web/fontconfig/60-quillory-fonts.conf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fontconfig/conf.avail)

# The menu entry, its icon, the software centres' description and the manual page. The icon is
# the one the windows wear.
install(FILES desktop/quillory.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/example.quillory.Quillory.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/quillory.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(quillory_icon ${PROJECT_SOURCE_DIR}/html/img/icon.svg)
install(FILES ${quillory_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quillory.svg)

# Desktops that draw no SVG in their menus take the icon at these sizes, drawn from the SVG.
option(QUILLORY_ICON_PNGS "Draw the icon's PNG sizes for installing (needs rsvg-convert)" OFF)
if(QUILLORY_ICON_PNGS)
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    set(quillory_icon_pngs)
    foreach(size 16 24 32 48 64 128 256)
        set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/quillory.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${quillory_icon}
            DEPENDS ${quillory_icon} VERBATIM)
        list(APPEND quillory_icon_pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(quillory_icon_pngs ALL DEPENDS ${quillory_icon_pngs})
endif()
