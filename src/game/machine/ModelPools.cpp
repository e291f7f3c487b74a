/*
 * Builds prizes and their win effects from templates and recycles them through one pool per kind.
 * Take finds the template, creates the pool and the effect prefab on first use, then places and
 * resets the prize; GiveBack resets it and returns it. Each prize carries its effect prefab, which
 * TakeEffect uses to fill a second set of pools. SetConfig must supply a configuration before Take
 * can succeed.
 */
#include "game/machine/ModelPools.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ReturnToPoolAfter.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/EffectUnlockEggController.h"
#include "game/machine/EggController.h"
#include "game/machine/PrizeShapes.h"

namespace fz {

ModelPools::ModelPools(Engine& engine, Transform* holder) : engine_(engine), holder_(holder) {}

ModelPools::~ModelPools() = default;

void ModelPools::SetConfig(const CMPlayScreenConfiguration* config) {
  // The same pointer keeps everything, so templates edited in place don't reach pools that already
  // exist.
  if (config == config_) return;
  config_ = config;
  pools_.clear();
  effectPools_.clear();
  effectPrefabs_.clear();
  // Lets a kind that the new configuration also lacks be logged again.
  warned_.clear();
}

const ModelTemplate* ModelPools::FindTemplate(ModelType kind) {
  const ModelTemplate* t = config_ ? config_->FindTemplate(kind) : nullptr;
  // Indexing adds a false entry for a new kind, so the first miss logs and later ones stay quiet.
  if (!t && !warned_[kind]) {
    warned_[kind] = true;
    Log::Error("No prize template for {}: the configuration's rows must hold one", NameOf(kind));
  }
  return t;
}

namespace {

// The picture over a prize's outline, a little larger so its soft edge covers the outline.
SpriteRenderer* AddArt(GameObject& obj, const std::string& sprite, Vec2 extent) {
  GameObject* art = obj.engine().CreateGameObjectIn(obj.scene(), "Art", &obj.transform());
  auto* r = art->AddComponent<SpriteRenderer>(sprite);
  r->SetSortingOrder(ModelPools::kPrizeSortingOrder);
  Rect b = r->localBounds();
  // An empty picture has zero bounds and would divide by zero; it keeps its original scale.
  if (b.w > 0 && b.h > 0) {
    // One factor for both axes keeps the proportions. An extent of 2 by 1 over a 1 by 1 sprite
    // gives min(2, 1) * 1.12 = 1.12.
    float k = std::min(extent.x / b.w, extent.y / b.h) * ModelPools::kArtOverscan;
    art->transform().SetLocalScale({k, k, 1});
  }
  return r;
}

}  // namespace

Prefab ModelPools::MakePrizePrefab(const ModelTemplate& t) {
  // The builder runs later, whenever the pool needs another object, so it holds its own copy and
  // not a reference to the caller's template.
  ModelTemplate copy = t;
  return {"Prize " + std::string(NameOf(t.modelType)), [copy](GameObject& obj) {
            obj.SetTag(kPrizeTag);
            obj.SetLayer(kPrizeLayer);
            auto* body = obj.AddComponent<Rigidbody2D>(BodyType::Dynamic);
            // A template with a zero or negative mass gets 1 instead.
            body->SetMass(copy.mass > 0 ? copy.mass : 1.0f);
            auto* collider = obj.AddComponent<Collider2D>(PrizeShapes::For(copy.modelType, copy.radius));
            collider->SetFriction(kPrizeFriction);
            SpriteRenderer* art = AddArt(obj, copy.sprite, PrizeShapes::Extent(copy.modelType, copy.radius));
            ClampedModel* model = nullptr;
            if (IsEggModel(copy.modelType)) {
              auto* egg = obj.AddComponent<EggController>(copy.modelType);
              egg->spriteRenderer = art;
              egg->normalSprite = copy.sprite;
              egg->tapedSprite = copy.tappedSprite;
              // Kept as the base type, so the collider is assigned once below for both branches.
              model = egg;
            } else {
              model = obj.AddComponent<ClampedModel>(copy.modelType);
            }
            model->collider2D = collider;
          }};
}

Prefab ModelPools::MakeEffectPrefab(const ModelTemplate& t) {
  std::string sprite = t.effectSprite;
  return {"Effect " + std::string(NameOf(t.modelType)), [sprite](GameObject& obj) {
            auto* r = obj.AddComponent<SpriteRenderer>(sprite);
            r->SetSortingLayer("Effect");
            obj.AddComponent<EffectUnlockEggController>()->spriteRenderer = r;
            // The effect goes back to its pool by itself after its lifetime, which is why there is
            // no call here to give one back.
            obj.AddComponent<ReturnToPoolAfter>(EffectUnlockEggController::LIFE_TIME);
          }};
}

// The template matters only on the first call for a kind; after that the existing pool is returned
// and t is ignored.
ObjectPool& ModelPools::PoolOf(ModelType kind, const ModelTemplate& t) {
  auto& pool = pools_[kind];
  if (!pool) {
    pool = std::make_unique<ObjectPool>(engine_, MakePrizePrefab(t), holder_);
    // Shared, so a prize still in play keeps its effect prefab after SetConfig clears this map.
    effectPrefabs_[kind] = std::make_shared<const Prefab>(MakeEffectPrefab(t));
  }
  return *pool;
}

ClampedModel* ModelPools::Take(ModelType kind, Vec3 position, Vec3 eulerAngles, Transform* parent, bool isActive) {
  const ModelTemplate* t = FindTemplate(kind);
  if (!t) return nullptr;
  GameObject* obj = PoolOf(kind, *t).Take(parent);
  obj->transform().SetPosition(position);
  obj->transform().SetEulerAngles(eulerAngles);
  auto* model = obj->GetComponent<ClampedModel>();
  // Set on every take, since a recycled object may be carrying the value from its previous use.
  model->effectUnlockPrefab = effectPrefabs_[kind];
  // Comes after the pose is set, so the prize is readied where it will appear and not at its old
  // place.
  model->Reset(isActive);
  return model;
}

bool ModelPools::GiveBack(ClampedModel& model) {
  // Done before the pool is tried, so the prize is reset even when the result is false.
  model.Reset(false);
  auto it = pools_.find(model.modelType);
  // Tries this object's pool for the kind first; if there is none or it refuses the prize, the
  // static Return decides.
  if (it != pools_.end() && it->second->GiveBack(&model.gameObject())) return true;
  return ObjectPool::Return(&model.gameObject());
}

GameObject* ModelPools::TakeEffect(const ClampedModel& model, Vec3 position, Transform* parent) {
  // Taken from the prize and not from the map, so a prize that Take never prepared gives no
  // effect.
  if (!model.effectUnlockPrefab) return nullptr;
  auto& pool = effectPools_[model.modelType];
  if (!pool) pool = std::make_unique<ObjectPool>(engine_, *model.effectUnlockPrefab, holder_);
  GameObject* obj = pool->Take(parent);
  obj->transform().SetPosition(position);
  // Pooled effects are reused, so any rotation left from the last use is cleared.
  obj->transform().SetEulerAngles({});
  return obj;
}

}  // namespace fz
