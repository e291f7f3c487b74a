#pragma once
// Runs every enabled Animator once per frame in the Late phase, after the tweens. Loads
// state machines from <assetDir>/anim/<name>.json once and shares them, and holds the
// default writers that alpha and sprite tracks use (the UI installs them once, so every
// animator can fade canvas groups, images and sprites).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"

namespace fz {

class AnimatorSystem : public EngineService {
 public:
  explicit AnimatorSystem(Engine& engine);
  ~AnimatorSystem() override;

  void SetAssetDir(std::string dir) { assetDir_ = std::move(dir); }
  const std::string& assetDir() const { return assetDir_; }
  // The machine anim/<name>.json, loaded on first use; nullptr (logged once) when missing
  // or broken.
  std::shared_ptr<const AnimatorController> Controller(const std::string& name);

  void SetDefaultAlphaWriter(Animator::AlphaWriter w) { alphaWriter_ = std::move(w); }
  void SetDefaultSpriteWriter(Animator::SpriteWriter w) { spriteWriter_ = std::move(w); }
  const Animator::AlphaWriter& defaultAlphaWriter() const { return alphaWriter_; }
  const Animator::SpriteWriter& defaultSpriteWriter() const { return spriteWriter_; }

  // Engine side: animators join while enabled.
  void Register(Animator* a);
  void Unregister(Animator* a);
  void Update();

 private:
  Engine& engine_;
  int hook_ = 0;
  std::string assetDir_;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache_;
  std::vector<Animator*> animators_;
  bool updating_ = false;
  bool dirty_ = false;
  Animator::AlphaWriter alphaWriter_;
  Animator::SpriteWriter spriteWriter_;
};

}  // namespace fz
