# plankway_badges(variable design output)
# Draws the design once for each payout method, with its name filled in, and lists the pictures in the variable.
function(plankway_badges variable design output)
    set(header ${PROJECT_SOURCE_DIR}/src/state/cashout/pay_type.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(READ ${header} declaration)
    string(REGEX REPLACE ".*PW_ENUM\\(PayType,([^)]*)\\).*" "\\1" declaration "${declaration}")
    string(REGEX MATCHALL "[A-Z]+" names "${declaration}")

    foreach(NAME IN LISTS names)
        # Names of up to seven letters have the full size; longer ones shrink to the badge's width.
        string(LENGTH ${NAME} letters)
        if(letters LESS 7)
            set(letters 7)
        endif()
        math(EXPR SIZE "256 / ${letters}")

        set(drawing ${CMAKE_CURRENT_BINARY_DIR}/badges/${NAME}.svg)
        configure_file(${design} ${drawing} @ONLY)
        add_custom_command(OUTPUT ${output}/${NAME}.png DEPENDS ${drawing} COMMENT "Drawing the badge of ${NAME}"
            COMMAND ${RSVG_CONVERT} --zoom ${PLANKWAY_ART_ZOOM} --output ${output}/${NAME}.png ${drawing})
        list(APPEND pictures ${output}/${NAME}.png)
    endforeach()
    set(${variable} ${pictures} PARENT_SCOPE)
endfunction()
