# Settings shared by all our targets, and the precompiled headers.
add_library(plankway-common OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_include_directories(plankway-common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(plankway-common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(plankway-common PUBLIC PkgConfig::Common Threads::Threads)
set(PLANKWAY_PRECOMPILED
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <thread> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(plankway-common PRIVATE ${PLANKWAY_PRECOMPILED})

function(plankway_target name)
    target_link_libraries(${name} PUBLIC plankway-common)
    target_precompile_headers(${name} REUSE_FROM plankway-common)
endfunction()

# Linking each layer with nothing but those it may use proves that no call points the wrong way.
add_custom_target(check-layers)

# plankway_layer(name FOLDERS folder... USES layer...)
# Layers are object libraries: components register themselves, and an archive would drop them.
function(plankway_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")

    add_library(${name} OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    plankway_target(${name})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_sources(${name} INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)

    add_executable(link-${name} EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/link_check.cpp)
    target_link_libraries(link-${name} PRIVATE ${name})
    set_target_properties(link-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    add_dependencies(check-layers link-${name})
endfunction()
