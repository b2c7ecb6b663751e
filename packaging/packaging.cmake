# Installation and the Debian package. `cmake --install` puts the two
# programs under the prefix with their manual pages, the menu entry, the
# icon and the AppStream metadata, so the desktop's menus and software
# centres list Kelvora, and the copyright file and the changelog a Debian
# package must carry; `cpack -G DEB` packs the same files. The programs
# carry all their resources.
include(GNUInstallDirs)

set(KELVORA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KELVORA_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${KELVORA_PACKAGING_OUT})

# The application's id names the menu entry and the metainfo file. It and the
# home page lie under example.org, the domain reserved for examples, as the
# site address does under .example: whoever publishes Kelvora under a domain
# of their own sets these and serves docs/*.png at the screenshots' address.
set(KELVORA_APP_ID org.example.kelvora)
set(KELVORA_HOMEPAGE https://kelvora.example.org/)
set(KELVORA_SCREENSHOTS https://kelvora.example.org/docs)

# The changelog's newest entry is the release: its version must be the
# project's, and its date becomes the release date of the metainfo.
function(kelvora_release_date changelog out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(STRINGS ${changelog} lines)
    list(GET lines 0 head)
    if(NOT head MATCHES "^kelvora \\(([^)]+)\\)")
        message(FATAL_ERROR "${changelog} does not start with a kelvora entry")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${changelog} is at ${CMAKE_MATCH_1}, the project at "
                            "${PROJECT_VERSION}: add an entry for the new version")
    endif()
    set(date_line "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    foreach(line ${lines})
        if(line MATCHES "${date_line}")
            set(day ${CMAKE_MATCH_1})
            set(year ${CMAKE_MATCH_3})
            set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
            list(FIND months ${CMAKE_MATCH_2} month)
            if(month EQUAL -1)
                break()
            endif()
            math(EXPR month "${month} + 1")
            if(month LESS 10)
                set(month 0${month})
            endif()
            if(day LESS 10)
                set(day 0${day})
            endif()
            set(${out} ${year}-${month}-${day} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${changelog}: the newest entry has no valid date line")
endfunction()
kelvora_release_date(${KELVORA_PACKAGING_DIR}/changelog KELVORA_RELEASE_DATE)

# Debian keeps changelogs and manual pages compressed, without the time
# stamp gzip would otherwise store, so that every build packs the same bytes.
find_program(GZIP gzip REQUIRED)
function(kelvora_gzip source output)
    add_custom_command(
        OUTPUT ${KELVORA_PACKAGING_OUT}/${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${KELVORA_PACKAGING_OUT}/${output}.in
        COMMAND ${GZIP} -9nf ${KELVORA_PACKAGING_OUT}/${output}.in
        COMMAND ${CMAKE_COMMAND} -E rename ${KELVORA_PACKAGING_OUT}/${output}.in.gz
                ${KELVORA_PACKAGING_OUT}/${output}
        WORKING_DIRECTORY ${KELVORA_PACKAGING_OUT}
        DEPENDS ${source}
        VERBATIM)
endfunction()

# Each program comes with its manual page, packaging/man/<program>.1.
foreach(program kelvora kelvora-calc)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        kelvora_gzip(${KELVORA_PACKAGING_DIR}/man/${program}.1 ${program}.1.gz)
        list(APPEND kelvora_packed_docs ${KELVORA_PACKAGING_OUT}/${program}.1.gz)
        install(FILES ${KELVORA_PACKAGING_OUT}/${program}.1.gz
                DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        message(STATUS "${program} is not built: it will not be installed")
    endif()
endforeach()

kelvora_gzip(${KELVORA_PACKAGING_DIR}/changelog changelog.gz)
list(APPEND kelvora_packed_docs ${KELVORA_PACKAGING_OUT}/changelog.gz)
add_custom_target(kelvora_packed_docs ALL DEPENDS ${kelvora_packed_docs})
install(FILES ${KELVORA_PACKAGING_DIR}/copyright ${KELVORA_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelvora)

# The menu entry, the icon and the metainfo belong to the window program
# only. Software centres pair the metainfo with the entry by the entry's
# file name, so both are named after the application's id.
if(TARGET kelvora)
    install(FILES ${KELVORA_PACKAGING_DIR}/kelvora.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
            RENAME ${KELVORA_APP_ID}.desktop)
    set(kelvora_metainfo ${KELVORA_PACKAGING_OUT}/${KELVORA_APP_ID}.metainfo.xml)
    configure_file(${KELVORA_PACKAGING_DIR}/kelvora.metainfo.xml.in ${kelvora_metainfo} @ONLY)
    install(FILES ${kelvora_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The icon theme takes PNG; the program's icon is drawn as an ICO, so the
    # PNG is cut from it at build time and the two never drift apart.
    add_executable(icon-png ${KELVORA_PACKAGING_DIR}/icon_png/icon_png.cpp)
    set(kelvora_icon_size 32)
    set(kelvora_icon_png ${KELVORA_PACKAGING_OUT}/kelvora.png)
    add_custom_command(
        OUTPUT ${kelvora_icon_png}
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
# among them. WebKit is named here: the program opens it only through its
# browser module, when the first web view is made. So is the dialogs'
# Song-style font, which is no library, and the sandbox the web strips' page
# processes run in (bubblewrap, xdg-dbus-proxy): without it the strips stay
# hidden.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libwebkit2gtk-4.1-0, fonts-arphic-uming, bubblewrap, xdg-dbus-proxy")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
# `make package_source` packs the tree as it is: leave out the history and
# every build folder.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/\\.cache/")
include(CPack)
