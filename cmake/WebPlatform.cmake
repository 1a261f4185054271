# What a web tree builds with: the wasm libraries of the prefix that scripts/setup --web makes
# (TESSERA_WEB_PREFIX), found there and nowhere on the host; WebGL 1 through emscripten's GLES2.
if(NOT TESSERA_WEB_PREFIX OR NOT EXISTS ${TESSERA_WEB_PREFIX}/.complete)
    message(FATAL_ERROR "TESSERA_WEB_PREFIX must name the prefix of scripts/setup --web")
endif()
# What a tree found in an earlier prefix is looked for again in this one.
get_cmake_property(cached CACHE_VARIABLES)
foreach(variable ${cached})
    if("${${variable}}" MATCHES "/web-deps-" AND NOT "${${variable}}" MATCHES "^${TESSERA_WEB_PREFIX}"
       AND NOT variable STREQUAL "TESSERA_WEB_PREFIX")
        unset(${variable} CACHE)
    endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${TESSERA_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${TESSERA_WEB_PREFIX})

find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
# Header-only; the prefix holds a copy of the headers, away from the host's /usr/include.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${TESSERA_WEB_PREFIX}/include)

# The object model's init(args...) hides the engine's init() by design; clang says so.
add_compile_options(-Wno-overloaded-virtual)
# The whole program's memory grows as a big board needs it.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
# Programs run under node in the tests: Node 20 runs them only without its experimental fetch.
set(TESSERA_NODE_COMMAND node --no-experimental-fetch)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSERA_NODE_COMMAND})
