#pragma once
// A per-scene service (the physics world, for one) that lives and dies with its scene.
// The engine calls FixedStep after every component's FixedUpdate of each physics step.
namespace fz {

class Scene;

class SceneSystem {
 public:
  explicit SceneSystem(Scene& scene) : scene_(scene) {}
  virtual ~SceneSystem() = default;
  virtual void FixedStep(float /*dt*/) {}
  Scene& scene() const { return scene_; }

 private:
  Scene& scene_;
};

}  // namespace fz
