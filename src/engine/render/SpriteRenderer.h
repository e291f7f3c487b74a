#pragma once
// Draws one named sprite in the world at its transform: the sprite's pivot sits on the
// transform's position, its size is its pixels over the sprite's pixels-per-unit (or, when
// sliced, the given size in world units), tinted by color, mirrored by flipX/flipY, ordered by
// sorting layer and order in layer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawSource.h"
#include "engine/render/ImageEffect.h"

namespace fz {

class SpriteRenderer : public Component, public DrawSource {
 public:
  enum class DrawMode { Simple, Sliced };

  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  const std::string& sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  DrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode m) { drawMode_ = m; }
  Vec2 size() const { return size_; }  // world units, used when sliced
  void SetSize(Vec2 s) { size_ = s; }
  const ImageEffect& effect() const { return effect_; }
  void SetEffect(const ImageEffect& e) { effect_ = e; }

  // The sprite's rectangle around the pivot, world units, before the transform (empty when the
  // sprite is missing).
  Rect localBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void CollectDraws(DrawList& list, const CameraView& camera) override;

 private:
  std::string sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
  DrawMode drawMode_ = DrawMode::Simple;
  Vec2 size_{1, 1};
  ImageEffect effect_;
};

}  // namespace fz
