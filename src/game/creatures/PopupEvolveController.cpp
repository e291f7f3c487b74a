/*
 * Shows one owned creature and lets the player evolve, release or heal it. Show takes the record,
 * and Refresh redraws everything from that record and the stone selection, with face choosing
 * between growing, ready to evolve and fully evolved. Stones put into the selection stay in the
 * player's stock until OnEvolveClick passes the selection to EvolveActions. After a successful
 * call the popup switches itself off, the effect plays, and AfterEffect leads through the result
 * to onEvolveFinished. acted_ stops a second evolution or release in the same showing.
 */
#include "game/creatures/PopupEvolveController.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HueEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/EffectPieces.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupCatchController.h"
#include "game/creatures/PopupEvolveEffectController.h"
#include "game/creatures/PopupEvolveStoneBagItemController.h"
#include "game/creatures/PopupEvolveStoneController.h"
#include "game/creatures/EvolveRules.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPorts.h"

namespace fz {

namespace {
CreaturePorts& PortsOf(Engine& engine) { return engine.Service<CreaturePorts>(); }
void CheckInterstitial() {
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}
}  // namespace

void PopupEvolveController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  b.Bind(txtName, "txtName");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(txtStoneValue, "txtStoneValue");
  b.Bind(successChangeContainer, "successChangeContainer");
  b.Bind(txtEvolveSuccessChange, "txtEvolveSuccessChange");
  b.Bind(imgFuzzlet, "imgFuzzlet");
  b.Bind(txtLevel, "txtLevel");
  b.Bind(sliderLevel, "sliderLevel");
  b.Bind(btnHeal, "btnHeal");
  b.Bind(btnEvovle, "btnEvovle");
  b.Bind(btnRelease, "btnRelease");
  b.Bind(btnClose, "btnClose");
  b.Bind(notEvovlable, "notEvovlable");
  b.Bind(stoneContainer, "stoneContainer");
  stone1 = NestedController::Attach<PopupEvolveStoneController>(b, "stone1");
  stone2 = NestedController::Attach<PopupEvolveStoneController>(b, "stone2");
  stone3 = NestedController::Attach<PopupEvolveStoneController>(b, "stone3");
  b.Bind(stoneBagContainer, "stoneBagContainer");
  b.Bind(stoneBagItemContainer, "stoneBagItemContainer");
  b.Bind(stoneBagItemPrefab, "stoneBagItemPrefab");
  b.Bind(x2RandomStoneBox, "x2RandomStoneBox");
  b.Bind(stoneX2Container, "stoneX2Container");
  b.Bind(stoneX2, "stoneX2");
  b.Bind(imgBg, "imgBg");
  // The breathing animator is added only when the layout brings none, and the hue effect below
  // follows the same rule, so Refresh can use the effect without a check.
  if (b.Bind(animFuzzlet, "animFuzzlet") && !animFuzzlet->GetComponent<Animator>())
    animFuzzlet->AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kBreatheMachine));
  if (imgFuzzlet) {
    imgFuzzletHSVModifier = imgFuzzlet->gameObject().GetComponent<HueEffect>();
    if (!imgFuzzletHSVModifier) imgFuzzletHSVModifier = imgFuzzlet->gameObject().AddComponent<HueEffect>();
  }
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
}

void PopupEvolveController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  Handle<PopupEvolveController> self(this);
  auto wire = [self](Button* b, void (PopupEvolveController::*fn)()) {
    b->onClick.AddListener([self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  wire(btnEvovle, &PopupEvolveController::OnEvolveClick);
  wire(btnRelease, &PopupEvolveController::OnReleaseClick);
  wire(btnHeal, &PopupEvolveController::OnHealClick);
  wire(btnClose, &PopupEvolveController::OnCloseClicked);
  wire(x2RandomStoneBox, &PopupEvolveController::OnX2RandomStoneClicked);
  // The index ties each stone view to the entry of selection.slots with the same number;
  // OnStoneClicked relies on it to take out the right stone.
  int i = 0;
  for (PopupEvolveStoneController* s : {stone1, stone2, stone3}) {
    s->index = i++;
    s->onClicked = [self](PopupEvolveStoneController& slot) {
      if (self) self->OnStoneClicked(slot);
    };
  }
  gameObject().SetActive(false);
}

PopupEvolveStoneController* PopupEvolveController::StoneSlot(int index) const {
  return index == 0 ? stone1 : index == 1 ? stone2 : index == 2 ? stone3 : nullptr;
}

// A missing record, or one without creature info, returns before anything is touched, so the popup
// keeps whatever it showed before. Callers must set onClosed and onEvolveFinished after this call,
// since it clears both.
void PopupEvolveController::Show(std::shared_ptr<FuzzletData> record) {
  if (!record || !record->info()) return;
  RegisterBackKey(&PopupEvolveController::OnCloseClicked);
  // A new showing starts with no callbacks of the last one and may act again.
  onClosed = nullptr;
  onEvolveFinished = nullptr;
  acted_ = false;
  // OnEvolveClick switches off the picture, its animator and the background when it hands over to
  // the effect; they are switched on again here for the next showing.
  animFuzzlet->SetActive(true);
  if (Animator* a = animFuzzlet->GetComponent<Animator>()) a->SetEnabled(true);
  imgBg->SetEnabled(true);
  if (canvasGroup) canvasGroup->SetAlpha(1);
  stoneBagItemPrefab->SetActive(false);
  PopupBaseController::Show(true);

  fuzzletData = std::move(record);
  fuzzletInfo = fuzzletData->info();
  selection.ClearSlots();
  // The flag is set before the slots are refreshed, so that they redraw with the dialog already
  // marked as opened.
  if (fuzzletData->Level() >= fuzzletData->maxLevel()) fuzzletData->didOpenEvolveDialog = true;
  FuzzletSlotPopups::RefreshFuzzlet(engine());
  Refresh();
}

int PopupEvolveController::GetEvolveStoneNeeded() const {
  return fuzzletInfo ? fuzzletInfo->GetEvolveStoneNeeded() : 0;
}

// Tells which layout applies: 2 when there is no record or no next form, 1 at the maximum level, 0
// below it. The next form is tested first, so a final form at its maximum gives 2, not 1. With a
// next form, level 4 of 10 gives 0 and 10 of 10 gives 1. The click handlers test the same number.
int PopupEvolveController::face() const {
  if (!fuzzletData || !fuzzletData->HasNextEvolveForm()) return 2;
  return fuzzletData->Level() >= fuzzletData->maxLevel() ? 1 : 0;
}

std::vector<std::shared_ptr<StoneData>> PopupEvolveController::OwnedStones() const {
  std::vector<std::shared_ptr<StoneData>> owned;
  for (const auto& s : DataManager::Instance().stoneDatas)
    if (s && s->quantity > 0) owned.push_back(s);
  return owned;
}

// Redraws from scratch: the optional parts are switched off first and each face switches on its
// own. A part added to one face must also join the parts switched off here, or it stays visible
// when the face changes.
void PopupEvolveController::Refresh() {
  if (!fuzzletData || !fuzzletInfo) return;
  const StoneInfo* x2 = DataContext::Current().Catalog().FindStone(selection.x2Stone);
  x2RandomStoneBox->gameObject().SetActive(false);
  stoneX2Container->SetActive(selection.x2Stone != StoneType::None);
  // When the catalog has no such stone, the old sprite stays; the container's visibility depends
  // on the selection alone.
  if (x2) stoneX2->SetSprite(x2->icon);

  txtName->SetText(fuzzletInfo->fuzzletNane);
  imgFuzzlet->SetSprite(fuzzletInfo->icon);
  bool defeated = fuzzletData->isDefeated;
  imgFuzzletHSVModifier->SetRange(defeated ? 1 : 0);
  btnHeal->gameObject().SetActive(defeated);

  // The text is tested before its game object is taken, since the list holds pointers to objects
  // and a null widget has none.
  for (GameObject* o : {txtStoneValue ? &txtStoneValue->gameObject() : nullptr, notEvovlable, stoneContainer,
                        &btnRelease->gameObject(), stoneBagContainer, successChangeContainer})
    if (o) o->SetActive(false);
  btnEvovle->gameObject().SetActive(false);

  int level = fuzzletData->Level(), maxLevel = fuzzletData->maxLevel();
  switch (face()) {
    case 0:
      stoneContainer->SetActive(true);
      txtDescription->SetText("Next Evolution is lv " + std::to_string(maxLevel));
      notEvovlable->SetActive(true);
      txtLevel->SetText(std::to_string(level) + "/" + std::to_string(maxLevel));
      // A fraction: in whole numbers the bar would sit empty until the maximum.
      sliderLevel->SetValueWithoutNotify(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1);
      break;
    case 1: {
      stoneContainer->SetActive(true);
      txtStoneValue->gameObject().SetActive(true);
      btnEvovle->gameObject().SetActive(true);
      txtDescription->SetText("Stones:");
      txtLevel->SetText("MAX");
      sliderLevel->SetValueWithoutNotify(1);
      successChangeContainer->SetActive(true);
      txtEvolveSuccessChange->SetText(std::to_string(EvolveRules::SuccessPercent(*fuzzletInfo)) + "%");
      stoneBagContainer->SetActive(true);
      RefreshStoneBagItems();
      VideoAdsManager* ads = VideoAdsManager::instance();
      // The offer needs a stone in stock to double, no doubled stone chosen yet, and a video ready
      // to play.
      x2RandomStoneBox->gameObject().SetActive(!OwnedStones().empty() && selection.x2Stone == StoneType::None &&
                                               ads && ads->IsRewardedVideoReady());
      break;
    }
    default:
      txtDescription->SetText("Can't evolve anymore");
      notEvovlable->SetActive(true);
      btnRelease->gameObject().SetActive(true);
      btnRelease->SetInteractable(true);
      txtLevel->SetText("MAX");
      sliderLevel->SetValueWithoutNotify(1);
      break;
  }
  RefreshSelectedStones();
}

// Grows the cells to the number needed and then refills them all. Cells are reused between
// showings and never removed; surplus ones are only switched off, so the list may be longer than
// the stock.
void PopupEvolveController::RefreshStoneBagItems() {
  std::vector<std::shared_ptr<StoneData>> owned = OwnedStones();
  // Keeps at least kMinBagCells on screen; those beyond the owned stones are drawn empty.
  size_t count = std::max<size_t>(owned.size(), kMinBagCells);
  Layouts& layouts = engine().Service<Layouts>();
  while (stoneBagItemControllers.size() < count) {
    std::string error;
    auto* cell = layouts.BuildWith<PopupEvolveStoneBagItemController>(PopupEvolveStoneBagItemController::kLayout,
                                                                      &stoneBagItemContainer->transform(), &error);
    if (!cell) {
      Log::Error("evolution popup: {}", error);
      return;
    }
    size_t i = stoneBagItemControllers.size();
    cell->gameObject().SetName("stoneBagItem" + std::to_string(i + 1));
    // Centres each row around x 0 and grows downwards. If there were 4 columns with a pitch of
    // 100, cells 0 to 3 would sit at x -150, -50, 50 and 150, and cell 4 would start the next row
    // at y -100.
    float x = (static_cast<float>(i % kBagColumns) - (kBagColumns - 1) / 2.0f) * kBagCellPitch;
    float y = -static_cast<float>(i / kBagColumns) * kBagCellPitch;
    RectTransform::Of(cell->gameObject()).SetAnchoredPosition({x, y});
    Handle<PopupEvolveController> self(this);
    cell->onClicked = [self](PopupEvolveStoneBagItemController& c) {
      if (self) self->OnStoneBagItemClicked(c);
    };
    stoneBagItemControllers.push_back(cell);
  }
  for (size_t i = 0; i < stoneBagItemControllers.size(); ++i) {
    PopupEvolveStoneBagItemController* cell = stoneBagItemControllers[i];
    cell->gameObject().SetActive(i < count);
    if (i >= count) continue;
    // Shows what is left after the selection: with 5 owned and 2 of them in slots the cell reads
    // 3, though the stock itself still holds 5.
    if (i < owned.size()) cell->Show(owned[i], owned[i]->quantity - selection.QuantityOf(owned[i]->stoneType));
    else cell->Show(nullptr, 0);
  }
}

void PopupEvolveController::RefreshSelectedStones() {
  txtStoneValue->SetText(std::to_string(GetTotalStoneSelected()) + "/" + std::to_string(GetEvolveStoneNeeded()));
  for (int i = 0; i < EvolveStoneSelection::kSlots; ++i) StoneSlot(i)->Show(selection.slots[static_cast<size_t>(i)]);
}

// Looks at active cells only, because a switched-off cell may still hold the stone of an earlier
// fill.
PopupEvolveStoneBagItemController* PopupEvolveController::CellOf(StoneType type) const {
  for (PopupEvolveStoneBagItemController* c : stoneBagItemControllers)
    if (c->gameObject().activeSelf() && c->stoneData && c->stoneData->stoneType == type) return c;
  return nullptr;
}

void PopupEvolveController::OnStoneBagItemClicked(PopupEvolveStoneBagItemController& cell) {
  if (!isOpen() || face() != 1 || !cell.stoneData) return;
  // A negative index means the stone wasn't accepted, and nothing on screen changes. The full
  // owned quantity is passed, not the remainder drawn in the cell.
  int index = selection.PutIn(cell.stoneData->stoneType, cell.stoneData->quantity, GetEvolveStoneNeeded());
  if (index < 0) return;
  RefreshStoneBagItems();
  Handle<PopupEvolveController> self(this);
  // The bag count has already dropped, while the slot is redrawn only when the flying piece
  // arrives. The selection itself changed before the flight, so a quick second tap counts on the
  // right state.
  ShowFlyingEffect(cell.iconStone->gameObject(), StoneSlot(index)->gameObject(), 1, [self] {
    if (self) self->RefreshSelectedStones();
  });
}

void PopupEvolveController::OnStoneClicked(PopupEvolveStoneController& slot) {
  if (!isOpen() || selection.slots[static_cast<size_t>(slot.index)].empty()) return;
  UnSelectStoneAtIndex(slot.index);
}

void PopupEvolveController::UnSelectStoneAtIndex(int index) {
  PopupEvolveStoneController* slot = StoneSlot(index);
  if (!slot) return;
  // Read before TakeOut, which may clear the slot; the type is needed afterwards to find the cell
  // the stone flies back to.
  StoneType type = selection.slots[static_cast<size_t>(index)].stoneType;
  if (!selection.TakeOut(index)) return;
  Handle<PopupEvolveController> self(this);
  // The reverse of putting a stone in: the slot empties at once and the bag count rises when the
  // piece lands. If no cell shows this type, there is no target to fly to and the bag is redrawn
  // straight away.
  if (PopupEvolveStoneBagItemController* cell = CellOf(type))
    ShowFlyingEffect(slot->iconStone->gameObject(), cell->gameObject(), 1, [self] {
      if (self) self->RefreshStoneBagItems();
    });
  else
    RefreshStoneBagItems();
  RefreshSelectedStones();
}

void PopupEvolveController::ShowNotice(const std::string& message) {
  if (auto* notice = PopupNoticeController::instance(engine()))
    notice->Show(EvolveActions::kErrorTitle, message, EvolveActions::kOkay);
  else
    Log::Warning("evolution: {}", message);
}

void PopupEvolveController::OnX2RandomStoneClicked() {
  VideoAdsManager* ads = VideoAdsManager::instance();
  // Readiness is asked again because the button was drawn earlier and the video may have gone
  // since.
  if (!isOpen() || !ads || !ads->IsRewardedVideoReady()) return;
  Handle<PopupEvolveController> self(this);
  ads->ShowRewardedVideo([self] {
    if (!self) return;
    // Takes the stock records as they come, without the quantity filter of OwnedStones, so empty
    // stocks also reach PickDoubleStone. The pointers are borrowed from DataManager and used only
    // within this callback.
    std::vector<const StoneData*> owned;
    for (const auto& s : DataManager::Instance().stoneDatas) owned.push_back(s.get());
    self->selection.x2Stone = EvolveRules::PickDoubleStone(owned, DataManager::Context().Rng());
    self->Refresh();
  });
}

PopupCatchController* PopupEvolveController::CatchPopup() {
  if (!popupCatchController) popupCatchController = engine().FindObjectOfType<PopupCatchController>(true);
  return popupCatchController.get();
}

PopupEvolveEffectController* PopupEvolveController::EffectPopup() {
  if (!popupEvolveEffectController)
    popupEvolveEffectController = engine().FindObjectOfType<PopupEvolveEffectController>(true);
  return popupEvolveEffectController.get();
}

void PopupEvolveController::OnEvolveClick() {
  if (!isOpen() || acted_ || !fuzzletData || face() != 1) return;
  DataManager& data = DataManager::Instance();
  EvolveOutcome outcome = EvolveActions::Evolve(data, *fuzzletData, selection, DataManager::Context());
  // A refusal only shows its reason. acted_ is still false here, so the player can change the
  // stones and try again.
  if (!outcome.done()) {
    ShowNotice(EvolveActions::Message(outcome.refusal));
    return;
  }
  acted_ = true;
  // Saved now: the effect may be cut short by the app going away.
  DataManager::Save();
  // The back key must not land on this popup once it is switched off.
  RemoveBackKey(&PopupEvolveController::OnCloseClicked);
  Handle<PopupEvolveController> self(this);
  if (PopupEvolveEffectController* effect = EffectPopup()) {
    effect->Show(*outcome.before, *outcome.after, outcome.stoneTypes);
    // The outcome is captured by value, because this function has returned long before the effect
    // closes.
    effect->onClosed = [self, outcome] {
      if (self) self->AfterEffect(outcome);
    };
  } else {
    Log::Warning("no evolution effect on this screen");
  }
  imgBg->SetEnabled(false);
  animFuzzlet->SetActive(false);
  if (Animator* a = animFuzzlet->GetComponent<Animator>()) a->SetEnabled(false);
  // Switched off directly instead of through Hide, so the effect takes over at once; isHiding is
  // reset by hand to leave a clean state for the next Show.
  gameObject().SetActive(false);
  isHiding = false;
  // Without an effect popup nothing would call AfterEffect later, so it runs now, with this popup
  // already off just as it would be after an effect.
  if (!EffectPopup()) AfterEffect(outcome);
}

// Saves the result, tells the player, and passes finish to whichever screen comes last: the
// gallery for a new creature, otherwise the catch popup's closing. If neither applies, finish runs
// at once. onEvolveFinished thus waits until the player has seen the result.
void PopupEvolveController::AfterEffect(const EvolveOutcome& outcome) {
  Engine* e = &engine();
  Handle<PopupEvolveController> self(this);
  Callback finish = [self] {
    if (!self) return;
    // Emptied before the call, so it fires once even if finish is reached again.
    Callback done = std::exchange(self->onEvolveFinished, nullptr);
    if (done) done();
    if (DataManager::Instance().tutorialStage == TutorialStage::Done)
      if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->ShowInterstitial();
  };
  CatalogSound::Play(*e, outcome.failed() ? &SoundCollection::fuzzletEvolveFailed : &SoundCollection::fuzzletEvolveSuccess);
  DataManager& data = DataManager::Instance();
  // Counts the attempt whether it succeeded or failed.
  data.missionData->AddValueToMission(MissionType::EvolveFuzzlet, 1);
  if (outcome.isNew && outcome.finalSuccess) {
    int id = outcome.after->id;
    // Holds the engine pointer, not the popup, so the gallery can open even if this popup is gone;
    // finish checks the popup for itself.
    auto open = [e, id, finish] { PortsOf(*e).popups->openGallery(id, finish); };
    if (auto* notice = PopupNoticeController::instance(*e))
      notice->Show("Yeah!", "New Fuzzlet is appeared, let's check it out!", "Oke", open);
    else
      open();
  } else if (PopupCatchController* catchPopup = CatchPopup()) {
    // An unchanged creature means the evolution failed, and the last argument makes the catch
    // popup say so.
    catchPopup->Show(*outcome.after, PopupCatchController::State::ShowDescription, outcome.after == outcome.before);
    catchPopup->onClosed = finish;
  } else {
    finish();
  }
  if (fuzzletData) {
    int index = EvolveActions::SlotIndexOf(data, *fuzzletData);
    // A negative index means the creature isn't in a slot, so no slot needs redrawing.
    if (index >= 0) FuzzletSlotPopups::RefreshFuzzletAtIndex(*e, index);
  }
  PortsOf(*e).hud->RefreshTopBar(true);
  // The save made before the effect lacks the mission progress added above, so the data is saved
  // again.
  DataManager::Save();
}

void PopupEvolveController::OnReleaseClick() {
  if (!isOpen() || acted_ || !fuzzletData || face() != 2) return;
  DataManager& data = DataManager::Instance();
  ReleaseOutcome out = EvolveActions::Release(data, *fuzzletData, DataManager::Context());
  // The refusal is explained and acted_ stays false, leaving the popup usable.
  if (out.refused) {
    ShowNotice(EvolveActions::kLastCreature);
    return;
  }
  acted_ = true;
  Engine* e = &engine();
  e->Service<PopupPorts>().mask->ShowBlockInteractionMask();
  if (out.slotIndex >= 0) FuzzletSlotPopups::RefreshFuzzletAtIndex(*e, out.slotIndex);
  PortsOf(*e).flights->ShowEffectItemFlying(out.gold, ItemType::Gold, WorldPoint::Of(imgFuzzlet->gameObject()),
                                            [e] { PortsOf(*e).hud->RefreshTopBar(true); });
  Handle<PopupEvolveController> self(this);
  e->Service<TweenManager>()
      .DelayedCall(RELEASE_TO_CLOSE_SECONDS,
                   [self, e] {
                     // Lifted before the popup is tested, so the screen becomes usable again even
                     // if the popup has been destroyed meanwhile.
                     e->Service<PopupPorts>().mask->HideBlockInteractionMask();
                     if (!self) return;
                     self->RemoveBackKey(&PopupEvolveController::OnCloseClicked);
                     self->Hide();
                     CheckInterstitial();
                   })
      .SetTarget(*this);
}

void PopupEvolveController::OnHealClick() {
  if (!isOpen() || !fuzzletData || !fuzzletData->isDefeated || !fuzzletInfo) return;
  Engine* e = &engine();
  Handle<PopupEvolveController> self(this);
  // A shared copy of the pointer keeps the offer on the creature that was on show at the click,
  // even if the popup moves on to another record.
  std::shared_ptr<FuzzletData> record = fuzzletData;
  FuzzletSlotPopups::OfferHeal(
      *e, fuzzletInfo->fuzzletNane, record,
      [self, e] {
        if (self) self->Refresh();
        FuzzletSlotPopups::RefreshFuzzlet(*e);
      },
      [self] {
        if (self) self->Refresh();
      });
}

void PopupEvolveController::OnCloseClicked() {
  if (!isOpen()) return;
  RemoveBackKey(&PopupEvolveController::OnCloseClicked);
  Hide();
  CheckInterstitial();
}

// Flies copies of a picture along a curve from one widget to another and calls onReachTarget when
// the first piece arrives.
void PopupEvolveController::ShowFlyingEffect(GameObject& from, GameObject& to, int quantity, Callback onReachTarget) {
  Image* source = from.GetComponent<Image>();
  // When the widget has no picture of its own, one among its children is used; with none at all,
  // the piece is made with an empty sprite name.
  if (!source) source = from.GetComponentInChildren<Image>();
  // A quantity of 0 still sends one piece, so the callback has something to fire it; large
  // quantities stop at MAX_FLYING_PIECES.
  int pieces = std::clamp(quantity, 1, MAX_FLYING_PIECES);
  Vec3 a = from.transform().position(), b = to.transform().position();
  Random& random = DataManager::Context().Rng();
  // The pieces share one callback. The first to land takes it out and runs it, and the rest find
  // it empty, so several pieces still report a single arrival.
  auto shared = std::make_shared<Callback>(std::move(onReachTarget));
  TweenManager& tweens = engine().Service<TweenManager>();
  float size = RectTransform::Of(from).rect().w;
  for (int i = 0; i < pieces; ++i) {
    CatalogSound::Play(engine(), &SoundCollection::receiveCoin);
    GameObject* piece = EffectPieces::Make(transform(), source ? source->sprite() : std::string(), size, a);
    float dx = random.Range(-1.0f, 1.0f), dy = random.Range(-1.0f, 1.0f);
    // Bends the path by up to one world unit on each axis: between x 0 and x 200 the middle point
    // lies at 100, plus or minus PIXELS_PER_UNIT.
    Vec3 mid{(a.x + b.x) / 2 + dx * EffectPieces::PIXELS_PER_UNIT, (a.y + b.y) / 2 + dy * EffectPieces::PIXELS_PER_UNIT, a.z};
    std::array<Vec3, 3> path{a, mid, b};
    Engine* e = &engine();
    tweens.Path(piece->transform(), path, FLIGHT_SECONDS, PathType::CatmullRom)
        .SetEase(Ease::OutQuad)
        .SetTarget(*piece)
        .OnComplete([e, piece, shared] {
          e->Destroy(piece);
          Callback reach = std::exchange(*shared, nullptr);
          if (reach) reach();
        });
    // The spin follows the bend: dx of -0.3 turns by 360 degrees, dx of 0.3 by -360, in the same
    // time as the flight.
    tweens.LocalRotate(piece->transform(), dx < 0 ? 360.0f : -360.0f, FLIGHT_SECONDS, RotateMode::Full)
        .SetTarget(*piece);
  }
}

}  // namespace fz
