#pragma once
// The gameplay tutorial of the play screen: a new player moves the claw, grabs the first egg
// and catches the starter, feeds it carrots to its maximum level, grabs stones, evolves it,
// resets the machine and receives the starting gift; later, the first catch after that
// teaches the first battle with its boosts. Each stage is a routine that hides the HUD's
// buttons, fills an empty machine with what the stage needs, points at the real widgets
// through the focus guide, waits for the tap and then performs the pointed-at action itself.
// The stage is the player data's tutorialStage, so a player who leaves resumes at the start
// of the stage. While a step holds a popup open the back key does nothing. Built from the
// layout "tutorial_layer" on every play screen; while it lives it is the screen's tutorial on
// the creature ports.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/creatures/TutorialPort.h"
#include "game/data/TutorialStage.h"
#include "game/tutorial/Direction.h"

namespace fz {

class CanvasGroup;
class FuzzletData;
class ForceClickController;
class GameObject;
class PSGameManager;
class PlayScreenMainUIController;
class RectTransform;
class Text;
class TutorialBattleLesson;

class GamePlayTutorialController : public Component, public LayoutBound, public TutorialPort {
 public:
  static constexpr const char* kLayout = "tutorial_layer";
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kClawMoveToLearn = 0.25f;  // world units sideways
  static constexpr double kBoostSeconds = 600;      // the strength and speed boosts of the first grabs
  static constexpr double kResetCountdownSeconds = 15 * 60;
  static constexpr float kEvolveNoticeSeconds = 4;
  static constexpr float kSwipeReach = 130;        // reference pixels each way
  static constexpr float kSwipesPerSecond = 0.6f;
  static constexpr int kGiftGold = 100;
  static constexpr int kGiftDiamonds = 10;
  static constexpr int kGiftBoosts = 5;

  static constexpr const char* kTextSwipe = "Swipe on the screen to control your character.";
  static constexpr const char* kTextGrab = "Tap on the \"GRAB\" button to pick up the egg.";
  static constexpr const char* kTextCarrots =
      "Congrats ! You've got your first Fuzzlet. Pick up more carrots to raise its level !";
  static constexpr const char* kTextStones =
      "Great! Your Fuzzlet has reached the maximum level, you need 5 stones to evolve her, continue to grab them "
      "now!";
  static constexpr const char* kTextEvolve = "Valentine is ready to be evolved";
  static constexpr const char* kGiftTitle = "Congrats! You've finished tutorial. Here's a gift from us.";
  static constexpr const char* kGiftButton = "Okay";
  static constexpr const char* kBoostTitle = "Boosts!";
  static constexpr const char* kBoostDescription =
      "Boosts help in battle: double damage, more strength and a faster claw. Use all three for your first fight!";

  using Callback = TutorialPort::Callback;

  // The play screen's tutorial now, or null.
  static GamePlayTutorialController* Instance();

  // --- Widgets (bound from the layout) ---
  CanvasGroup* canvasGroup = nullptr;
  GameObject* tutorialTextPanel = nullptr;
  Text* tutorialText = nullptr;
  GameObject* arrowLeftAndRight = nullptr;
  RectTransform* swipeHand = nullptr;  // slides along the swipe hint
  GameObject* blockInteraction = nullptr;
  GameObject* boostTextPanel = nullptr;
  Text* tutorialTextBoostTitle = nullptr;
  Text* tutorialTextBoostDescription = nullptr;
  // --- The screen's parts (wired by the scene) ---
  Handle<ForceClickController> forceClickController;
  Handle<PlayScreenMainUIController> hud;

  // Hides every HUD button that could leave the screen or move the starter, the guide and
  // the texts; shows only the slots that hold a creature.
  void HideAll();
  // Shows the HUD's buttons again (a feature's button only once it is wired) and the slots.
  void ShowAll();
  // The battle lesson, while the catch popup shows a new creature; onFinished once it was given.
  void showTutorialBattle(Callback onFinished) override;
  void ShowTutorialBattle(Callback onFinished) { showTutorialBattle(std::move(onFinished)); }
  // The stage routine runs (a stage in progress, not the finished tutorial).
  bool stageRunning() const { return stage_.running(); }
  bool battleLessonRunning() const;
  // What the stage routine waits for now, for the state dump ("focus", "grab", ...).
  const std::string& step() const { return step_; }
  // The back key is held (does nothing) while a step keeps a popup open.
  bool holdsBackKey() const { return holdingBackKey_; }

  // --- The steps' tools (the stages and the battle lesson) ---
  // Points the guide at a widget or a world object and waits for its tap; afterwards tapped()
  // says whether the player tapped (false: the guide was lifted, or is missing).
  Routine Focus(GameObject* target, Direction direction, bool worldTarget = false);
  bool tapped() const { return tapped_; }
  void HoldBackKey(bool hold);
  void SetStep(std::string step) { step_ = std::move(step); }

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine Begin();
  // The stage routine: one stage, then a fresh routine for the next one.
  Routine CheckForTutorial();
  void StartStage();
  Routine Grab1stEgg();
  Routine GrabEggForExp();
  Routine GrabStoneAndCoin();
  // The middle slot stops its evolve animation while the stones are gathered.
  Routine StopEvolveNoticeLater();
  Routine EvolveFuzzlet();
  Routine SelectStones();
  Routine RefreshMachine();
  Routine ShowGift(int quantity, int itemIndex);
  void ShowDone();

  Routine WaitForClawIdle();
  // The instruction panel shows the text, except while a popup is open.
  void SetText(const char* text);
  void HideText();
  bool AnyPopupOpen() const;
  void ShowButton(GameObject* button, bool shown);
  void SetStage(TutorialStage stage);
  void GenerateCarrots();
  PSGameManager* manager() const;
  int prizeCount() const;

  RoutineHandle stage_, evolveNotice_;
  TutorialBattleLesson* lesson_ = nullptr;
  bool restart_ = false;
  bool tapped_ = false;
  bool holdingBackKey_ = false;
  bool textWanted_ = false;
  std::string step_;
};

}  // namespace fz
