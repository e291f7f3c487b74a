/*
 * Turns styled texts into textures and keeps them for the frames that follow. Get writes what
 * shapes the picture into a string key and searches the hash chains; on a miss Build picks a font
 * size, has BreakLines split the text, and draws outline and fill into one surface that becomes
 * the texture. Lines and key go through shared member buffers, so each call overwrites the results
 * of the one before. EndFrame advances the frame number by which old texts are told from current
 * ones.
 */
#include "engine/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "engine/core/Log.h"

namespace fz {

namespace {
// EndFrame lets nothing go until more texts than this are kept.
constexpr size_t kKeepEntries = 512;
// Room for the texts of the busiest frame on top of those kept.
constexpr size_t kRoom = 2 * kKeepEntries;

// The colour's own alpha is dropped and the result is opaque. Channels are clamped, then rounded:
// 0.5 becomes 128.
SDL_Color Sdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

// A text that cannot be measured counts as width 0, so it fits any line.
int TextWidth(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Copies (first layer) or blends (later layers) src onto dst at x, y.
void Put(SDL_Surface* src, SDL_Surface* dst, int x, int y, bool blend) {
  // A layer that could not be rendered arrives as null and is left out.
  if (!src) return;
  SDL_SetSurfaceBlendMode(src, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_Rect at{x, y, src->w, src->h};
  SDL_BlitSurface(src, nullptr, dst, &at);
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {
  slots_.resize(kRoom);
  for (size_t i = 0; i < kRoom; ++i) slots_[i].next = i + 1 < kRoom ? static_cast<int>(i + 1) : -1;
  free_ = 0;
  buckets_.assign(kRoom, -1);
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error("text cannot be drawn: {}", TTF_GetError());
}

// The renderer must still exist here, as the textures belong to it. Fonts are closed before
// TTF_Quit, which runs only if TTF_Init succeeded.
SdlTextCache::~SdlTextCache() {
  for (Slot& slot : slots_)
    if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

// The outline is a setting of the opened font, so each outline width gets a font of its own. A
// failed open is stored as null too and not tried again.
TTF_Font* SdlTextCache::Font(bool bold, int px, int outlinePx) {
  auto key = std::make_tuple(bold, px, outlinePx);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::string path = fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* f = ttfReady_ ? TTF_OpenFont(path.c_str(), px) : nullptr;
  if (!f && !warnedFont_[bold]) {
    warnedFont_[bold] = true;
    Log::Warning("font {} cannot be opened ({}); its texts draw as nothing", path, TTF_GetError());
  }
  if (f && outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
  fonts_[key] = f;
  return f;
}

// Leaves the lines in lines_, of which only the first lineCount_ count; later strings are left
// from longer texts. Wrapping is greedy: words join a line while it stays within wrapPx, and 0 or
// less turns wrapping off. A word wider than wrapPx gets a line to itself, uncut.
void SdlTextCache::BreakLines(TTF_Font* font, std::string_view text, int wrapPx) {
  lineCount_ = 0;
  auto push = [this](std::string_view line) {
    if (lineCount_ == lines_.size()) lines_.emplace_back();
    lines_[lineCount_++].assign(line);  // into the room it had
  };
  constexpr size_t npos = std::string_view::npos;
  size_t start = 0;
  // Less-or-equal lets an empty text, or the end after a last newline, yield an empty line: "a\n"
  // gives "a" and "".
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == npos ? npos : nl - start);
    if (wrapPx <= 0) {
      push(para);
    } else {
      line_.clear();
      size_t i = 0;
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        std::string_view word = para.substr(i, sp == npos ? npos : sp - i);
        candidate_.assign(line_);
        if (!line_.empty()) candidate_ += ' ';
        candidate_ += word;
        if (line_.empty() || TextWidth(font, candidate_) <= wrapPx) {
          line_.swap(candidate_);
        } else {
          push(line_);
          line_.assign(word);
        }
        if (sp == npos) break;
        i = sp + 1;
      }
      // Pushed even when empty, so a blank paragraph keeps its height.
      push(line_);
    }
    if (nl == npos) break;
    start = nl + 1;
  }
}

// On failure the entry comes back without a texture, which Get takes as nothing to draw.
SdlTextCache::Entry SdlTextCache::Build(const TextStyle& st, float pxPerUnit, Vec2 box) {
  Entry e;
  int px = std::max(1, static_cast<int>(std::lround(st.size * pxPerUnit)));
  // Capped by the starting size, so the lower limit is not above it.
  int minPx = std::max(1, static_cast<int>(std::lround(std::min(st.minSize, st.size) * pxPerUnit)));
  // A thin outline stays visible: 0.3 pixels rounds to 0 and is raised to 1.
  int outlinePx = st.outline > 0 ? std::max(1, static_cast<int>(std::lround(st.outline * pxPerUnit))) : 0;
  int boxW = static_cast<int>(box.x * pxPerUnit), boxH = static_cast<int>(box.y * pxPerUnit);
  // The outline takes its width from both sides. At least 1, because BreakLines reads 0 as no
  // wrapping.
  int wrapPx = st.wrap ? std::max(1, boxW - 2 * outlinePx) : 0;

  TTF_Font* font = nullptr;
  int skip = 0;
  for (;;) {
    font = Font(st.bold, px, 0);
    if (!font) return e;
    // Broken anew at every size, since narrower glyphs can put more words on a line.
    BreakLines(font, st.text, wrapPx);
    std::span<const std::string> lines(lines_.data(), lineCount_);
    skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * st.lineSpacing));
    // At the smallest size the text is accepted even if it overflows the box.
    if (!st.bestFit || px <= minPx) break;
    // The last line takes the full font height, those before it one skip each: 3 lines with skip
    // 20, height 24 and outline 2 need 2 * 20 + 24 + 4 = 68.
    int h = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(font) + 2 * outlinePx;
    int w = 0;
    for (auto& l : lines) w = std::max(w, TextWidth(font, l));
    if (h <= boxH && w + 2 * outlinePx <= boxW) break;
    // Shrinks by about 8 percent, at least one pixel, so the loop ends: 40, 36, 33 and on down to
    // minPx.
    px = std::max(minPx, std::min(px - 1, static_cast<int>(px * 0.92f)));
  }
  TTF_Font* outlineFont = outlinePx > 0 ? Font(st.bold, px, outlinePx) : nullptr;
  std::span<const std::string> lines(lines_.data(), lineCount_);

  int maxW = 0;
  for (auto& l : lines) maxW = std::max(maxW, TextWidth(font, l));
  int W = maxW + 2 * outlinePx, H = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(font) + 2 * outlinePx;
  if (W <= 0 || H <= 0) return e;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return e;
  SDL_FillRect(out, nullptr, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* fill = TTF_RenderUTF8_Blended(font, lines[i].c_str(), Sdl(st.color));
    if (!fill) continue;
    int x = st.align == HAlign::Left    ? outlinePx
            : st.align == HAlign::Right ? W - outlinePx - fill->w
                                        : (W - fill->w) / 2;
    int y = outlinePx + static_cast<int>(i) * skip;
    // Without an outline the fill is copied with its alpha, as blending it onto the cleared
    // surface would darken its soft edges. Over a ring it must blend, or it would erase the ring
    // around the glyphs.
    bool blend = false;
    if (outlineFont) {
      SDL_Surface* ring = TTF_RenderUTF8_Blended(outlineFont, lines[i].c_str(), Sdl(st.outlineColor));
      // The outlined glyphs reach outlinePx further on every side, so the ring starts that much up
      // and left to sit around the fill.
      Put(ring, out, x - outlinePx, y - outlinePx, false);
      SDL_FreeSurface(ring);
      blend = true;
    }
    Put(fill, out, x, y, blend);
    SDL_FreeSurface(fill);
  }
  // In the output's layout where it is known: it blends onto it by SDL's fast paths.
  if (format_ && format_ != out->format->format)
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(out, format_, 0)) {
      SDL_FreeSurface(out);
      out = converted;
    }
  e.texture = SDL_CreateTextureFromSurface(renderer_, out);
  SDL_FreeSurface(out);
  if (!e.texture) return e;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  e.w = W;
  e.h = H;
  e.pad = outlinePx;
  return e;
}

// The pointer leads into slots_, which keeps its size, and holds until that slot is removed by
// EndFrame or by a later Get that finds the table full.
const SdlTextCache::Entry* SdlTextCache::Get(const TextStyle& st, float pxPerUnit, Vec2 box) {
  if (st.text.empty() || pxPerUnit <= 0) return nullptr;
  Color c = st.color, o = st.outlineColor;
  int boxW = static_cast<int>(box.x * pxPerUnit), boxH = st.bestFit ? static_cast<int>(box.y * pxPerUnit) : 0;
  // Written into the same string every time: a text drawn again costs no allocation.
  std::string& key = key_;
  key.clear();
  fmt::format_to(std::back_inserter(key),
                 "{}|{:.3f}|{:.2f}|{}|{:.3f},{:.3f},{:.3f}|{:.2f}|{:.3f},{:.3f},{:.3f}|{}|{}|{}|{}|{:.2f}|{:.2f}", st.text,
                 pxPerUnit, st.size, st.bold, c.r, c.g, c.b, st.outline, o.r, o.g, o.b, static_cast<int>(st.align),
                 st.wrap ? boxW : 0, boxH, st.bestFit, st.minSize, st.lineSpacing);
  size_t hash = std::hash<std::string_view>{}(key);
  for (int i = Bucket(hash); i >= 0; i = slots_[static_cast<size_t>(i)].next) {
    Slot& slot = slots_[static_cast<size_t>(i)];
    if (slot.hash == hash && slot.key == key) {
      slot.entry.lastUsed = frame_;
      return &slot.entry;
    }
  }
  // Built before room is made, so a failure pushes no kept text out. It is not remembered either:
  // the next request builds again.
  Entry e = Build(st, pxPerUnit, box);
  if (!e.texture) return nullptr;
  if (free_ < 0) {
    // Full within one frame: the text drawn longest ago goes.
    int oldest = 0;
    // No test for empty slots is needed, as an empty free list means all are in use.
    for (size_t i = 1; i < slots_.size(); ++i)
      if (slots_[i].entry.lastUsed < slots_[static_cast<size_t>(oldest)].entry.lastUsed) oldest = static_cast<int>(i);
    Remove(oldest);
  }
  int i = free_;
  Slot& slot = slots_[static_cast<size_t>(i)];
  free_ = slot.next;
  slot.key.assign(key);
  slot.hash = hash;
  slot.entry = e;
  slot.entry.lastUsed = frame_;
  slot.next = Bucket(hash);
  Bucket(hash) = i;
  ++count_;
  return &slot.entry;
}

// The slot must be in use. Its key string stays, so its room serves the next text; the cleared
// texture is what marks the slot as free.
void SdlTextCache::Remove(int index) {
  Slot& slot = slots_[static_cast<size_t>(index)];
  int* link = &Bucket(slot.hash);
  while (*link != index) link = &slots_[static_cast<size_t>(*link)].next;
  *link = slot.next;
  SDL_DestroyTexture(slot.entry.texture);
  slot.entry = {};
  slot.next = free_;
  free_ = index;
  --count_;
}

void SdlTextCache::EndFrame() {
  // Past the limit, everything not drawn this frame goes: of 600 texts with 100 drawn, 100 remain.
  // At 512 or fewer even old ones stay.
  if (count_ > kKeepEntries)
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].entry.texture && slots_[i].entry.lastUsed < frame_) Remove(static_cast<int>(i));
  ++frame_;
}

}  // namespace fz
