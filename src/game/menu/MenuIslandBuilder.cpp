/*
 * Builds the menu's scenery, ground and creatures in one pass and hands back the pointers the menu
 * needs later. Pictures go through one helper that fixes position, scale and sorting, while the
 * ground is an outline computed from a curve and stored as a trigger. Depth is derived from height
 * with the walkers' own factor, so props, character place and creatures sort against each other by
 * where they stand.
 */
#include "game/menu/MenuIslandBuilder.h"

#include <cmath>
#include <fmt/format.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menu/FuzzletController.h"

namespace fz {

namespace {
constexpr int kGroundPoints = 32;
constexpr float kGroundRoundness = 4;  // a superellipse: 2 is an ellipse, more is boxier
// Where the walkers stand before their first walk, left to right.
constexpr Vec2 kStarts[3] = {{-2.2f, 0.1f}, {-0.3f, -0.4f}, {1.5f, 0.2f}};

SpriteRenderer* Art(Scene& scene, const char* sprite, Vec3 at, float scale, const char* layer, int order) {
  GameObject* obj = scene.CreateGameObject(std::string("Art ") + sprite);
  obj->transform().SetPosition(at);
  obj->transform().SetLocalScale({scale, scale, 1});
  auto* r = obj->AddComponent<SpriteRenderer>(sprite);
  r->SetSortingLayer(layer);
  r->SetSortingOrder(order);
  return r;
}
}  // namespace

MenuIsland MenuIslandBuilder::Build(Scene& scene) {
  Engine::BuildScope build(scene.engine());
  MenuIsland island;
  GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>();

  // The art is 100 px a unit; the sky covers the 20.48 units the camera sees.
  Art(scene, "bg/menu", {0, 0, 0}, 1.07f, "Background", 0);
  Art(scene, "bg/island", {0, kIslandY, 0}, kIslandScale, "Background", 1);

  // Scenery on the grass, sorted with the walkers by height.
  struct Prop {
    const char* sprite;
    Vec2 at;
    float scale;
  };
  // The tree at y 0.95 gets z 0.095 and the right bush at y -0.45 gets z -0.045, so the bush is
  // drawn in front.
  const Prop props[] = {{"bg/island_tree", {-3.55f, 0.95f}, 0.9f},
                        {"bg/island_bush", {-1.0f, 1.1f}, 0.7f},
                        {"bg/island_bush", {3.75f, -0.45f}, 0.8f}};
  for (const Prop& p : props)
    Art(scene, p.sprite, {p.at.x, p.at.y, p.at.y * FuzzletController::kDepthPerUnit}, p.scale, "Default", 10);

  GameObject* ground = scene.CreateGameObject("fuzzletMovementArea");
  ground->transform().SetPosition({kGroundCentre.x, kGroundCentre.y, 0});
  std::vector<Vec2> outline;
  for (int i = 0; i < kGroundPoints; ++i) {
    const float a = static_cast<float>(i) * 2.0f * static_cast<float>(M_PI) / kGroundPoints;
    // The exponent is 2 / 4 = 0.5. At 45 degrees cos is 0.707 and bends to 0.841, so the point
    // lies at x 3.28 instead of an ellipse's 2.76. The power is taken of the absolute value, since
    // a negative base with a fractional exponent gives NaN, and the sign is put back after.
    auto bend = [](float v) { return std::copysign(std::pow(std::fabs(v), 2 / kGroundRoundness), v); };
    outline.push_back({kGroundHalf.x * bend(std::cos(a)), kGroundHalf.y * bend(std::sin(a))});
  }
  island.area = ground->AddComponent<Collider2D>(ColliderShape::Polygon(std::move(outline)));
  island.area->SetTrigger(true);

  GameObject* place = scene.CreateGameObject("equipedCharacterPlaceHolder");
  place->transform().SetPosition({kCharacterPlace.x, kCharacterPlace.y, kCharacterPlace.y * FuzzletController::kDepthPerUnit});
  island.characterPlace = place;

  for (int i = 0; i < 3; ++i) {
    FuzzletController* walker = FuzzletController::Create(scene.engine(), fmt::format("fuzzlet{}", i + 1), nullptr);
    walker->transform().SetPosition({kStarts[i].x, kStarts[i].y, kStarts[i].y * FuzzletController::kDepthPerUnit});
    // Taken after the move, so Reset brings the walker back to its place on the grass.
    walker->startPoint = walker->transform().position();
    island.walkers[static_cast<size_t>(i)] = walker;
  }
  return island;
}

}  // namespace fz
