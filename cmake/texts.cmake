option(PLANKWAY_REQUIRE_TRANSLATIONS "Fail the build for a text that lacks one of the languages" ON)

# plankway_tables(variable source output)
# Compiles a folder of texts into the data tables, and lists the built files in the variable.
function(plankway_tables variable source output)
    file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${source}/*.txt)
    set(tables t_TolvaneLanguage t_CashOutLanguage t_Language t_ExchangeRate)
    list(TRANSFORM tables REPLACE ".+" "${output}/\\0.bytes")
    if(PLANKWAY_REQUIRE_TRANSLATIONS)
        set(strictness --require-translations)
    endif()
    plankway_listing(listing texts ${texts})
    add_custom_command(OUTPUT ${tables} DEPENDS text-compiler ${texts} ${listing} COMMENT "Compiling the texts"
        COMMAND text-compiler ${source} ${output} ${strictness})
    configure_file(${source}/tables.proto ${output}/tables.proto COPYONLY)
    set(${variable} ${tables} ${output}/tables.proto PARENT_SCOPE)
endfunction()
