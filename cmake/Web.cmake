# The browser build's programs, from the same libraries:
#   web/index.html (+ .js, .wasm, .data): the game in a page, its data preloaded, the save and
#     settings kept in the browser's storage;
#   fuzzlet-node.js (+ .wasm): the same game run by node on the real file system, for the
#     scripted end-to-end runs (tests/e2e/run-node.sh).
# The data is a native build's (FUZZLET_HOST_ASSETS), repacked by cmake/WebAssets.cmake.
set(FUZZLET_HOST_ASSETS ${PROJECT_SOURCE_DIR}/build/release/assets CACHE PATH
  "The assets folder of a native build, whose generated art and sound the browser build packs")
find_program(FZ_OGGENC oggenc REQUIRED)
find_program(FZ_CWEBP cwebp REQUIRED)

set(FZ_WEB_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(FZ_WEB_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
file(GLOB_RECURSE FZ_HOST_FILES CONFIGURE_DEPENDS ${FUZZLET_HOST_ASSETS}/*.json)
add_custom_command(OUTPUT ${FZ_WEB_STAMP}
  COMMAND ${CMAKE_COMMAND} -DHOST=${FUZZLET_HOST_ASSETS} -DOUT=${FZ_WEB_ASSETS} -DOGGENC=${FZ_OGGENC}
          -DCWEBP=${FZ_CWEBP} -P ${PROJECT_SOURCE_DIR}/cmake/WebAssets.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${FZ_WEB_STAMP}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/WebAssets.cmake ${FZ_HOST_FILES}
  COMMENT "Packing the native build's art and sound for the browser"
  VERBATIM)
add_custom_target(fz_web_assets ALL DEPENDS ${FZ_WEB_STAMP})

set(FZ_WEB_DIR ${PROJECT_SOURCE_DIR}/src/platform/web)
# A phone gives a page far less than a desktop: the game must live within this (the page's
# renderer lets each atlas go as soon as a frame's new sprites are cut from it).
set(FZ_WEB_MAX_MEMORY 256MB)
# JavaScript helpers that SDL (audio, timers) calls but no C code names
# (a file: a "$" would not survive the build tool's and the shell's quoting).
set(FZ_WEB_LINK
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${FZ_WEB_DIR}/library-functions.json"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:--pre-js ${FZ_WEB_DIR}/fuzzlet-env.js")

add_executable(fuzzlet_node ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
set_target_properties(fuzzlet_node PROPERTIES OUTPUT_NAME fuzzlet-node RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX .js)
target_link_libraries(fuzzlet_node PRIVATE fz_app fz_warnings)
target_link_options(fuzzlet_node PRIVATE ${FZ_WEB_LINK}
  "SHELL:-s NODERAWFS=1" "SHELL:-s ENVIRONMENT=node" "SHELL:-s EXIT_RUNTIME=1"
  "SHELL:-s MAXIMUM_MEMORY=2GB")
set_property(TARGET fuzzlet_node APPEND PROPERTY LINK_DEPENDS ${FZ_WEB_DIR}/fuzzlet-env.js)
add_dependencies(fuzzlet_node fz_web_assets)

add_executable(fuzzlet_web ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
set_target_properties(fuzzlet_web PROPERTIES OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web)
target_link_libraries(fuzzlet_web PRIVATE fz_app fz_warnings)
target_link_options(fuzzlet_web PRIVATE ${FZ_WEB_LINK}
  "SHELL:-s ENVIRONMENT=web" "SHELL:-s MAXIMUM_MEMORY=${FZ_WEB_MAX_MEMORY}"
  "SHELL:-s MINIFY_HTML=0" "SHELL:--shell-file ${FZ_WEB_DIR}/shell.html"
  "SHELL:--pre-js ${FZ_WEB_DIR}/fuzzlet-web.js" "SHELL:-l idbfs.js"
  "SHELL:--preload-file ${FZ_WEB_ASSETS}@/assets"
  "SHELL:--exclude-file *.stamp")
set_property(TARGET fuzzlet_web APPEND PROPERTY LINK_DEPENDS ${FZ_WEB_DIR}/shell.html ${FZ_WEB_DIR}/fuzzlet-web.js
  ${FZ_WEB_DIR}/fuzzlet-env.js ${FZ_WEB_STAMP})
add_dependencies(fuzzlet_web fz_web_assets)

# The node program as a command like the native one, for tests/e2e/run.sh and by hand.
# Node 20's own fetch would take the place of the file reads emscripten's loader makes.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzzlet-node CONTENT [[#!/bin/sh
export FUZZLET_ASSETS="${FUZZLET_ASSETS:-@FZ_WEB_ASSETS@}"
exec node --no-experimental-fetch --stack-size=4096 "@CMAKE_BINARY_DIR@/fuzzlet-node.js" "$@"
]] @ONLY)
file(CHMOD ${CMAKE_BINARY_DIR}/fuzzlet-node PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The float text check against a table the native build writes (tests/web/run.sh).
add_executable(float_table_node ${PROJECT_SOURCE_DIR}/tests/web/float_table.cpp)
set_target_properties(float_table_node PROPERTIES OUTPUT_NAME float-table RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  SUFFIX .js)
target_link_libraries(float_table_node PRIVATE fz_game fz_warnings)
target_link_options(float_table_node PRIVATE "SHELL:-s NODERAWFS=1" "SHELL:-s ENVIRONMENT=node" "SHELL:-s EXIT_RUNTIME=1"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1")
