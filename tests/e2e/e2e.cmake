# Every tests/e2e/*.fzs is a scripted run of the real binary in a fresh data directory.
# A line "# expect-exit: N" in the script sets the exit code the run must end with (default 0).
file(GLOB FZ_E2E_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.fzs)
foreach(f ${FZ_E2E_FILES})
  get_filename_component(n ${f} NAME_WE)
  add_test(NAME e2e.${n} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh $<TARGET_FILE:fuzzlet> ${f})
  set_tests_properties(e2e.${n} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
