#pragma once
// Stand-in art for tests: a small atlas of the UI skin, a few icons and one creature, drawn
// here in the game's palette (so tests and golden images do not depend on the art generator),
// written as <dir>/art/index.json + atlas0.png, with the fonts linked into <dir>/fonts.
#include <string>

namespace fz::test {

// Writes the art and fonts into dir; returns dir.
std::string WriteTestArt(const std::string& dir);
// One copy of it per test program, made on first use and removed at exit.
const std::string& SharedTestArt();

}  // namespace fz::test
