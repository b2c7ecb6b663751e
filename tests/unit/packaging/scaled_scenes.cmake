# render-scene draws a scene of shapes at another size and as SVG, and
# refuses to scale text or pixel art, whose pixels it places one by one:
#   cmake -DRENDERER=... -DSOURCE_DIR=... -DWORK_DIR=... -P scaled_scenes.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK_DIR})
set(art ${SOURCE_DIR}/res/art)

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size 16 256)
    set(png ${WORK_DIR}/icon-${size}.png)
    execute_process(COMMAND ${RENDERER} --size ${size} ${art}/icon.scene ${png}
                    RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "the icon at ${size} pixels was not drawn: ${error}")
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the icon asked at ${size} pixels is ${width} x ${height}")
    endif()
endforeach()

set(svg ${WORK_DIR}/icon.svg)
execute_process(COMMAND ${RENDERER} ${art}/icon.scene ${svg} RESULT_VARIABLE failed)
file(READ ${svg} text)
if(failed OR NOT text MATCHES "<svg [^>]*viewBox=\"0 0 32 32\"" OR NOT text MATCHES "<path")
    message(FATAL_ERROR "the icon as SVG is not the scene's 32 x 32 shapes: ${text}")
endif()

foreach(case "logo.scene;--size;438;png;text" "cursor.scene;--size;64;png;pixel art"
             "logo.scene;;;svg;text")
    list(GET case 0 scene)
    list(GET case 1 option)
    list(GET case 2 value)
    list(GET case 3 type)
    list(GET case 4 what)
    set(output ${WORK_DIR}/refused.${type})
    file(REMOVE ${output})
    execute_process(COMMAND ${RENDERER} ${option} ${value} ${art}/${scene} ${output}
                    RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(NOT failed OR NOT error MATCHES "${what} is drawn at the scene's own size only")
        message(FATAL_ERROR "${scene} as ${type} ${option} ${value} was not refused for its "
                            "${what} (status ${failed}): ${error}")
    endif()
endforeach()
