# The compiler cache, set up so that a clone at another path hits what an earlier clone
# stored: paths under the base directory are made relative before hashing (the source tree,
# or CCACHE_BASEDIR when the environment names a wider one). A precompiled header holds its
# clone's absolute paths, so every file that uses it would miss in another clone: under
# ccache the build does without them (FUZZLET_PCH=ON brings them back, with what ccache
# needs to cache their users: no timestamp in the .pch, the sloppiness its manual asks for).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  if(DEFINED ENV{CCACHE_BASEDIR})
    set(FZ_CCACHE_BASEDIR $ENV{CCACHE_BASEDIR})
  else()
    set(FZ_CCACHE_BASEDIR ${PROJECT_SOURCE_DIR})
  endif()
  set(FZ_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${FZ_CCACHE_BASEDIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${FZ_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${FZ_CCACHE_LAUNCHER})
  option(FUZZLET_PCH "Precompiled headers even under ccache" OFF)
  if(NOT FUZZLET_PCH)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
