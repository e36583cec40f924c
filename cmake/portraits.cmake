# plankway_car_pictures(variable source output)
# Paints "CarUI/n" and its grey twin "CarUI/Zn" from each template "CarPrefab/n", and lists the files.
function(plankway_car_pictures variable source output)
    file(GLOB cars CONFIGURE_DEPENDS ${source}/templates/CarPrefab/*.xml)
    # The painter's sources stand in for the painter, which is linked anew with every change of the engine.
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/models/Cars/*.xml
        ${PROJECT_SOURCE_DIR}/tools/portrait/*.cpp ${PROJECT_SOURCE_DIR}/src/engine/world/model/*.cpp)
    foreach(car IN LISTS cars)
        cmake_path(GET car STEM number)
        set(pair ${output}/art/CarUI/${number}.png ${output}/art/CarUI/Z${number}.png)
        add_custom_command(OUTPUT ${pair} DEPENDS ${car} ${inputs} COMMENT "Painting car ${number}"
            COMMAND paint-portrait ${source} CarPrefab/${number} ${PLANKWAY_ART_ZOOM} ${pair})
        list(APPEND pictures ${pair})
    endforeach()
    set(${variable} ${pictures} PARENT_SCOPE)
endfunction()
