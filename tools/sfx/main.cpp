// The game's sound generator: writes one WAVE file per sound item named on the command line
// and the index the sound manager reads.
//   fz_sfx <out-dir> <name>...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MusicBox.h"
#include "SoundBook.h"
#include "WavWriter.h"

// Handles the named items in order, rendering each one, writing its file and adding a line to an
// index held in memory. The index is saved only after the last item, so a failure on the way ends
// with code 1 and leaves any earlier index.json as it was.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fz_sfx <out-dir> <sound item>...\n");
    return 2;
  }
  std::string dir = argv[1];
  std::error_code ec;
  // An error here is not reported on the spot; a missing folder shows up when the first file
  // cannot be opened.
  std::filesystem::create_directories(dir, ec);
  std::string index = "{\n  \"items\": {";
  bool first = true;
  for (int i = 2; i < argc; ++i) {
    std::string name = argv[i];
    sfx::Buffer left, right;
    bool music = sfx::MusicBox::Render(name, &left, &right);
    // MusicBox is asked first, and SoundBook only for names it does not know. Only music uses the
    // right channel; effects are written in mono.
    if (!music && !sfx::SoundBook::Render(name, &left)) {
      std::fprintf(stderr, "fz_sfx: there is no recipe for the sound item '%s'\n", name.c_str());
      return 1;
    }
    std::string file = name + ".wav";
    if (!sfx::WavWriter::Write(dir + "/" + file, left, music ? &right : nullptr)) {
      std::fprintf(stderr, "fz_sfx: cannot write %s/%s\n", dir.c_str(), file.c_str());
      return 1;
    }
    index += first ? "\n" : ",\n";
    index += "    \"" + name + "\": {\"file\": \"" + file + "\", \"music\": " + (music ? "true" : "false") + "}";
    first = false;
  }
  index += "\n  }\n}\n";
  std::ofstream out(dir + "/index.json", std::ios::trunc);
  out << index;
  if (!out) {
    std::fprintf(stderr, "fz_sfx: cannot write %s/index.json\n", dir.c_str());
    return 1;
  }
  return 0;
}
