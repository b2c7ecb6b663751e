# Installation. `cmake --install` puts the two programs under the prefix
# with their manual pages, the menu entry, the icons and the AppStream
# metadata, so the desktop's menus and software centres list Kelvora, and
# the copyright file and the changelog. The programs carry all their
# resources. The Debian packages are built from debian/, which splits these
# files between kelvora and kelvora-calc.
include(GNUInstallDirs)

set(KELVORA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KELVORA_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/debian)
set(KELVORA_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${KELVORA_PACKAGING_OUT})

# The package's home page is the publisher's; debian/control must name the
# same one.
function(kelvora_check_homepage control)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${control})
    file(STRINGS ${control} homepage REGEX "^Homepage:")
    if(NOT homepage STREQUAL "Homepage: ${KELVORA_HOMEPAGE}")
        message(FATAL_ERROR "${control} says \"${homepage}\", the publisher's home page is "
                            "${KELVORA_HOMEPAGE} (packaging/publisher.cmake): set both alike")
    endif()
endfunction()
kelvora_check_homepage(${KELVORA_DEBIAN_DIR}/control)

include(${KELVORA_PACKAGING_DIR}/releases.cmake)
kelvora_releases(${KELVORA_DEBIAN_DIR}/changelog KELVORA_METAINFO_RELEASES)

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

kelvora_gzip(${KELVORA_DEBIAN_DIR}/changelog changelog.gz)
list(APPEND kelvora_packed_docs ${KELVORA_PACKAGING_OUT}/changelog.gz)
add_custom_target(kelvora_packed_docs ALL DEPENDS ${kelvora_packed_docs})
install(FILES ${KELVORA_DEBIAN_DIR}/copyright ${KELVORA_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelvora)

# The menu entry, the icons and the metainfo belong to the window program
# only. Software centres pair the metainfo with the entry by
# the entry's file name, so both, and the icon they name, carry the
# application's id.
if(NOT TARGET kelvora)
    return()
endif()

# The developer's id is the publisher's domain, the application's id
# without its last part.
string(REGEX REPLACE "\\.[^.]*$" "" KELVORA_DEVELOPER_ID ${KELVORA_APP_ID})
set(KELVORA_METAINFO_URLS "")
foreach(url bugtracker:KELVORA_BUGTRACKER vcs-browser:KELVORA_VCS_BROWSER)
    string(REPLACE ":" ";" pair ${url})
    list(GET pair 0 type)
    list(GET pair 1 setting)
    if(${setting})
        string(APPEND KELVORA_METAINFO_URLS "\n  <url type=\"${type}\">${${setting}}</url>")
    endif()
endforeach()
# The menus' and the software centres' categories, one list for both.
set(kelvora_categories Utility Calculator)
list(JOIN kelvora_categories ";" KELVORA_DESKTOP_CATEGORIES)
set(KELVORA_METAINFO_CATEGORIES "")
foreach(category ${kelvora_categories})
    string(APPEND KELVORA_METAINFO_CATEGORIES "\n    <category>${category}</category>")
endforeach()
set(kelvora_metainfo ${KELVORA_PACKAGING_OUT}/${KELVORA_APP_ID}.metainfo.xml)
configure_file(${KELVORA_PACKAGING_DIR}/kelvora.metainfo.xml.in ${kelvora_metainfo} @ONLY)
install(FILES ${kelvora_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${KELVORA_PACKAGING_DIR}/kelvora.desktop.in
               ${KELVORA_PACKAGING_OUT}/${KELVORA_APP_ID}.desktop @ONLY)
install(FILES ${KELVORA_PACKAGING_OUT}/${KELVORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Every size a desktop asks for, and the scalable picture, drawn from the
# one scene the program's own 32 x 32 icon (res/icon.ico) is drawn from.
set(kelvora_icon_scene ${PROJECT_SOURCE_DIR}/res/art/icon.scene)
set(kelvora_icon_theme ${KELVORA_PACKAGING_OUT}/icons/hicolor)
set(kelvora_icons "")
foreach(size 16 24 32 48 64 128 256)
    set(folder ${size}x${size}/apps)
    set(icon ${kelvora_icon_theme}/${folder}/${KELVORA_APP_ID}.png)
    add_custom_command(
        OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${kelvora_icon_theme}/${folder}
        COMMAND render-scene --size ${size} ${kelvora_icon_scene} ${icon}
        DEPENDS render-scene ${kelvora_icon_scene} ${PROJECT_SOURCE_DIR}/res/art/palette.inc
        COMMENT "Drawing the ${size} x ${size} icon"
        VERBATIM)
    list(APPEND kelvora_icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${folder})
endforeach()
set(icon ${kelvora_icon_theme}/scalable/apps/${KELVORA_APP_ID}.svg)
add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kelvora_icon_theme}/scalable/apps
    COMMAND render-scene ${kelvora_icon_scene} ${icon}
    DEPENDS render-scene ${kelvora_icon_scene} ${PROJECT_SOURCE_DIR}/res/art/palette.inc
    COMMENT "Drawing the scalable icon"
    VERBATIM)
list(APPEND kelvora_icons ${icon})
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_custom_target(kelvora_icons ALL DEPENDS ${kelvora_icons})
