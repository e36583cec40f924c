find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Art is drawn in canvas units and rendered larger, to stay sharp on dense screens.
set(PLANKWAY_ART_ZOOM 1.5)

# plankway_content(target source output [built file...])
# Builds a folder of content: art/**.svg becomes PNG, sounds/**.score becomes WAV, and every **.xml, **.html and **.glsl is copied.
function(plankway_content target source output)
    set(built ${ARGN})
    file(MAKE_DIRECTORY ${output})

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source} ${source}/art/*.svg)
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "svg$" "png" picture ${output}/${drawing})
        add_custom_command(OUTPUT ${picture} DEPENDS ${source}/${drawing} COMMENT "Drawing ${drawing}"
            COMMAND ${RSVG_CONVERT} --zoom ${PLANKWAY_ART_ZOOM} --output ${picture} ${source}/${drawing})
        list(APPEND built ${picture})
    endforeach()

    if(drawings)
        list(TRANSFORM drawings PREPEND ${source}/)
        add_custom_command(OUTPUT ${output}/borders/${target}.txt DEPENDS ${drawings} COMMENT "Listing sprite borders"
            COMMAND sh ${PROJECT_SOURCE_DIR}/tools/sprite_borders.sh ${source}/art ${output}/borders/${target}.txt)
        list(APPEND built ${output}/borders/${target}.txt)
    endif()

    file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${source} ${source}/sounds/*.score)
    foreach(score IN LISTS scores)
        string(REGEX REPLACE "score$" "wav" sound ${output}/${score})
        add_custom_command(OUTPUT ${sound} DEPENDS ${source}/${score} render-score COMMENT "Playing ${score}"
            COMMAND render-score ${source}/${score} ${sound})
        list(APPEND built ${sound})
    endforeach()

    file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.xml ${source}/*.html ${source}/*.glsl)
    foreach(document IN LISTS documents)
        add_custom_command(OUTPUT ${output}/${document} DEPENDS ${source}/${document} COMMENT "Copying ${document}"
            COMMAND cp ${source}/${document} ${output}/${document})
        list(APPEND built ${output}/${document})
    endforeach()

    add_custom_target(${target} ALL DEPENDS ${built})
endfunction()
