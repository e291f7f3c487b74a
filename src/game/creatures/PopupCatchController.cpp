/*
 * Takes one creature through a single decision: Show stores it and fills the widgets, a button
 * handler claims the decision through Decide, and the chosen path catches, releases or fights it.
 * The paths run on through Hide callbacks and delayed calls, which hold a Handle to the popup and
 * test it before use. Catch, release and battle end in Finish, which hands control back through
 * onFinished; the OK path only hides. When a later step can't go ahead, ShowAgain runs Show with
 * the same creature and so allows a new decision.
 */
#include "game/creatures/PopupCatchController.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/AnimatorAlpha.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CatchActions.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/PopupRemoveController.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupPorts.h"

namespace fz {

namespace {
CreaturePorts& PortsOf(Engine& engine) { return engine.Service<CreaturePorts>(); }

void ShowMask(Engine& engine) { engine.Service<PopupPorts>().mask->ShowBlockInteractionMask(); }
void HideMask(Engine& engine) { engine.Service<PopupPorts>().mask->HideBlockInteractionMask(); }
// The top bar is refreshed from the flight's callback, not here, so callers must have changed the
// gold before they start the flight.
void GoldFlight(Engine& engine, int quantity, Vec3 from) {
  PortsOf(engine).flights->ShowEffectItemFlying(quantity, ItemType::Gold, from,
                                                [&engine] { PortsOf(engine).hud->RefreshTopBar(true); });
}
void CheckInterstitial() {
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}
}  // namespace

void PopupCatchController::BindWidgets(WidgetBinder& b) {
  // The popup's own animator first: the picture below gets one of its own.
  EnsureAnimator(kPopupMachine);
  b.Bind(txtName, "txtName");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(imgFuzzlet, "imgFuzzlet");
  b.Bind(imgFuzzletYellow, "imgFuzzletYellow");
  b.Bind(imgYellowCircle, "imgYellowCircle");
  b.Bind(txtForm, "txtForm");
  b.Bind(btnCatch, "btnCatch");
  b.Bind(btnBattle, "btnBattle");
  b.Bind(btnRelease, "btnRelease");
  b.Bind(btnOkey, "btnOkey");
  GameObject* picture = nullptr;
  // An animator already on the picture is kept; one is added with the orb machine and the alpha
  // writer only when the picture has none.
  if (b.Bind(picture, "imgFuzzletAnimator")) imgFuzzletAnimator = picture->GetComponent<Animator>();
  if (picture && !imgFuzzletAnimator) {
    imgFuzzletAnimator = picture->AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kOrbMachine));
    imgFuzzletAnimator->SetAlphaWriter(&AnimatorAlpha::Write);
  }
}

void PopupCatchController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  // CatchIntoBag waits for exactly this clip, so its length is read from the controller. If no
  // state carries that name, turnToOrbClip keeps its 0 and the flight starts without a wait.
  if (imgFuzzletAnimator && imgFuzzletAnimator->controller())
    for (const auto& s : imgFuzzletAnimator->controller()->states())
      if (s.name == kTurnToOrbClip) turnToOrbClip = s.length;
  // The listeners hold a Handle instead of a bare this, so a click that arrives after the popup is
  // destroyed does nothing.
  Handle<PopupCatchController> self(this);
  auto wire = [self](Button* b, void (PopupCatchController::*fn)()) {
    b->onClick.AddListener([self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  wire(btnCatch, &PopupCatchController::OnCatchClicked);
  wire(btnBattle, &PopupCatchController::OnBattleClicked);
  wire(btnRelease, &PopupCatchController::OnReleaseClicked);
  wire(btnOkey, &PopupCatchController::OnOkeyClicked);
  gameObject().SetActive(false);
}

// Keeps a pointer to info, not a copy, so the creature's entry must outlive the showing and the
// delayed steps after it. ShowAgain passes that same entry back in.
void PopupCatchController::Show(const FuzzletInfo& info, State shownState, bool evolveFailed) {
  RegisterBackKey(&PopupCatchController::OnCloseClicked);
  PopupBaseController::Show(true);
  fuzzletInfo = &info;
  state = shownState;
  isEvolveFailed = evolveFailed;
  decided_ = false;
  gameObject().SetActive(true);

  txtName->SetText(info.fuzzletNane);
  txtDescription->SetText(info.fuzzletStory);
  imgFuzzlet->gameObject().SetActive(true);
  imgFuzzlet->SetSprite(info.icon);
  // The overlay sprite is found by name: an icon "abc" needs a sprite "abc_white" beside it.
  imgFuzzletYellow->SetSprite(info.icon + "_white");
  // CatchIntoBag switches the circle off and turns the picture into an orb. If the creature comes
  // back here afterwards, both must be restored, hence this line and the "Idle" state below.
  imgYellowCircle->SetActive(true);
  if (imgFuzzletAnimator) imgFuzzletAnimator->Play("Idle");

  DataManager& data = DataManager::Instance();
  CreaturePorts& ports = PortsOf(engine());
  if (state == State::ShowDescription) {
    btnCatch->gameObject().SetActive(false);
    btnBattle->gameObject().SetActive(false);
    btnRelease->gameObject().SetActive(false);
    btnOkey->gameObject().SetActive(true);
  } else {
    // This visibility is also the rule for catching: OnCatchClicked refuses when the button is
    // inactive.
    btnCatch->gameObject().SetActive(CatchActions::CanCatch(data, info.id));
    // The battle arrives with the fighter selection; until then there is nothing to open.
    btnBattle->gameObject().SetActive(ports.battle->hasFighterSelection());
    btnRelease->gameObject().SetActive(true);
    btnOkey->gameObject().SetActive(false);
    CatalogSound::Play(engine(), &SoundCollection::congrats);
    // The flag is set in the callback, not here, so the battle tutorial is offered again on a
    // later showing if that callback never ran.
    if (data.tutorialStage == TutorialStage::Done && !data.didTutorialBattle)
      ports.tutorial->showTutorialBattle([] { DataManager::Instance().didTutorialBattle = true; });
  }
  if (isEvolveFailed) txtForm->SetText("Evolve failed!");
  else txtForm->SetText(info.formType() == FormType::FinalForm ? "FINAL FORM!" : "");
  ports.hud->RefreshButtons();
}

// Grants the first request after a Show and refuses later ones, as well as requests while the
// popup is inactive, hiding or without a creature. Callers test their own conditions first,
// because a granted call uses up the decision even if the caller then does nothing.
bool PopupCatchController::Decide() {
  if (decided_ || !fuzzletInfo || !gameObject().activeSelf() || isHiding) return false;
  decided_ = true;
  return true;
}

// Empties onFinished before calling it, so a second Finish does nothing and the callback may
// itself set a new onFinished for the next creature.
void PopupCatchController::Finish() {
  Callback done = std::exchange(onFinished, nullptr);
  if (done) done();
}

void PopupCatchController::OnCatchClicked() {
  if (state != State::NewlyCatched || !btnCatch->gameObject().activeSelf() || !Decide()) return;
  // This answer only picks the path. The slot or bag cell is searched again once the popup has
  // hidden, when the creature is really written.
  CatchDecision where = CatchActions::Decide(DataManager::Instance());
  if (where.place == CatchPlace::Slot) CatchIntoSlot();
  else if (where.place == CatchPlace::Bag) CatchIntoBag();
  else {
    RemoveBackKey(&PopupCatchController::OnCloseClicked);
    Handle<PopupCatchController> self(this);
    Hide([self] {
      if (self) self->OpenReplaceStep();
    });
  }
}

void PopupCatchController::CatchIntoSlot() {
  RemoveBackKey(&PopupCatchController::OnCloseClicked);
  Handle<PopupCatchController> self(this);
  // The pointer is copied so that the callback places the creature that was on show at the tap,
  // whatever fuzzletInfo holds when the hiding ends.
  const FuzzletInfo* info = fuzzletInfo;
  Hide([self, info] {
    if (!self) return;
    DataManager& data = DataManager::Instance();
    int slot = CatchActions::FindFreeSlot(data);
    if (slot < 0) {  // the slot went meanwhile: the creature still needs a place
      self->OpenReplaceStep();
      return;
    }
    CatchActions::PlaceInSlot(*data.fuzzletDatas[static_cast<size_t>(slot)], info->id);
    FuzzletSlotPopups::RefreshFuzzlet(self->engine());
    self->Finish();
  });
}

// Runs as a chain: orb clip, flight, hide, then the write into the bag. With a clip of 0.5 s,
// hiding begins about 0.7 s after the tap (0.5 + FLIGHT_TO_HIDE_SECONDS). The creature isn't in
// the bag until the last step, so the flight is only a picture of what follows.
void PopupCatchController::CatchIntoBag() {
  ShowMask(engine());
  if (imgFuzzletAnimator) imgFuzzletAnimator->SetTrigger("TurnToOrb");
  auto& tweens = engine().Service<TweenManager>();
  Handle<PopupCatchController> self(this);
  tweens
      .DelayedCall(turnToOrbClip,
                   [self] {
                     if (!self) return;
                     Engine& engine = self->engine();
                     Vec3 from = WorldPoint::Of(*self->imgYellowCircle);
                     self->imgYellowCircle->SetActive(false);
                     HideMask(engine);
                     PortsOf(engine).flights->ShowEffectFuzzletFlyToClawBag(self->fuzzletInfo, from, nullptr);
                     engine.Service<TweenManager>()
                         .DelayedCall(FLIGHT_TO_HIDE_SECONDS,
                                      [self] {
                                        if (!self) return;
                                        self->RemoveBackKey(&PopupCatchController::OnCloseClicked);
                                        const FuzzletInfo* info = self->fuzzletInfo;
                                        self->Hide([self, info] {
                                          if (!self) return;
                                          DataManager& data = DataManager::Instance();
                                          int cell = CatchActions::FindFreeBagCell(data);
                                          // The bag may have filled during the animation; the
                                          // replace step then finds the creature a place.
                                          if (cell < 0) {
                                            self->OpenReplaceStep();
                                            return;
                                          }
                                          CatchActions::PlaceFresh(
                                              *data.fuzzletBagData->slotDatas[static_cast<size_t>(cell)]->fuzzletData,
                                              info->id);
                                          self->Finish();
                                        });
                                      })
                         .SetTarget(*self);
                   })
      .SetTarget(*this);
}

// The popup is searched for once and remembered; when the Handle is empty, the search runs again.
PopupRemoveController* PopupCatchController::RemovePopup() {
  if (!popupRemoveController) popupRemoveController = engine().FindObjectOfType<PopupRemoveController>(true);
  return popupRemoveController.get();
}

void PopupCatchController::ShowAgain() {
  if (fuzzletInfo) Show(*fuzzletInfo, state, isEvolveFailed);
}

void PopupCatchController::OpenReplaceStep() {
  PopupRemoveController* remove = RemovePopup();
  if (!remove) {
    // Without the replace step the creature would be lost: it comes back here instead.
    Log::Warning("no replace popup on this screen");
    ShowAgain();
    return;
  }
  Handle<PopupCatchController> self(this);
  remove->Show();
  // Closing the replace step isn't a decision: the player returns to the full choice, with the
  // catch, battle and release buttons worked out afresh.
  remove->onCloseClick = [self] {
    if (self) self->ShowAgain();
  };
  remove->onRemoveClick = [self](int index, bool boughtSlot) {
    if (self) self->PlaceReplacing(index, boughtSlot);
  };
}

void PopupCatchController::PlaceReplacing(int index, bool boughtSlot) {
  DataManager& data = DataManager::Instance();
  FuzzletInGameController* slot = FuzzletSlotPopups::GetFuzzletAtIndex(engine(), index);
  // Taken before ReplaceSlot and the refresh, while the slot still shows the old creature. Without
  // a slot view or icon the coins start from the zero point.
  Vec3 from = slot && slot->icon ? WorldPoint::Of(slot->icon->gameObject()) : Vec3{};
  int paid = CatchActions::ReplaceSlot(data, index, fuzzletInfo->id, boughtSlot);
  // A bought slot held no creature to pay for, so coins fly only when one was replaced.
  if (!boughtSlot) GoldFlight(engine(), paid, from);
  FuzzletSlotPopups::RefreshFuzzletAtIndex(engine(), index);
  Handle<PopupCatchController> self(this);
  // Finish waits a second so that the coins and the refreshed slot can be seen before onFinished
  // moves the game on.
  engine()
      .Service<TweenManager>()
      .DelayedCall(REPLACE_TO_FINISH_SECONDS,
                   [self] {
                     if (self) self->Finish();
                   })
      .SetTarget(*this);
  CheckInterstitial();
}

// Also reached by the back key, so it checks the state and not the button. The release is applied
// to the data at once; what follows is only its show.
void PopupCatchController::OnReleaseClicked() {
  if (state != State::NewlyCatched || !Decide()) return;
  ShowMask(engine());
  CatchActions::Release(DataManager::Instance(), *fuzzletInfo);
  // The offset lifts the start above the picture: with the picture at y 1, the coins start at y 3.
  Vec3 from = WorldPoint::Of(imgFuzzlet->gameObject()) + Vec3{0, COINS_ABOVE_PICTURE, 0};
  GoldFlight(engine(), fuzzletInfo->sellPrice, from);
  Handle<PopupCatchController> self(this);
  engine()
      .Service<TweenManager>()
      .DelayedCall(RELEASE_TO_HIDE_SECONDS,
                   [self] {
                     if (!self) return;
                     self->RemoveBackKey(&PopupCatchController::OnCloseClicked);
                     // The mask stays up until the hiding has ended, so nothing beneath can be
                     // tapped between the coin flight and Finish.
                     self->Hide([self] {
                       if (!self) return;
                       HideMask(self->engine());
                       self->Finish();
                     });
                     CheckInterstitial();
                   })
      .SetTarget(*this);
}

void PopupCatchController::OnBattleClicked() {
  if (state != State::NewlyCatched || !PortsOf(engine()).battle->hasFighterSelection() || !Decide()) return;
  RemoveBackKey(&PopupCatchController::OnCloseClicked);
  Handle<PopupCatchController> self(this);
  HideTemporary([self] {
    if (!self) return;
    BattlePort& battle = PortsOf(self->engine()).battle.get();
    // Asked a second time because the selection may have gone away during the hiding; the creature
    // then returns to this popup.
    if (!battle.hasFighterSelection()) {
      self->ShowAgain();
      return;
    }
    battle.openFighterSelection(
        self->fuzzletInfo->types,
        [self](int index, StoneType stoneType) {
          if (!self) return;
          // Read before Finish, whose callback may show another creature here and change
          // fuzzletInfo.
          int enemyId = self->fuzzletInfo->id;
          self->Finish();
          PortsOf(self->engine()).battle->switchToBattleMode(index, stoneType, enemyId);
        },
        [self] {
          if (self) self->ShowAgain();
        });
  });
}

// Doesn't call Finish: onFinished belongs to the NewlyCatched decisions, and a caller showing a
// description learns of its end through onClosed.
void PopupCatchController::OnOkeyClicked() {
  if (state != State::ShowDescription || !Decide()) return;
  RemoveBackKey(&PopupCatchController::OnCloseClicked);
  Hide();
  CheckInterstitial();
}

void PopupCatchController::OnCloseClicked() {
  if (state == State::ShowDescription) OnOkeyClicked();
  else OnReleaseClicked();
}

}  // namespace fz
