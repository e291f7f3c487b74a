/*
 * Gathers the items of the registered sources into one sorted DrawList and hands it to a backend.
 * The engine's Render hook does this each frame when a backend is set; RenderImage uses the same
 * BuildFrame with its own offscreen target, so it works without one. Sources are stored with their
 * alive tokens and may vanish unannounced, but cameras are bare pointers and must be removed
 * before they are destroyed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SdlWindow.h"

namespace fz {

Renderer::Renderer(Engine& engine) : engine_(engine), layers_{"Background", "Default", "Foreground", "UI", "Effect"} {
  hook_ = engine_.AddHook(FramePhase::Render, [this] { DrawFrame(); });
}

Renderer::~Renderer() {
  // The hook captures this, so it must not outlive the object.
  engine_.RemoveHook(hook_);
  backend_.reset();
  offscreen_.reset();
}

void Renderer::LoadAssets(const std::string& assetDir) {
  LoadArt(assetDir + "/art");
  SetFontDir(assetDir + "/fonts");
}

void Renderer::LoadArt(const std::string& artDir) { sprites_.Load(artDir); }

void Renderer::AttachWindow(SdlWindow* window) {
  window_ = window;
  backend_.reset();
  // The backend gets a copy of fontDir_ but a reference to sprites_: set the font folder before
  // attaching, while art loaded later is still seen.
  if (window_) backend_ = std::make_unique<SdlRenderBackend>(window_->renderer(), sprites_, fontDir_);
}

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // With the window forgotten, DrawFrame no longer presents it after the new backend has drawn.
  window_ = nullptr;
  backend_ = std::move(backend);
}

void Renderer::DrawFrame() {
  if (!backend_) return;
  // Kept from frame to frame, with the room its lists grew to.
  if (!frame_) frame_ = std::make_unique<DrawList>();
  DrawList& list = *frame_;
  BuildFrame(list);
  backend_->Render(list);
  if (window_) window_->Present();
}

void Renderer::BuildFrame(DrawList& list) {
  list.Clear();
  if (Camera* cam = mainCamera()) {
    list.backgroundTop = cam->backgroundTop;
    list.backgroundBottom = cam->backgroundBottom;
  }
  CameraView v = view();
  // Drops sources destroyed without RemoveSource. Their pointers dangle, so only the token may be
  // read.
  std::erase_if(sources_, [](const auto& s) { return !*s.second; });
  // A source may register or leave while it collects; walk a copy (kept for its room).
  std::vector<std::pair<DrawSource*, std::shared_ptr<bool>>>& sources = sourcesCopy_;
  // A copy into a shorter room would take exactly the size; grow it ahead instead, so that
  // effects coming and going do not allocate frame after frame.
  if (sources.capacity() < sources_.size()) sources.reserve(sources_.size() * 2);
  sources = sources_;
  for (auto& entry : sources) {
    auto* s = entry.first;
    // An earlier source in this walk may have destroyed or removed this one: the token catches the
    // first, the search in the live list the second. The token is tested before s is used. A
    // source added during the walk waits for the next frame.
    if (*entry.second && std::any_of(sources_.begin(), sources_.end(), [&](const auto& x) { return x.first == s; }))
      s->CollectDraws(list, v);
  }
  list.Sort();
}

std::optional<RgbaImage> Renderer::RenderImage(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "the picture size must be positive";
    return std::nullopt;
  }
  // Reused while the size stays the same, so the backend's cached textures serve the next picture
  // too.
  if (!offscreen_ || offscreen_->width() != width || offscreen_->height() != height) {
    offscreen_.reset();
    offscreen_ = OffscreenTarget::Create(width, height, sprites_, fontDir_, error);
    if (!offscreen_) return std::nullopt;
  }
  DrawList list;
  BuildFrame(list);
  offscreen_->Render(list);
  return offscreen_->Pixels();
}

bool Renderer::Screenshot(const std::string& path, std::string* error, int width, int height) {
  auto img = RenderImage(width, height, error);
  if (!img) return false;
  return PngFile::Write(path, *img, error);
}

void Renderer::AddSource(DrawSource* s) {
  // Adding a source twice has no effect, so its items are not drawn twice.
  if (std::none_of(sources_.begin(), sources_.end(), [s](const auto& x) { return x.first == s; }))
    sources_.emplace_back(s, s->aliveToken());
}

void Renderer::RemoveSource(DrawSource* s) {
  std::erase_if(sources_, [s](const auto& x) { return x.first == s; });
}

void Renderer::AddCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void Renderer::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

Camera* Renderer::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

CameraView Renderer::view() const {
  Camera* c = mainCamera();
  return c ? c->view() : CameraView{};
}

void Renderer::SetSortingLayers(std::vector<std::string> names) {
  // Layer indices are positions in this list, so those looked up earlier may now mean another
  // layer. Names warned about before get a fresh warning if they are still unknown.
  layers_ = std::move(names);
  warnedLayers_.clear();
}

// In the default list "UI" gives 3 and an unknown name gives 1, the place of "Default". If the
// list has no "Default" either, the result is 0, the bottom layer.
int Renderer::SortingLayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i] == name) return static_cast<int>(i);
  if (std::find(warnedLayers_.begin(), warnedLayers_.end(), name) == warnedLayers_.end()) {
    warnedLayers_.emplace_back(name);
    Log::Warning("sorting layer '{}' is not known; it draws as \"Default\"", name);
  }
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i] == "Default") return static_cast<int>(i);
  return 0;
}

}  // namespace fz
