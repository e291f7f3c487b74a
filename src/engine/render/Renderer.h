#pragma once
// The engine's drawing service. Each drawn frame it asks every registered DrawSource (sprite
// renderers, the UI) for its items, sorts them and hands them to its backend:
// - window mode (AttachWindow): the window's SDL renderer, every frame, then presents;
// - headless (the default): nothing per frame; Screenshot renders the current state through
//   the software renderer on an offscreen surface and writes a PNG;
// - tests may set any backend (a recorder) with SetBackend.
// Art comes from <assetDir>/art/index.json, fonts from <assetDir>/fonts.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/CameraView.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/SpriteLibrary.h"

namespace fz {

class Camera;
class DrawList;
class DrawSource;
class OffscreenTarget;
class RenderBackend;
class SdlWindow;

class Renderer : public EngineService {
 public:
  // Overlay canvases draw above every sorting layer.
  static constexpr int kOverlayLayer = 1 << 30;

  explicit Renderer(Engine& engine);
  ~Renderer() override;

  // Art from <assetDir>/art and fonts from <assetDir>/fonts.
  void LoadAssets(const std::string& assetDir);
  void LoadArt(const std::string& artDir);
  void SetFontDir(std::string dir) { fontDir_ = std::move(dir); }
  const std::string& fontDir() const { return fontDir_; }
  SpriteLibrary& sprites() { return sprites_; }
  const SpriteLibrary& sprites() const { return sprites_; }

  // Draws every frame into the window and presents it; null goes back to drawing nothing.
  void AttachWindow(SdlWindow* window);
  // Any backend, drawn every frame (null: nothing per frame).
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  bool drawsEveryFrame() const { return backend_ != nullptr; }

  // What a frame would draw now, sorted.
  void BuildFrame(DrawList& out);
  // The current state drawn by the software renderer at width x height output pixels.
  std::optional<RgbaImage> RenderImage(int width, int height, std::string* error = nullptr);
  // The same, written to a PNG file.
  bool Screenshot(const std::string& path, std::string* error = nullptr, int width = 1080, int height = 1920);

  void AddSource(DrawSource* source);
  void RemoveSource(DrawSource* source);
  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  // The camera tagged "MainCamera", else the first enabled one, else null.
  Camera* mainCamera() const;
  // The main camera's view, or the default view centred on the origin.
  CameraView view() const;

  // Sorting layers, bottom first. The default list is Background, Default, Foreground, UI, Effect.
  void SetSortingLayers(std::vector<std::string> names);
  // Position of the layer in the list; an unknown name warns once and counts as "Default".
  int SortingLayerIndex(std::string_view name) const;

 private:
  void DrawFrame();

  Engine& engine_;
  int hook_ = 0;
  SpriteLibrary sprites_;
  std::string fontDir_;
  SdlWindow* window_ = nullptr;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<OffscreenTarget> offscreen_;
  std::unique_ptr<DrawList> frame_;
  std::vector<std::pair<DrawSource*, std::shared_ptr<bool>>> sources_;
  std::vector<std::pair<DrawSource*, std::shared_ptr<bool>>> sourcesCopy_;
  std::vector<Camera*> cameras_;
  std::vector<std::string> layers_;
  mutable std::vector<std::string> warnedLayers_;
};

}  // namespace fz
