// fuzzlet_art: draws every sprite of the game into atlases with an index, plus a contact
// sheet. Usage: fuzzlet_art --out DIR [--fuzzlets FILE] [--characters FILE] [--sheet FILE]
//               [--threads N] [--dump DIR PATTERNS] [--icons DIR] [--list]
// --list prints the sprite names without drawing; --dump writes single sprites and a preview;
// --icons writes the app icon as files for the desktop (48 and 256 px PNG, SVG).
#include <cairo-svg.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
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
  std::string out, fuzzlets, characters, sheet, dumpDir, dumpPrefix, iconDir;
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
    if (a == "--icons" && next(&o->iconDir)) continue;
    if (a == "--list") {
      o->list = true;
      continue;
    }
    std::fprintf(stderr, "fuzzlet_art: unknown or incomplete argument '%s'\n", a.c_str());
    return false;
  }
  return o->list || !o->out.empty();
}

// The app icon for the desktop: the drawn sizes as PNG, the large one once more as vectors;
// the notifications use the small one as "small_icon".
void WriteIcons(const std::string& dir, const std::vector<art::Sprite>& sprites, const std::vector<art::Image>& images) {
  std::filesystem::create_directories(dir);
  const std::pair<const char*, std::vector<std::string>> files[] = {
      {"app/icon48", {"fuzzlet-48.png", "small_icon.png"}}, {"app/icon256", {"fuzzlet-256.png"}}};
  for (const auto& [name, outs] : files) {
    size_t i = 0;
    while (i < sprites.size() && sprites[i].name != name) ++i;
    if (i == sprites.size()) throw std::runtime_error(std::string("no sprite ") + name);
    for (const std::string& f : outs) art::PngFile::Write(dir + "/" + f, images[i].w, images[i].h, images[i].px.data());
    if (std::string(name) != "app/icon256") continue;
    std::string svg = dir + "/fuzzlet.svg";
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), sprites[i].w, sprites[i].h);
    cairo_t* cr = cairo_create(surface);
    sprites[i].draw(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + svg + ": " + cairo_status_to_string(status));
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: fuzzlet_art --out DIR [--fuzzlets FILE] [--characters FILE] [--sheet FILE] "
                 "[--threads N] [--dump DIR PATTERNS] [--icons DIR] [--list]\n");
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
    if (!o.iconDir.empty()) WriteIcons(o.iconDir, list.items(), images);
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
