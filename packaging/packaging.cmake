# Installation and the Debian package. `cmake --install` puts the two
# programs under the prefix with the menu entry and the icon, so the
# desktop's menus list Kelvora; `cpack -G DEB` packs the same files.
# The programs carry all their resources; nothing else is installed.
include(GNUInstallDirs)

set(KELVORA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

foreach(program kelvora kelvora-calc)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    else()
        message(STATUS "${program} is not built: it will not be installed")
    endif()
endforeach()

# The menu entry and the icon belong to the window program only.
if(TARGET kelvora)
    install(FILES ${KELVORA_PACKAGING_DIR}/kelvora.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

    # The icon theme takes PNG; the program's icon is drawn as an ICO, so the
    # PNG is cut from it at build time and the two never drift apart.
    add_executable(icon-png ${KELVORA_PACKAGING_DIR}/icon_png/icon_png.cpp)
    set(kelvora_icon_size 32)
    set(kelvora_icon_png ${PROJECT_BINARY_DIR}/packaging/kelvora.png)
    add_custom_command(
        OUTPUT ${kelvora_icon_png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
        COMMAND icon-png ${PROJECT_SOURCE_DIR}/res/icon.ico ${kelvora_icon_size}
                ${kelvora_icon_png}
        DEPENDS icon-png ${PROJECT_SOURCE_DIR}/res/icon.ico
        COMMENT "Writing the program's icon as PNG"
        VERBATIM)
    add_custom_target(kelvora_icon_png ALL DEPENDS ${kelvora_icon_png})
    install(FILES ${kelvora_icon_png}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${kelvora_icon_size}x${kelvora_icon_size}/apps)
endif()

set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VENDOR "Kelvora")
set(CPACK_PACKAGE_CONTACT "Kelvora maintainers <maintainers@kelvora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prize calculator for the SSQ and QLC lottery games")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvora counts the tickets and prizes of compound and banker-drag bets\n\
on the China Welfare Lottery games SSQ and QLC, in a skinned desktop window\n\
(kelvora) and on the command line (kelvora-calc).")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (from dpkg-dev) names the libraries the programs link, GTK
# and WebKit among them; the dialogs' Song-style font is no library, so it is
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
# `make package_source` packs the tree as it is: leave out the history and
# every build folder.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/\\.cache/")
include(CPack)
