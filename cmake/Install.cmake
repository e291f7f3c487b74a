# `cmake --install` (and `make install PREFIX=...`): the binary in bin/, everything it loads in
# share/fuzzlet/, and what a desktop expects of a game: launcher entry, hicolor icons,
# AppStream metainfo and a manual page made from --help.
include(GNUInstallDirs)
set(FUZZLET_INSTALL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/fuzzlet)

# The installed game finds its data relative to itself first; this is the last resort.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/engine/io/Paths.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src APPEND
  PROPERTY COMPILE_DEFINITIONS FUZZLET_INSTALL_DATA_DIR="${FUZZLET_INSTALL_DATA_DIR}")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/engine/io/Paths.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src
  PROPERTY SKIP_PRECOMPILE_HEADERS ON)

set(FZ_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
configure_file(${PROJECT_SOURCE_DIR}/dist/org.fuzzlet.fuzzlet.metainfo.xml.in ${FZ_DIST_DIR}/org.fuzzlet.fuzzlet.metainfo.xml @ONLY)

# The manual page is the help text itself, so the two cannot drift apart.
add_custom_command(OUTPUT ${FZ_DIST_DIR}/fuzzlet.6
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          sh -c "\"$1\" --man > \"$2\"" sh $<TARGET_FILE:fuzzlet> ${FZ_DIST_DIR}/fuzzlet.6
  DEPENDS fuzzlet
  COMMENT "Writing the manual page"
  VERBATIM)
add_custom_target(fz_man ALL DEPENDS ${FZ_DIST_DIR}/fuzzlet.6)

install(TARGETS fuzzlet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${FUZZLET_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fuzzlet
  PATTERN CMakeFiles EXCLUDE
  PATTERN cmake_install.cmake EXCLUDE
  PATTERN CTestTestfile.cmake EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.fuzzlet.fuzzlet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FZ_DIST_DIR}/org.fuzzlet.fuzzlet.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${FUZZLET_ASSET_DIR}/icons/fuzzlet-48.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
  RENAME fuzzlet.png)
install(FILES ${FUZZLET_ASSET_DIR}/icons/fuzzlet-256.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME fuzzlet.png)
install(FILES ${FUZZLET_ASSET_DIR}/icons/fuzzlet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${FZ_DIST_DIR}/fuzzlet.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
