/*
 * Builds the story scene and the sky dive scene from code, with the screen layouts laid on top.
 * The story needs only a camera and its layout. The dive stacks a character out of nested objects,
 * so that squash, sway and the change of look act on separate levels, then adds a following
 * camera, the island, waiting friends and clouds. Last, it hands the character's fall controller
 * to the screen layout's controller, which joins the two halves.
 */
#include "game/scenes/OnboardingScenes.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Layouts.h"
#include "game/core/Constants.h"
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"
#include "game/tutorial/CharacterSkyDiveCameraController.h"
#include "game/tutorial/CharacterSkyDiveController.h"
#include "game/tutorial/CharacterSkyDiveScreenController.h"

namespace fz {

namespace {

// Both scenes are laid out on the plane z = 0, so the camera stands back at z = -10; only its
// height differs between them.
GameObject* AddCamera(Scene& scene, float y) {
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, y, -10});
  cam->AddComponent<Camera>();
  return cam;
}

// Position and scale are local to the parent, so a sprite under the character is enlarged by
// kCharacterScale as well. A head at scale 1.18 ends up at 1.18 * 1.2 = 1.416.
GameObject* Sprite(Engine& e, const std::string& name, Transform* parent, const std::string& sprite, Vec3 pos,
                   float scale, const char* layer, int order) {
  GameObject* o = e.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(pos);
  o->transform().SetLocalScale({scale, scale, 1});
  auto* sr = o->AddComponent<SpriteRenderer>(sprite);
  sr->SetSortingLayer(layer);
  sr->SetSortingOrder(order);
  return o;
}

// One look of the falling character: the body of the catalog's character at `index` with one
// of its heads ("<figure>_dive" and its sky-dive head while falling, "<figure>_stand" and its
// happy head once landed). The head sits where the standing figure's own head is.
struct LookPlace {
  Vec3 head;
  float headScale;
};
// Always returns an object, even with an empty catalog, so the controller's four look fields are
// never null; the look then simply has no sprites. An index past the end falls back to the first
// character: with one entry, index 1 shows entry 0. The index must not be negative, as only the
// upper end is checked.
GameObject* Look(Engine& e, Transform& parent, const std::string& name, int index, bool diving, LookPlace place) {
  const auto& characters = DataContext::Current().Catalog().characterInfos.characterInfos;
  GameObject* look = e.CreateGameObject(name, &parent);
  if (characters.empty()) return look;
  const CharacterInfo& c = characters[index < static_cast<int>(characters.size()) ? static_cast<size_t>(index) : 0];
  Sprite(e, "Body", &look->transform(), c.figure + (diving ? "_dive" : "_stand"), {0, 0, 0}, 1, "Default", 10);
  // Order 11 puts the head over the body's 10 within the same layer.
  Sprite(e, "Head", &look->transform(), diving ? c.skydive : c.happy, place.head, place.headScale, "Default", 11);
  return look;
}

// Position in world units, the number that ends the "bg/cloud" sprite name, the scale, and whether
// the cloud belongs to the Foreground layer.
struct Cloud {
  float x, y;
  int sprite;
  float scale;
  bool front;
};
// Clouds on the way down; those in front pass between the camera and the character.
constexpr Cloud kClouds[] = {
    {-4.8f, 5.6f, 2, 0.7f, false}, {4.9f, 7.2f, 1, 0.6f, false}, {-3.2f, 10.5f, 1, 0.9f, false},
    {3.6f, 13.5f, 2, 1.0f, false},  {-2.6f, 17.5f, 3, 0.8f, false}, {3.0f, 21.5f, 1, 1.1f, false},
    {-3.6f, 25, 2, 0.9f, false},    {2.4f, 29, 3, 1.0f, false},     {-1.8f, 33, 1, 0.8f, false},
    {3.4f, 37, 2, 0.9f, false},     {-3.0f, 41, 3, 1.1f, false},    {2.0f, 45, 1, 0.9f, false},
    {4.3f, 16, 3, 1.5f, true},      {-4.5f, 27, 1, 1.6f, true},     {4.1f, 36, 2, 1.5f, true},
};

// Friends waiting on the island: catalog ids of three first forms, where they stand.
struct Friend {
  int id;
  float x, y;
  bool flip;
};
// The id picks the sprite, so 9 loads "fuzzlet/9". The one on the right is flipped, the two on the
// left are not.
constexpr Friend kFriends[] = {{9, -3.4f, 1.35f, false}, {17, 3.4f, 1.3f, true}, {25, -2.3f, 0.45f, false}};

}  // namespace

// Only the build functions are stored here; nothing is created until a scene is loaded by its
// name.
void OnboardingScenes::Register(Engine& engine) {
  auto& scenes = engine.scenes();
  scenes.Register(Constants::kStoryScreen, &OnboardingScenes::BuildStory);
  scenes.Register(Constants::kCharacterSkyDive, &OnboardingScenes::BuildSkyDive);
}

void OnboardingScenes::BuildStory(Scene& scene) {
  Engine::BuildScope scope(scene.engine());
  AddCamera(scene, 0);
  if (Layouts::Result r = scene.engine().Service<Layouts>().Build("story_screen"); !r)
    Log::Error("layout story_screen: {}", r.error);
}

void OnboardingScenes::BuildSkyDive(Scene& scene) {
  Engine& e = scene.engine();
  Engine::BuildScope scope(e);

  GameObject* character = scene.CreateGameObject("Character");
  character->transform().SetPosition({0, kStartY, 0});
  character->transform().SetLocalScale({kCharacterScale, kCharacterScale, 1});
  // The figure squashes about the feet and sways about its middle.
  GameObject* figure = e.CreateGameObject("Figure", &character->transform());
  // The pivot is raised by kSwayY and both looks are lowered by the same amount, so their origin
  // is back at the feet (2.2 - 2.2 = 0) while rotation turns about the middle. With the
  // character's scale the pivot is 2.2 * 1.2 = 2.64 world units above the feet. Change the three
  // offsets together, or the figure leaves the ground.
  GameObject* sway = e.CreateGameObject("Sway", &figure->transform());
  sway->transform().SetLocalPosition({0, kSwayY, 0});
  GameObject* diving = e.CreateGameObject("SkyDive", &sway->transform());
  GameObject* happy = e.CreateGameObject("Happy", &sway->transform());
  diving->transform().SetLocalPosition({0, -kSwayY, 0});
  happy->transform().SetLocalPosition({0, -kSwayY, 0});
  // The dive begins with the falling looks; the landed ones wait inactive under their own parent,
  // so one switch covers both characters.
  happy->SetActive(false);
  // The first look is the boy's (catalog position 0), the second the girl's (position 1).
  const LookPlace diveBoy{{0.06f, 3.7f, 0}, 1.18f}, diveGirl{{0, 3.66f, 0}, 1.3f};
  const LookPlace happyBoy{{0.04f, 3.5f, 0}, 1.18f}, happyGirl{{0, 3.46f, 0}, 1.24f};
  auto* fall = character->AddComponent<CharacterSkyDiveController>();
  fall->headSkyDive1 = Look(e, diving->transform(), "headSkyDive1", 0, true, diveBoy);
  fall->headSkyDive2 = Look(e, diving->transform(), "headSkyDive2", 1, true, diveGirl);
  fall->headHappy1 = Look(e, happy->transform(), "headHappy1", 0, false, happyBoy);
  fall->headHappy2 = Look(e, happy->transform(), "headHappy2", 1, false, happyGirl);
  // Starts hidden, and sits beside Figure rather than under it, so squash and sway don't distort
  // it. Order 12 draws it over body and head.
  Sprite(e, "Puff", &character->transform(), "fx/puff", {0, 0.1f, 0}, 1, "Default", 12)->SetActive(false);
  fall->animator = character->AddComponent<Animator>(e.Service<AnimatorSystem>().Controller("character_skydive"));

  // The camera starts at 38 - 2.5 = 35.5, so the character is above the middle of the view from
  // the first frame.
  GameObject* cam = AddCamera(scene, kStartY - kCameraBelowCharacter);
  auto* follow = cam->AddComponent<CharacterSkyDiveCameraController>();
  follow->target = character;
  follow->minY = kCameraMinY;

  GameObject* world = scene.CreateGameObject("Sky");
  Sprite(e, "Island", &world->transform(), "bg/island", {0, -1.25f, 0}, 1.1f, "Background", 0);
  for (const Friend& f : kFriends) {
    // Friends standing lower are nearer the viewer: the one at y 0.45 gets order 14 and covers the
    // character (10 to 12), while those at 1.35 and 1.3 get order 2 and stay behind.
    GameObject* o = Sprite(e, "Friend " + std::to_string(f.id), &world->transform(), "fuzzlet/" + std::to_string(f.id),
                           {f.x, f.y, 0}, 0.48f, "Default", f.y < 1 ? 14 : 2);
    o->GetComponent<SpriteRenderer>()->SetFlipX(f.flip);
    o->AddComponent<Animator>(e.Service<AnimatorSystem>().Controller("breathe"));
  }
  int n = 0;
  for (const Cloud& c : kClouds) {
    // Clouds behind take order -1 in the Background layer, under the island's 0. Names count from
    // 1, in table order.
    GameObject* o = Sprite(e, "Cloud " + std::to_string(++n), &world->transform(), "bg/cloud" + std::to_string(c.sprite),
                           {c.x, c.y, 0}, c.scale, c.front ? "Foreground" : "Background", c.front ? 0 : -1);
    // Clouds in front are slightly see-through, so the character still shows as they pass.
    if (c.front) o->GetComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0.85f});
  }

  Layouts::Result r = e.Service<Layouts>().Build("skydive_screen");
  if (!r) {
    Log::Error("layout skydive_screen: {}", r.error);
    return;
  }
  r.root->GetComponent<CharacterSkyDiveScreenController>()->characterSkyDiveController = fall;
}

}  // namespace fz
