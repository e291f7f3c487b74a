#pragma once
// Plays a state machine (AnimatorController) on its object: the current state's tracks
// drive scale, position offset, rotation, alpha, sprite and active over its normalized
// time; triggers and bools move it between states; events call handlers registered by name.
// Evaluated by AnimatorSystem once per frame after the tweens. A state entered this frame
// is posed at its start and advances from the next frame. Disabling the component (or its
// object) puts it back to the default state with default parameters, as a freshly loaded
// machine; the pose it left stays until it plays again.
//
//   auto* anim = popup->AddComponent<Animator>(engine.Service<AnimatorSystem>().Controller("popup"));
//   anim->SetEventHandler("OnHideFinished", [this] { OnHideFinished(); });
//   anim->SetTrigger("Show");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace fz {

class GameObject;

class Animator : public Component {
 public:
  using AlphaWriter = std::function<void(GameObject&, float)>;
  using SpriteWriter = std::function<void(GameObject&, const std::string&)>;

  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Jumps to a state now, without a transition (it is posed on the next evaluation).
  void Play(std::string_view state, float normalizedTime = 0);

  // The state playing; during a transition the one being left.
  const std::string& currentStateName() const;
  bool IsName(std::string_view state) const { return currentStateName() == state; }
  // Seconds played over the state's length: reaches 1 at a non-looping state's end and stays
  // there; a looping state counts on (2.5 = halfway through its third round).
  float normalizedTime() const;
  float currentStateLength() const;
  bool IsInTransition() const { return transitioning_; }
  // The state a transition leads to ("" outside transitions).
  const std::string& nextStateName() const;

  // The handler that events naming it call (such as "OnHideFinished").
  void SetEventHandler(const std::string& name, std::function<void()> handler);
  // Writers for alpha and sprite tracks; when unset, the AnimatorSystem's defaults.
  void SetAlphaWriter(AlphaWriter writer) { alphaWriter_ = std::move(writer); }
  void SetSpriteWriter(SpriteWriter writer) { spriteWriter_ = std::move(writer); }
  // Speed factor of every state; real time instead of game time.
  void SetSpeed(float speed) { speed_ = speed; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  bool unscaledTime() const { return unscaled_; }
  // Takes the targets' current placement as the base the tracks add to.
  void Rebase();

  // Engine side: one evaluation (AnimatorSystem).
  void Evaluate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Target {
    Handle<GameObject> object;
    Vec3 position, scale{1, 1, 1};
    float rotation = 0;
    bool bound = false;
    bool warned = false;
    const std::string* sprite = nullptr;  // last sprite written
    int active = -1;
  };
  struct Pose {
    bool hasScale = false, hasPosition = false, hasRotation = false, hasAlpha = false;
    Vec2 scale, position;
    float rotation = 0, alpha = 0;
    const std::string* sprite = nullptr;
    int active = -1;
  };

  void ResetMachine();
  bool FireDue();
  bool FireEvents(int state, double from, double to);
  bool TryTransition();
  bool Conditions(const AnimatorController::Transition& t) const;
  double Normalized(int state, double seconds) const;
  void Sample(int state, double seconds, std::vector<Pose>& out) const;
  void Bind();
  bool ApplyPose();
  bool Alive(unsigned epoch) const;
  void WarnOnce(const std::string& what);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> values_;
  std::vector<bool> triggers_;
  int state_ = -1;
  double time_ = 0;     // seconds into the current state
  double lastNorm_ = -1;  // events already fired up to here; -1 before the state's start
  bool justEntered_ = true;
  bool transitioning_ = false;
  int next_ = -1;
  double nextTime_ = 0, nextLastNorm_ = -1;
  double fadeElapsed_ = 0, fadeDuration_ = 0;
  unsigned epoch_ = 0;  // bumped by Play, resets and controller changes
  float speed_ = 1;
  bool unscaled_ = false;
  bool registered_ = false;
  std::vector<Target> targets_;
  std::vector<Pose> pose_, nextPose_;
  std::unordered_map<std::string, std::function<void()>> handlers_;
  std::vector<std::string> warned_;
  AlphaWriter alphaWriter_;
  SpriteWriter spriteWriter_;
  bool warnedAlpha_ = false, warnedSprite_ = false;
};

}  // namespace fz
