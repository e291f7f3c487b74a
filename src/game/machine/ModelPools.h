#pragma once
// The prize templates and their pools. A prize kind's template is the first one with that
// kind in the configuration's rows (rows in order, templates in order); each template gets
// one object pool, made when first needed, and prizes are taken from and given back to it.
// Also makes the won-prize effect of each template. Owned by the play logic; the pooled
// objects belong to its scene.
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/data/ModelType.h"

namespace fz {

class ClampedModel;
class Engine;
class GameObject;
class ObjectPool;
class Transform;
struct CMPlayScreenConfiguration;
struct ModelTemplate;

class ModelPools {
 public:
  static constexpr const char* kPrizeTag = "Egg";
  static constexpr int kPrizeLayer = 8;
  static constexpr float kPrizeFriction = 0.5f;
  static constexpr int kPrizeSortingOrder = 5;
  static constexpr float kArtOverscan = 1.12f;

  // holder: where resting prizes wait (inactive).
  ModelPools(Engine& engine, Transform* holder);
  ~ModelPools();
  ModelPools(const ModelPools&) = delete;
  ModelPools& operator=(const ModelPools&) = delete;

  // The configuration whose templates are used; forgets the pools of an earlier one.
  void SetConfig(const CMPlayScreenConfiguration* config);

  // The template of a kind, or null (logged once per kind) when the rows have none.
  const ModelTemplate* FindTemplate(ModelType kind);
  // A prize of this kind at a world pose under parent, readied with Reset(isActive);
  // null when the kind has no template.
  ClampedModel* Take(ModelType kind, Vec3 position, Vec3 eulerAngles, Transform* parent, bool isActive);
  // Back to its pool (deactivated); a prize no pool of ours made is left alone (false).
  bool GiveBack(ClampedModel& model);
  // The won-prize effect of a prize, at a world position under parent; null when none.
  GameObject* TakeEffect(const ClampedModel& model, Vec3 position, Transform* parent);

  // A prefab that builds a prize of this template (body, outline, tag, layer, picture).
  static Prefab MakePrizePrefab(const ModelTemplate& t);
  // A prefab that builds the effect shown where a prize of this template is won.
  static Prefab MakeEffectPrefab(const ModelTemplate& t);

  int poolCount() const { return static_cast<int>(pools_.size()); }

 private:
  ObjectPool& PoolOf(ModelType kind, const ModelTemplate& t);

  Engine& engine_;
  Transform* holder_;
  const CMPlayScreenConfiguration* config_ = nullptr;
  std::map<ModelType, std::unique_ptr<ObjectPool>> pools_;
  std::map<ModelType, std::unique_ptr<ObjectPool>> effectPools_;
  std::map<ModelType, std::shared_ptr<const Prefab>> effectPrefabs_;
  std::map<ModelType, bool> warned_;
};

}  // namespace fz
