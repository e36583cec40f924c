# The builds with the address sanitizer also serve for fuzzing; see docs/fuzzing.md.
string(COMPARE EQUAL "${PLANKWAY_SANITIZE}" "address,undefined" PLANKWAY_FUZZING)

# plankway_guide_fuzzer(glob...)
# Lets libFuzzer see the branches and comparisons of these sources. It slows them, so only readers get it.
function(plankway_guide_fuzzer)
    if(PLANKWAY_FUZZING)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
        set_property(SOURCE ${sources} APPEND PROPERTY
            COMPILE_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
    endif()
endfunction()
