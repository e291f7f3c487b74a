# The sound generator is deterministic: a second run writes the same bytes as the build's.
get_property(FZ_SOUND_ITEMS GLOBAL PROPERTY FZ_SOUND_ITEMS)
add_test(NAME sfx_generator_is_deterministic
  COMMAND ${CMAKE_COMMAND} -DSFX=$<TARGET_FILE:fz_sfx> -DBUILT=${FUZZLET_ASSET_DIR}/sfx
          -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sfx_again "-DITEMS=${FZ_SOUND_ITEMS}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/scripts/sfx_compare.cmake)
