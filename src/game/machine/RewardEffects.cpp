/*
 * Plays the flights that carry a reward to its counter, bag or creature slot, and the floating
 * texts. A flight spawns pictures under this object, moves them with tweens along points from
 * RewardFlightPlan, destroys them on landing and reports through the caller's callback, which Once
 * keeps from running twice. The tweens outlive the calls that start them, so their callbacks hold
 * handles and shared counters instead of raw pointers. Flights to a creature slot also hold the
 * touch blocker until they land and then start the level-up where one is due.
 */
#include "game/machine/RewardEffects.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Text.h"
#include "game/data/FuzzletInfo.h"
#include "game/data/GameInformation.h"
#include "game/machine/FuzzletFlyEffectController.h"
#include "game/machine/RewardFlightPlan.h"
#include "game/machine/TextEffectController.h"

namespace fz {

namespace {
constexpr float kItemFlightSeconds = 1.0f;
constexpr float kGemShrinkSeconds = 0.6666667f;
constexpr float kBagPressSeconds = 0.6f;
// Up and down add up to the whole, 0.4 + 1.6 = 2.0. The grow and the turn run for the whole after
// the same wait, so changing one part alone makes them end out of step with the path.
constexpr float kCarrotWait = 0.1f, kCarrotUp = 0.4f, kCarrotDown = 1.6f, kCarrotWhole = 2.0f;
constexpr float kExpPieceGap = 0.05f, kExpScatterSeconds = 0.5f, kExpGrowSeconds = 0.45f;
constexpr float kExpTurnSeconds = 2.75f, kExpHomeSeconds = 0.75f, kExpShrinkSeconds = 0.675f;
constexpr float kExpHomeDrop = 0.4f;
constexpr int kExpSoundRepeats = 10;
constexpr float kExpSoundGap = 0.05f;
constexpr float kToBagSeconds = 2.0f;
// The life includes the fade-in, so a text stands fully visible for about 1.5 seconds.
constexpr float kTextFadeSeconds = 0.5f, kTextLifeSeconds = 2.0f;

// A text shown beside a button at the screen's edge would hang over it: move it in sideways
// until its rectangle lies within its canvas.
Vec3 KeptInsideSideways(GameObject& text, GameObject* canvas, Vec3 position) {
  if (!canvas) return position;
  RectTransform* inner = text.GetComponent<RectTransform>();
  RectTransform* outer = canvas->GetComponent<RectTransform>();
  if (!inner || !outer) return position;
  Vec3 in[4], out[4];
  inner->GetWorldCorners(in);
  outer->GetWorldCorners(out);
  const float width = in[2].x - in[0].x, room = out[2].x - out[0].x;
  if (width <= 0 || room <= 0) return position;
  // A text too wide to fit is centred: on a canvas from -3 to 3, a text from -2 to 6 moves by (0 -
  // 4) / 2 = -2 and spans -4 to 4.
  if (width >= room) return {position.x + (out[0].x + out[2].x - in[0].x - in[2].x) / 2, position.y, position.z};
  // Only the side that sticks out is corrected: on the same canvas a text from 2 to 4 moves left
  // by 1.
  if (in[0].x < out[0].x) position.x += out[0].x - in[0].x;
  else if (in[2].x > out[2].x) position.x -= in[2].x - out[2].x;
  return position;
}

// Runs a callback once, however many times it is asked to.
struct Once {
  explicit Once(RewardEffects::Callback f) : fn(std::move(f)) {}
  void operator()() {
    if (!fn) return;
    // The callback is taken out before it runs, so a call that comes back in meanwhile finds
    // nothing. The reset to null is needed because a moved-from function is left in an unspecified
    // state.
    auto f = std::move(fn);
    fn = nullptr;
    f();
  }
  RewardEffects::Callback fn;
};
}  // namespace

// The item flight uses the gold template for whatever item it is given and swaps the sprite;
// fuzzletFlyEffectController is the template of the experience pieces.
void RewardEffects::UseDefaultTemplates() {
  // Pictures of about 0.6-0.9 world units; the flights scale the root on top of this.
  goldFlyEffectPrefab = FuzzletFlyEffectController::MakePrefab("GoldFlyEffect", "item/gold", 0.55f, 10);
  gemFlyEffectPrefab = FuzzletFlyEffectController::MakePrefab("GemFlyEffect", "item/diamond", 0.6f, 10);
  stoneFlyEffectPrefab = FuzzletFlyEffectController::MakePrefab("StoneFlyEffect", "stone/Fire", 0.55f, 10);
  carrotFlyEffectPrefab = FuzzletFlyEffectController::MakePrefab("CarrotFlyEffect", "prize/carrot", 0.8f, 12);
  fuzzletFlyEffectController = FuzzletFlyEffectController::MakePrefab("ExpPieceEffect", "fx/star", 0.35f, 11);
  fuzzletFlyToClawBagPrefab = FuzzletFlyEffectController::MakePrefab("FuzzletToBagEffect", "fuzzlet/1", 0.5f, 12);
}

const SoundCollection& RewardEffects::Sounds() const {
  static const SoundCollection kDefaults;
  GameInformation* info = GameInformation::Instance();
  return info ? info->soundCollection : kDefaults;
}

void RewardEffects::PlaySound(const std::string& name) { engine().Service<SoundManager>().Play(name); }

GameObject* RewardEffects::Spawn(const Prefab& prefab, Vec3 position, const char* what) {
  if (!prefab.build) {
    Log::Warning("reward effects: no template for the {} flight", what);
    return nullptr;
  }
  // The picture becomes a child of this object, which is where flyingCount looks for it. Scale and
  // rotation start neutral because the flights tween to fixed sizes and turns from there.
  GameObject* obj = engine().Instantiate(prefab, &transform());
  obj->transform().SetPosition(position);
  obj->transform().SetLocalScale({1, 1, 1});
  obj->transform().SetLocalRotation(0);
  return obj;
}

Vec3 RewardEffects::TargetPosition(const Handle<GameObject>& target, Vec3 fallback, const char* what) const {
  // A missing target makes the flight end where it began rather than fail, so its landing callback
  // still comes.
  if (target) return target->transform().position();
  Log::Warning("reward effects: no {} to fly to", what);
  return fallback;
}

Vec3 RewardEffects::WorldPositionOf(const GameObject& widget) {
  // A widget with a rectangle is located by the centre of its screen bounds, turned into world
  // space through the camera's view; anything else is taken at its own position. With no renderer
  // a default view is used.
  auto* rect = widget.GetComponent<RectTransform>();
  if (!rect) return widget.transform().position();
  const Rect r = UiSystem::ScreenBounds(*rect);
  Renderer* renderer = widget.engine().FindService<Renderer>();
  const CameraView view = renderer ? renderer->view() : CameraView{};
  return Vec3(view.ScreenToWorld(r.Center()));
}

int RewardEffects::flyingCount() const {
  return static_cast<int>(gameObject().GetComponentsInChildren<FuzzletFlyEffectController>(true).size());
}

// --- The touch blocker ---

void RewardEffects::ShowBlockInteractionMask() {
  blockShown_ = true;
  RefreshBlock();
}

void RewardEffects::HideBlockInteractionMask() {
  // Only the explicit switch goes off here; the mask stays up while a flight still holds it.
  blockShown_ = false;
  RefreshBlock();
}

bool RewardEffects::isBlockingInteraction() const { return blockShown_ || blockHolds_ > 0; }

// Holds are counted so that overlapping flights do not unblock each other: with two carrots in the
// air the count is 2, the first landing makes it 1 and the mask stays until the second. Each hold
// needs exactly one ReleaseBlock.
void RewardEffects::HoldBlock() {
  ++blockHolds_;
  RefreshBlock();
}

void RewardEffects::ReleaseBlock() {
  if (blockHolds_ > 0) --blockHolds_;
  RefreshBlock();
}

void RewardEffects::RefreshBlock() {
  if (GameObject* mask = targets.blockInteractionMask.get()) mask->SetActive(isBlockingInteraction());
}

// --- Item, gem and stone flights ---

void RewardEffects::ShowEffectItemFlying(int quantity, ItemType itemType, Vec3 fromPosition, Callback onFinished) {
  StartRoutine(ShowEffectItemFlyingRoutine(quantity, itemType, fromPosition, std::move(onFinished)));
}

Routine RewardEffects::ShowEffectItemFlyingRoutine(int quantity, ItemType itemType, Vec3 fromPosition,
                                                   Callback onFinished) {
  const int count = RewardFlightPlan::ItemIconCount(quantity);
  std::string sprite;
  if (GameInformation* info = GameInformation::Instance())
    if (const ItemInfo* item = info->FindItem(itemType)) sprite = item->icon;
  // Gold goes to the gold counter; every other item, whatever its kind, goes to the diamond
  // counter.
  const bool gold = itemType == ItemType::Gold;
  const SoundCollection& sounds = Sounds();
  const std::string& sound = gold ? sounds.receiveCoin
                             : itemType == ItemType::Diamond ? sounds.receiveGem
                                                             : sounds.petReceiveStar;
  // Shared between the icons' callbacks: each landing adds one, and the one that reaches count
  // reports the end.
  auto landed = std::make_shared<int>(0);
  auto done = std::make_shared<Once>(std::move(onFinished));
  auto& tweens = engine().Service<TweenManager>();
  for (int i = 0; i < count; ++i) {
    // The counters may move (a resized screen), so each icon reads its target as it starts.
    Vec3 target = TargetPosition(gold ? targets.iconGold : targets.iconDiamond, fromPosition, "counter icon");
    auto points = RewardFlightPlan::ItemPath(fromPosition, target, engine().random());
    GameObject* icon = Spawn(goldFlyEffectPrefab, points[0], "item");
    if (!icon) co_return;
    if (auto* fly = icon->GetComponent<FuzzletFlyEffectController>(); fly && fly->icon && !sprite.empty())
      fly->icon->SetSprite(sprite);
    Handle<GameObject> h(icon);
    tweens.Path(icon->transform(), points, kItemFlightSeconds, PathType::Linear)
        .SetEase(Ease::InQuad)
        .OnComplete([h, landed, done, count] {
          if (h) Destroy(h.get());
          if (++*landed == count) (*done)();
        });
    PlaySound(sound);
    // One icon starts per frame, so they fly as a string instead of on top of each other.
    co_await NextFrame{};
  }
}

void RewardEffects::ShowEffectGemFlying(int quantity, Vec3 fromPosition, Callback onFinished) {
  const int count = RewardFlightPlan::GemIconCount(quantity);
  auto done = std::make_shared<Once>(std::move(onFinished));
  // Nothing flies, but whoever waits for the flight still hears that it is over.
  if (count == 0) (*done)();
  auto& tweens = engine().Service<TweenManager>();
  Vec3 target = TargetPosition(targets.iconDiamond, fromPosition, "diamond counter icon");
  for (int i = 0; i < count; ++i) {
    auto points = RewardFlightPlan::GemPath(fromPosition, target, count, engine().random());
    GameObject* gem = Spawn(gemFlyEffectPrefab, points[0], "gem");
    if (!gem) return;
    Handle<GameObject> h(gem);
    // All gems start in the same call and fly equally long, so the last one started can stand for
    // the whole group and no landing counter is needed.
    const bool last = i == count - 1;
    tweens.Scale(gem->transform(), 0.5f, kGemShrinkSeconds).SetEase(Ease::InQuad);
    tweens.Path(gem->transform(), points, kItemFlightSeconds, PathType::Linear)
        .SetEase(Ease::InQuad)
        .OnComplete([h, done, last] {
          if (h) Destroy(h.get());
          if (last) (*done)();
        });
    PlaySound(Sounds().receiveGem);
  }
}

// Plays a press without a tap: the button ignores input while it looks pressed and is set back
// after 0.6 seconds.
void RewardEffects::PressBagButton() {
  GameObject* bag = targets.btnBag.get();
  if (!bag) return;
  auto* button = bag->GetComponent<Button>();
  auto* anim = bag->GetComponentInChildren<Animator>(true);
  if (anim) anim->SetTrigger("Pressed");
  if (button) button->SetInteractable(false);
  Handle<GameObject> h(bag);
  engine()
      .Service<TweenManager>()
      .DelayedCall(kBagPressSeconds,
                   [h] {
                     // The bag button can be gone by now; its components are looked up afresh
                     // rather than captured for the same reason.
                     if (!h) return;
                     if (auto* a = h->GetComponentInChildren<Animator>(true)) a->SetTrigger("Normal");
                     if (auto* b = h->GetComponent<Button>()) b->SetInteractable(true);
                   })
      .SetTarget(*bag);
}

void RewardEffects::ShowEffectStoneFlying(int quantity, std::string stoneIcon, Vec3 fromPosition,
                                          Callback onFinished) {
  const int count = RewardFlightPlan::StoneIconCount(quantity);
  // Unlike the item flight, this one reports at the first landing: that stone presses the bag and
  // runs the callback, the later ones only vanish.
  auto first = std::make_shared<bool>(true);
  auto done = std::make_shared<Once>(std::move(onFinished));
  if (count == 0) (*done)();
  auto& tweens = engine().Service<TweenManager>();
  Vec3 bag = TargetPosition(targets.btnBag, fromPosition, "stone bag button");
  Handle<RewardEffects> self(this);
  for (int i = 0; i < count; ++i) {
    auto points = RewardFlightPlan::StonePath(fromPosition, bag, engine().random());
    GameObject* stone = Spawn(stoneFlyEffectPrefab, points[0], "stone");
    if (!stone) return;
    if (auto* fly = stone->GetComponent<FuzzletFlyEffectController>(); fly && fly->icon && !stoneIcon.empty())
      fly->icon->SetSprite(stoneIcon);
    Handle<GameObject> h(stone);
    tweens.Path(stone->transform(), points, kItemFlightSeconds, PathType::Linear)
        .SetEase(Ease::InQuad)
        .OnComplete([h, first, done, self] {
          if (h) Destroy(h.get());
          if (!*first) return;
          *first = false;
          if (self) self->PressBagButton();
          (*done)();
        });
    PlaySound(Sounds().receiveStone);
  }
}

// --- Slot-bound flights ---

void RewardEffects::LevelUp(int index, Callback onFinished) {
  // The hook takes over the callback; without a hook it runs at once, so a waiting caller is not
  // left hanging.
  if (targets.playLevelUp) {
    targets.playLevelUp(index, std::move(onFinished));
  } else if (onFinished) {
    onFinished();
  }
}

void RewardEffects::ShowEffectCarrotFlying(Vec3 fromPosition, int fuzzletIndex, Callback onFinished, bool isMaxLevel) {
  GameObject* carrot = Spawn(carrotFlyEffectPrefab, fromPosition, "carrot");
  if (!carrot) {
    if (onFinished) onFinished();
    return;
  }
  HoldBlock();
  // An index outside the three slots is pulled to the nearest: -1 flies to slot 0, 5 to slot 2.
  const Handle<GameObject>& slot = targets.slots[static_cast<size_t>(std::clamp(fuzzletIndex, 0, 2))];
  Vec3 d = TargetPosition(slot, fromPosition, "creature slot");
  Vec3 m = RewardFlightPlan::CarrotMidPoint(fromPosition, d);
  float turn = RewardFlightPlan::CarrotTurn(fromPosition, engine().random());

  auto& tweens = engine().Service<TweenManager>();
  Transform& t = carrot->transform();
  auto* fly = carrot->GetComponent<FuzzletFlyEffectController>();
  Handle<GameObject> h(carrot);
  Handle<RewardEffects> self(this);
  auto done = std::make_shared<Once>(std::move(onFinished));
  Sequence path = tweens.NewSequence();
  path.AppendInterval(kCarrotWait)
      .Append(tweens.Move(t, m, kCarrotUp).SetEase(Ease::OutSine))
      .Append(tweens.Move(t, d, kCarrotDown).SetEase(Ease::InSine));
  // The shrink works on the picture, the grow on the root: both show, multiplied.
  if (fly && fly->icon) {
    Transform& pic = fly->icon->transform();
    Vec3 s = pic.localScale();
    path.Join(tweens.Scale(pic, Vec3{s.x * 0.9f, s.y * 0.9f, 1}, kCarrotDown).SetEase(Ease::OutQuad));
  }
  path.AppendCallback([h, self, done, fuzzletIndex, isMaxLevel] {
    if (h) Destroy(h.get());
    if (!self) return;
    self->ReleaseBlock();
    // The level-up plays on while the flight reports itself finished.
    if (!isMaxLevel) self->LevelUp(fuzzletIndex, {});
    (*done)();
  });
  path.SetTarget(*carrot);
  // The root ends at 1.1 while the picture inside ends at 0.9 of its own scale, so the carrot
  // lands at 1.1 times 0.9 = 0.99 of its starting size.
  tweens.Scale(t, 1.1f, kCarrotWhole).SetEase(Ease::OutQuad).SetDelay(kCarrotWait);
  tweens.Rotate(t, turn, kCarrotWhole, RotateMode::Full).SetEase(Ease::OutQuad).SetDelay(kCarrotWait);
}

void RewardEffects::ShowEffectFuzzletExpFlying(const FuzzletInfo* /*fuzzletInfo*/, Vec3 fromPosition, int fuzzletIndex,
                                               Callback onFinished) {
  StartRoutine(ExpFlightRoutine(fromPosition, fuzzletIndex, std::move(onFinished)));
}

// Works in two phases: the pieces burst out from the start point one after another, then after a
// common wait they fly on to the slot. One hold on the blocker covers all of them, and the last
// landing gives it back.
Routine RewardEffects::ExpFlightRoutine(Vec3 fromPosition, int fuzzletIndex, Callback onFinished) {
  auto& tweens = engine().Service<TweenManager>();
  // The game draws the reference screen letterboxed into any window.
  const float hw = RewardFlightPlan::HalfVisibleWidth(CameraView::kScreenWidth, CameraView::kScreenHeight);
  std::vector<Handle<GameObject>> pieces;
  HoldBlock();
  for (int k = 1; k <= RewardFlightPlan::kExpPieces; ++k) {
    GameObject* piece = Spawn(fuzzletFlyEffectController, fromPosition, "experience");
    if (!piece) break;
    // Invisible until its grow starts; otherwise the waiting pieces would show as a stack at the
    // start point.
    piece->transform().SetLocalScale({0, 0, 1});
    auto scatter = RewardFlightPlan::ExpPieceScatter(fromPosition, hw, engine().random());
    // k counts from 1, so the first piece leaves after 0.05 seconds and the second after 0.1; the
    // wait below reckons with the last delay plus the scatter time.
    const float delay = kExpPieceGap * static_cast<float>(k);
    Transform& t = piece->transform();
    std::array<Vec3, 2> leg{fromPosition, scatter.point};
    tweens.Path(t, leg, kExpScatterSeconds, PathType::Linear).SetEase(Ease::OutQuad).SetDelay(delay);
    tweens.Scale(t, 1.0f, kExpGrowSeconds).SetEase(Ease::OutQuad).SetDelay(delay);
    tweens.Rotate(t, scatter.turn, kExpTurnSeconds, RotateMode::Full);
    for (int i = 0; i < kExpSoundRepeats; ++i)
      engine().Service<SoundManager>().Play(Sounds().petReceiveStar, 1, kExpSoundGap * static_cast<float>(i));
    pieces.emplace_back(piece);
  }
  // Every piece has scattered once the last one's first leg is over.
  co_await Wait(kExpPieceGap * RewardFlightPlan::kExpPieces + kExpScatterSeconds);

  // Pieces destroyed during the wait are dropped, so n starts from those that can still land; with
  // the others counted in, landed could not reach n.
  std::vector<Handle<GameObject>> flying;
  for (auto& p : pieces)
    if (p) flying.push_back(p);
  const int n = static_cast<int>(flying.size());
  const Handle<GameObject>& slot = targets.slots[static_cast<size_t>(std::clamp(fuzzletIndex, 0, 2))];
  // The slot is read only now, so one that moved during the scatter is still hit; the pieces aim
  // 0.4 units below its position.
  Vec3 home = TargetPosition(slot, fromPosition, "creature slot") - Vec3(0, kExpHomeDrop, 0);
  auto landed = std::make_shared<int>(0);
  auto done = std::make_shared<Once>(std::move(onFinished));
  Handle<RewardEffects> self(this);
  for (int j = 0; j < n; ++j) {
    Transform& t = flying[static_cast<size_t>(j)]->transform();
    const float delay = RewardFlightPlan::ExpHomeDelay(j, n);
    Handle<GameObject> h = flying[static_cast<size_t>(j)];
    tweens.Move(t, home, kExpHomeSeconds).SetEase(Ease::InOutQuart).SetDelay(delay).OnComplete(
        [h, landed, n, self, done, fuzzletIndex] {
          if (h) Destroy(h.get());
          if (++*landed < n || !self) return;
          self->ReleaseBlock();
          self->LevelUp(fuzzletIndex, {});
          (*done)();
        });
    tweens.Scale(t, Vec3{0.8f, 0.8f, 1}, kExpShrinkSeconds).SetEase(Ease::OutQuad).SetDelay(delay);
  }
  // With no piece left no landing will come, so the blocker, the level-up and the callback are
  // settled here.
  if (n == 0) {
    ReleaseBlock();
    LevelUp(fuzzletIndex, {});
    (*done)();
  }
}

void RewardEffects::ShowEffectFuzzletFlyToClawBag(const FuzzletInfo* fuzzletInfo, Vec3 fromPosition,
                                                  Callback onFinished) {
  GameObject* obj = Spawn(fuzzletFlyToClawBagPrefab, fromPosition, "creature to bag");
  if (!obj) {
    if (onFinished) onFinished();
    return;
  }
  if (auto* fly = obj->GetComponent<FuzzletFlyEffectController>(); fly && fly->icon && fuzzletInfo)
    fly->icon->SetSprite(fuzzletInfo->icon);
  Vec3 bag = TargetPosition(targets.btnFuzzletBag, fromPosition, "creature bag button");
  auto points = RewardFlightPlan::CreatureToBagPath(fromPosition, bag, engine().random());
  auto& tweens = engine().Service<TweenManager>();
  Transform& t = obj->transform();
  Handle<GameObject> h(obj);
  Handle<RewardEffects> self(this);
  auto done = std::make_shared<Once>(std::move(onFinished));
  // Shrink, full turn and path share one length and one ease, so the creature reaches half size
  // just as it arrives.
  tweens.Scale(t, 0.5f, kToBagSeconds).SetEase(Ease::InQuad);
  tweens.Rotate(t, 360, kToBagSeconds, RotateMode::Full).SetEase(Ease::InQuad);
  tweens.Path(t, points, kToBagSeconds, PathType::CatmullRom).SetEase(Ease::InQuad).OnComplete([h, self, done] {
    if (h) Destroy(h.get());
    if (!self) return;
    self->PressBagButton();
    (*done)();
    // The callback has already run, so the small pop of the button's first child is not part of
    // what the caller waits for.
    GameObject* bagButton = self->targets.btnFuzzletBag.get();
    if (!bagButton || bagButton->transform().childCount() == 0) return;
    Transform& first = *bagButton->transform().GetChild(0);
    auto& tw = self->engine().Service<TweenManager>();
    Vec3 base = first.localScale();
    Sequence pop = tw.NewSequence();
    pop.Append(tw.Scale(first, Vec3{base.x * 1.2f, base.y * 1.2f, base.z}, 0.1f))
        .Append(tw.Scale(first, base, 0.1f));
  });
  PlaySound(Sounds().receiveStone);
}

// --- Floating text ---

void RewardEffects::ShowTextEffect(std::string text1, std::string text2, Vec3 position) {
  const double now = time().time();
  const double delay = RewardFlightPlan::TextDelay(lastShowTextEffectTime, delayBetweemTextEffect, now);
  // The moment this text will appear is stored, not the moment of the call, so the next delay is
  // reckoned from there: a call at 10 s with a delay of 0.5 leaves 10.5.
  lastShowTextEffectTime = now + delay;
  GameObject* parent = targets.overUICanvas.get();
  std::string error;
  auto* fx = engine().Service<Layouts>().BuildWith<TextEffectController>(
      TextEffectController::kLayout, parent ? &parent->transform() : &transform(), &error);
  if (!fx) {
    Log::Warning("reward effects: no floating text ({})", error);
    return;
  }
  fx->text1->SetText(std::move(text1));
  fx->text2->SetText(std::move(text2));
  Transform& t = fx->transform();
  // Placed once before the correction, because KeptInsideSideways measures the corners where the
  // text stands at that moment.
  t.SetPosition(position);
  position = KeptInsideSideways(fx->gameObject(), parent, position);
  t.SetPosition(position);
  // The text exists at once but stays invisible through its delay.
  fx->canvasGroup->SetAlpha(0);
  // A random rise makes it unlikely that texts started at the same place end on top of one
  // another.
  const float rise = engine().random().Range(0.5f, 2.5f);
  auto& tweens = engine().Service<TweenManager>();
  CanvasGroup* group = fx->canvasGroup;
  Handle<CanvasGroup> g(group);
  tweens.Fade([g] { return g ? g->alpha() : 0.0f; }, [g](float a) { if (g) g->SetAlpha(a); }, 1.0f, kTextFadeSeconds)
      .SetDelay(static_cast<float>(delay))
      .SetTarget(*group);
  tweens.Move(t, position + Vec3(0, rise, 0), kTextFadeSeconds).SetDelay(static_cast<float>(delay));
  // The life counts from the end of the delay: with a delay of 0.5 the text is removed after 2.5
  // seconds.
  engine().Destroy(&fx->gameObject(), delay + kTextLifeSeconds);
}

}  // namespace fz
