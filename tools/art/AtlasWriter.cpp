/*
 * Packs all sprites first, so one that is too large throws before a page is written, then draws
 * the pages in parallel and builds the index from the same placements. Sprites and images are
 * matched by position: both lists need the same order and length, and each image the size its
 * sprite declares.
 */
#include "AtlasWriter.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AtlasPacker.h"
#include "PngFile.h"
#include "Renderer.h"

namespace art {

namespace fs = std::filesystem;

namespace {
// Copies the image with `pad` pixels of its own edge repeated around it, so a linear
// filter at the border never pulls in a neighbour.
void Blit(std::vector<uint32_t>& page, int pageW, const Image& img, int x0, int y0, int pad) {
  // x and y start at -pad, so x0 and y0 must be at least pad. With pad 2 and an image 10 wide,
  // columns -2 and -1 repeat column 0, and columns 10 and 11 repeat column 9.
  for (int y = -pad; y < img.h + pad; ++y) {
    int sy = std::clamp(y, 0, img.h - 1);
    uint32_t* dst = &page[static_cast<size_t>(y0 + y) * pageW + x0];
    const uint32_t* src = &img.px[static_cast<size_t>(sy) * img.w];
    for (int x = -pad; x < img.w + pad; ++x) dst[x] = src[std::clamp(x, 0, img.w - 1)];
  }
}
}  // namespace

int AtlasWriter::Write(const std::string& dir, const std::vector<Sprite>& sprites,
                       const std::vector<Image>& images, int threads) {
  fs::create_directories(dir);
  std::vector<std::pair<int, int>> sizes;
  for (const Sprite& s : sprites) sizes.push_back({s.w + 2 * s.pad, s.h + 2 * s.pad});
  AtlasPacker packer(kMaxPage);
  std::vector<PackedRect> places = packer.Pack(sizes);
  const auto& pageSizes = packer.pages();
  int pageCount = static_cast<int>(pageSizes.size());

  // Each task has its own pixel buffer and file name and only reads the shared lists, so it needs
  // no lock.
  Renderer::ParallelFor(pageCount, threads, [&](int p) {
    auto [pw, ph] = pageSizes[static_cast<size_t>(p)];
    std::vector<uint32_t> page(static_cast<size_t>(pw) * ph, 0);
    for (size_t i = 0; i < sprites.size(); ++i)
      if (places[i].page == p)
        Blit(page, pw, images[i], places[i].x + sprites[i].pad, places[i].y + sprites[i].pad, sprites[i].pad);
    PngFile::Write((fs::path(dir) / ("atlas" + std::to_string(p) + ".png")).string(), pw, ph, page.data());
  });

  nlohmann::json index;
  // Set explicitly so that zero pages give an empty array rather than null.
  index["atlases"] = nlohmann::json::array();
  for (int p = 0; p < pageCount; ++p) index["atlases"].push_back("atlas" + std::to_string(p) + ".png");
  nlohmann::json entries = nlohmann::json::object();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& s = sprites[i];
    // The listed position skips the gutter: a sprite placed at x 100 with pad 2 is listed at 102.
    nlohmann::json e{{"atlas", places[i].page}, {"x", places[i].x + s.pad}, {"y", places[i].y + s.pad},
                     {"w", s.w}, {"h", s.h}, {"pivot", {s.pivotX, s.pivotY}}};
    if (s.nineSlice) e["border"] = {s.border[0], s.border[1], s.border[2], s.border[3]};
    if (s.ppu > 0) e["ppu"] = s.ppu;
    entries[s.name] = e;
  }
  index["sprites"] = entries;

  // Pages left over from a run that needed more of them.
  for (int p = pageCount;; ++p) {
    fs::path stale = fs::path(dir) / ("atlas" + std::to_string(p) + ".png");
    if (!fs::exists(stale)) break;
    fs::remove(stale);
  }
  // Written under a temporary name and renamed after the stream has closed, so a reader of
  // index.json doesn't meet a half-written file.
  fs::path tmp = fs::path(dir) / "index.json.tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << index.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, fs::path(dir) / "index.json");
  return pageCount;
}

}  // namespace art
