find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Art is drawn in canvas units and rendered larger, to stay sharp on dense screens.
set(PLANKWAY_ART_ZOOM 1.5)

# plankway_listing(variable name file...)
# Names in the variable a file that changes with the list, so that a step which reads many sources also
# runs when one is deleted or renamed.
function(plankway_listing variable name)
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.list)
    file(CONFIGURE OUTPUT ${listing} CONTENT "@ARGN@" @ONLY)
    set(${variable} ${listing} PARENT_SCOPE)
endfunction()

# plankway_remove_all_but(folder file...)
# The game finds content by walking its folder, where it would meet what deleted sources have left.
function(plankway_remove_all_but folder)
    file(GLOB_RECURSE stale ${folder}/*)
    list(REMOVE_ITEM stale ${ARGN})
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()

# plankway_content(target source output [built file...])
# Builds a folder of content: art/**.svg becomes PNG, sounds/**.score becomes WAV, and every **.xml, **.html and **.glsl is copied.
# Nothing else stays in the output but the built files given.
function(plankway_content target source output)
    set(built ${ARGN})
    file(MAKE_DIRECTORY ${output})

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source} ${source}/art/*.svg)
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "svg$" "png" picture ${output}/${drawing})
        set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${target}-includes/${drawing}.d)
        add_custom_command(OUTPUT ${picture} DEPENDS ${source}/${drawing} DEPFILE ${depfile} COMMENT "Drawing ${drawing}"
            COMMAND sh ${PROJECT_SOURCE_DIR}/tools/draw.sh ${source}/${drawing} ${picture} ${depfile}
                ${RSVG_CONVERT} --zoom ${PLANKWAY_ART_ZOOM})
        list(APPEND built ${picture})
    endforeach()

    if(drawings)
        list(TRANSFORM drawings PREPEND ${source}/)
        plankway_listing(listing ${target}-drawings ${drawings})
        add_custom_command(OUTPUT ${output}/borders/${target}.txt DEPENDS ${drawings} ${listing}
            COMMENT "Listing sprite borders"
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

    plankway_remove_all_but(${output} ${built})
    add_custom_target(${target} ALL DEPENDS ${built})
endfunction()
