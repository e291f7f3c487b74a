// fuzzlet_art: draws every sprite of the game into atlases with an index, plus a contact
// sheet. Usage: fuzzlet_art --out DIR [--fuzzlets FILE] [--characters FILE] [--sheet FILE]
//               [--threads N] [--dump DIR PATTERNS] [--list]
// --list prints the sprite names without drawing; --dump writes single sprites and a preview.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ArtCatalog.h"
#include "ArtSet.h"
#include "AtlasWriter.h"
#include "ContactSheet.h"
#include "PngFile.h"
#include "Renderer.h"

namespace {

struct Options {
  std::string out, fuzzlets, characters, sheet, dumpDir, dumpPrefix;
  int threads = 0;
  bool list = false;
};

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](std::string* v) {
      if (i + 1 >= argc) return false;
      *v = argv[++i];
      return true;
    };
    std::string n;
    if (a == "--out" && next(&o->out)) continue;
    if (a == "--fuzzlets" && next(&o->fuzzlets)) continue;
    if (a == "--characters" && next(&o->characters)) continue;
    if (a == "--sheet" && next(&o->sheet)) continue;
    if (a == "--threads" && next(&n)) {
      o->threads = std::atoi(n.c_str());
      continue;
    }
    if (a == "--dump" && next(&o->dumpDir) && next(&o->dumpPrefix)) continue;
    if (a == "--list") {
      o->list = true;
      continue;
    }
    std::fprintf(stderr, "fuzzlet_art: unknown or incomplete argument '%s'\n", a.c_str());
    return false;
  }
  return o->list || !o->out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: fuzzlet_art --out DIR [--fuzzlets FILE] [--characters FILE] [--sheet FILE] "
                 "[--threads N] [--dump DIR PATTERNS] [--list]\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  try {
    std::string note;
    auto creatures = art::ArtCatalog::LoadCreatures(o.fuzzlets, &note);
    if (!note.empty()) std::fprintf(stderr, "fuzzlet_art: %s\n", note.c_str());
    note.clear();
    auto characters = art::ArtCatalog::LoadCharacters(o.characters, &note);
    if (!note.empty()) std::fprintf(stderr, "fuzzlet_art: %s\n", note.c_str());
    // The game's screens count on at least six characters.
    auto defaults = art::ArtCatalog::DefaultCharacters();
    while (characters.size() < defaults.size()) {
      art::CharacterSpec c = defaults[characters.size()];
      c.index = static_cast<int>(characters.size());
      characters.push_back(c);
    }
    art::SpriteList list = art::ArtSet::Build(creatures, characters);
    if (o.list) {
      // Names only, nothing drawn: what the index would hold.
      for (const art::Sprite& s : list.items()) std::printf("%s\n", s.name.c_str());
      return 0;
    }
    int threads = o.threads > 0 ? o.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<art::Image> images = art::Renderer::RenderAll(list.items(), threads);
    int pages = art::AtlasWriter::Write(o.out, list.items(), images, threads);
    if (!o.sheet.empty()) art::ContactSheet::Write(o.sheet, list.items(), images);
    if (!o.dumpDir.empty()) {
      std::filesystem::create_directories(o.dumpDir);
      art::ContactSheet::Write(o.dumpDir + "/preview.png", list.items(), images, o.dumpPrefix, 256, 8);
      for (size_t i = 0; i < list.items().size(); ++i) {
        const std::string& name = list.items()[i].name;
        if (!art::ContactSheet::Matches(name, o.dumpPrefix)) continue;
        std::string file = name;
        for (char& c : file)
          if (c == '/') c = '_';
        art::PngFile::Write(o.dumpDir + "/" + file + ".png", images[i].w, images[i].h, images[i].px.data());
      }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzzlet_art: %zu sprites on %d atlas pages in %.2f s\n", list.items().size(), pages, seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzzlet_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
