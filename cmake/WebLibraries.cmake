# The libraries of the browser build: the prefix scripts/setup-web.sh builds from Debian's source
# packages (FUZZLET_WEB_PREFIX). Its SDL packages export only "-static" targets; the game links
# them under the names the native build uses.
set(FUZZLET_WEB_PREFIX "" CACHE PATH "Libraries built for WebAssembly by scripts/setup-web.sh")
if(NOT FUZZLET_WEB_PREFIX OR NOT EXISTS "${FUZZLET_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "The browser build needs the libraries scripts/setup-web.sh builds: run "
    "`make web`, or pass -DFUZZLET_WEB_PREFIX=\"$(bash scripts/setup-web.sh | tail -n1)\".")
endif()
# A new prefix (new sources or recipes) replaces the old one: forget what was found there.
get_filename_component(FZ_WEB_CACHE_DIR ${FUZZLET_WEB_PREFIX} DIRECTORY)
get_cmake_property(FZ_CACHED CACHE_VARIABLES)
foreach(v ${FZ_CACHED})
  get_property(value CACHE ${v} PROPERTY VALUE)
  if(NOT v STREQUAL "FUZZLET_WEB_PREFIX" AND value MATCHES "^${FZ_WEB_CACHE_DIR}/prefix-"
     AND NOT value MATCHES "^${FUZZLET_WEB_PREFIX}(/|$)")
    unset(${v} CACHE)
  endif()
endforeach()
list(APPEND CMAKE_PREFIX_PATH ${FUZZLET_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${FUZZLET_WEB_PREFIX})

# Only from the prefix: emscripten's own sysroot has an SDL2 package that would fetch a copy.
foreach(pkg SDL2 SDL2_ttf SDL2_image SDL2_mixer box2d nlohmann_json fmt)
  find_package(${pkg} CONFIG REQUIRED PATHS ${FUZZLET_WEB_PREFIX} NO_DEFAULT_PATH)
endforeach()
foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

# The game throws and catches (the JSON reader, the log); WebAssembly needs it asked for.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its clang 14 with libc++ 13 finds the coroutine library only under std::experimental
# (engine/routine/Coroutine.h) and warns at every coroutine that this is going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
