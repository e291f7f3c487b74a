# Refuses a C++ compiler that miscompiles our routines: it builds and runs a tiny coroutine
# (coroutine_closure_check.cpp) and stops configuring when a closure made inside a co_await
# expression is destroyed twice. Running the pattern itself, rather than trusting a version
# number, also catches a fixed compiler as fixed. Cross builds cannot run it and skip it.
function(fz_check_coroutine_closures)
  if(CMAKE_CROSSCOMPILING OR DEFINED CACHE{FZ_COROUTINE_CLOSURES_OK})
    return()
  endif()
  set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/fz_coroutine_check)
  try_run(run_code compiled ${dir} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/coroutine_closure_check.cpp
    CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
    COMPILE_OUTPUT_VARIABLE compile_out)
  set(who "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER})")
  if(NOT compiled)
    message(FATAL_ERROR "The C++ compiler ${who} cannot build a C++20 coroutine:\n${compile_out}\n"
      "Use clang: `make play`, `make test` or `cmake --preset release` pick it for you.")
  endif()
  if(NOT run_code EQUAL 0)
    message(FATAL_ERROR "The C++ compiler ${who} miscompiles our routines: it destroys a "
      "lambda made inside a co_await expression twice, which corrupts the heap at run time.\n"
      "Use clang: `make play`, `make test` or `cmake --preset release` pick it for you; "
      "by hand, `CC=clang CXX=clang++ cmake -B <new build dir>`.")
  endif()
  # Once per build tree: a cache entry records the pass (a new compiler means a new tree).
  set(FZ_COROUTINE_CLOSURES_OK ON CACHE INTERNAL "the compiler keeps closures inside co_await whole")
endfunction()
