/*
 * Plays a controller's state machine on an object and its children. Evaluate is the tick: it binds
 * the targets, moves the clocks on, writes the pose, fires the events passed and then tries one
 * transition. Event handlers, writers and SetActive can call back into the animator, so epoch_
 * changes with each reset or Play, and a step that sees a changed epoch stops. targets_, pose_ and
 * nextPose_ share the order of the controller's target list.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace fz {

namespace {
// Slack for rounding in the summed times, so a state at 0.9999999 counts as finished.
constexpr double kEps = 1e-6;
// The name getters return a reference, so the empty name has to outlive the call.
const std::string kNone;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Bindings and poses are indexed by the old controller's targets, so they go with it; the new
  // targets are bound at the next Evaluate.
  targets_.clear();
  pose_.clear();
  nextPose_.clear();
  if (controller_) {
    targets_.resize(controller_->targets().size());
    pose_.resize(targets_.size());
    nextPose_.resize(targets_.size());
  }
  ResetMachine();
}

void Animator::ResetMachine() {
  // Tells a step still running further up the call stack that its state is no longer valid.
  ++epoch_;
  values_.assign(controller_ ? controller_->parameters().size() : 0, false);
  triggers_.assign(values_.size(), false);
  if (controller_)
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = controller_->parameters()[i].defaultValue;
  state_ = controller_ ? controller_->defaultState() : -1;
  time_ = 0;
  // Below zero, so that an event at time 0 still counts as passed on the first tick.
  lastNorm_ = -1;
  justEntered_ = true;
  transitioning_ = false;
  next_ = -1;
}

void Animator::OnEnable() {
  engine().Service<AnimatorSystem>().Register(this);
  registered_ = true;
}

void Animator::OnDisable() {
  if (registered_)
    if (auto* sys = engine().FindService<AnimatorSystem>()) sys->Unregister(this);
  registered_ = false;
  // Parameters and the playing state are lost here: an object enabled again starts in the default
  // state. The bindings stay, and with them the base transforms.
  ResetMachine();
}

void Animator::SetTrigger(std::string_view name) {
  int p = controller_ ? controller_->FindParameter(name) : -1;
  if (p < 0 || !controller_->parameters()[static_cast<size_t>(p)].isTrigger) {
    WarnOnce(fmt::format("no trigger '{}'", name));
    return;
  }
  // Stays set until a transition uses it, ResetTrigger clears it or the machine is reset.
  triggers_[static_cast<size_t>(p)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  int p = controller_ ? controller_->FindParameter(name) : -1;
  if (p >= 0) triggers_[static_cast<size_t>(p)] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  int p = controller_ ? controller_->FindParameter(name) : -1;
  if (p < 0 || controller_->parameters()[static_cast<size_t>(p)].isTrigger) {
    WarnOnce(fmt::format("no bool '{}'", name));
    return;
  }
  values_[static_cast<size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  int p = controller_ ? controller_->FindParameter(name) : -1;
  return p >= 0 && values_[static_cast<size_t>(p)];
}

// Jumps straight to a state, ending a cross-fade but keeping parameters and pending triggers. An
// unknown name leaves the current state playing. A start of 0.5 in a state 2 seconds long sets
// time_ to 1.
void Animator::Play(std::string_view state, float normalizedTime) {
  int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    WarnOnce(fmt::format("no state '{}'", state));
    return;
  }
  ++epoch_;
  state_ = s;
  float n = normalizedTime < 0 ? 0 : normalizedTime;
  time_ = static_cast<double>(n) * controller_->states()[static_cast<size_t>(s)].length;
  // Starting part way skips the events up to that point; starting at 0 still fires those at 0.
  lastNorm_ = n > 0 ? n : -1;
  justEntered_ = true;
  transitioning_ = false;
  next_ = -1;
}

const std::string& Animator::currentStateName() const {
  return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : kNone;
}

const std::string& Animator::nextStateName() const {
  return transitioning_ && next_ >= 0 ? controller_->states()[static_cast<size_t>(next_)].name : kNone;
}

float Animator::normalizedTime() const { return state_ >= 0 ? static_cast<float>(Normalized(state_, time_)) : 0; }

float Animator::currentStateLength() const {
  return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].length : 0;
}

void Animator::SetEventHandler(const std::string& name, std::function<void()> handler) {
  handlers_[name] = std::move(handler);
}

// A loop counts on past 1, so 3 seconds into a 2 second loop is 1.5 and the whole part is the
// round. Other states stop at 1, and one without length is at its end at once.
double Animator::Normalized(int state, double seconds) const {
  const auto& s = controller_->states()[static_cast<size_t>(state)];
  if (s.length <= 0) return 1;
  double n = seconds / s.length;
  if (!s.loop && n >= 1 - kEps) return 1;
  return n;
}

void Animator::WarnOnce(const std::string& what) {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  Log::Warning("animator on '{}' ({}): {}", gameObject().path(), controller_ ? controller_->source() : "no machine", what);
}

bool Animator::Alive(unsigned epoch) const { return epoch == epoch_ && isActiveAndEnabled(); }

// Fires the events after from and up to to, so back-to-back calls neither miss nor repeat one.
// They run in list order, all rounds of one event before the next event. Returns false when a
// handler ended this run.
bool Animator::FireEvents(int state, double from, double to) {
  if (to <= from) return true;
  const auto& s = controller_->states()[static_cast<size_t>(state)];
  unsigned epoch = epoch_;
  for (const auto& e : s.events) {
    // A looping state passes each event once per round.
    long long first = s.loop ? std::max(0LL, static_cast<long long>(std::ceil(from - e.time))) : 0;
    long long last = s.loop ? static_cast<long long>(std::floor(to - e.time + kEps)) : 0;
    // With a loop going from 0.9 to 1.3, an event at 0.25 has first = 1 and last = 1 and fires at
    // 1.25. The limit of 100 rounds an event keeps a huge step from stalling the frame.
    for (long long k = first; k <= last && k - first < 100; ++k) {
      double at = e.time + static_cast<double>(k);
      if (!(from < at && at <= to + kEps)) continue;
      auto it = handlers_.find(e.handler);
      if (it == handlers_.end() || !it->second) {
        WarnOnce(fmt::format("state '{}' calls '{}', which has no handler", s.name, e.handler));
        continue;
      }
      // The handler may replace itself, hide the object or play another state.
      std::function<void()> fn = it->second;
      fn();
      // Must come before s or e is used again, as the handler may have swapped the controller they
      // point into.
      if (!Alive(epoch)) return false;
    }
  }
  return true;
}

// All conditions must hold, and no trigger is used up here, so a transition that fails leaves them
// set.
bool Animator::Conditions(const AnimatorController::Transition& t) const {
  for (const auto& c : t.conditions) {
    auto p = static_cast<size_t>(c.parameter);
    if (c.isTrigger ? !triggers_[p] : values_[p] != c.value) return false;
  }
  // In a loop the time grows past 1, so an exit time of 0.75 holds from then on, not only late in
  // each round.
  if (t.hasExitTime && Normalized(state_, time_) < t.exitTime - kEps) return false;
  return true;
}

bool Animator::TryTransition() {
  // Transitions from any state are looked at first, then those of the state playing.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller_->transitions()) {
      if (pass == 0 ? t.from >= 0 : t.from != state_) continue;
      if (!Conditions(t)) continue;
      for (const auto& c : t.conditions)
        if (c.isTrigger) triggers_[static_cast<size_t>(c.parameter)] = false;
      // A trigger asking for the state already playing is used up, not kept for later.
      if (t.from < 0 && t.to == state_ && !t.toSelf) continue;
      // During a fade state_ remains the outgoing state and next_ runs on its own clock; Evaluate
      // swaps them when the fade ends.
      if (t.duration > 0) {
        transitioning_ = true;
        next_ = t.to;
        nextTime_ = 0;
        nextLastNorm_ = -1;
        fadeElapsed_ = 0;
        fadeDuration_ = t.duration;
      } else {
        // A switch without a fade leaves epoch_ alone, so the running Evaluate goes on and poses
        // the new state in the same tick.
        state_ = t.to;
        time_ = 0;
        lastNorm_ = -1;
      }
      return true;
    }
  }
  return false;
}

// In a cross-fade both states fire their events, the outgoing one first.
bool Animator::FireDue() {
  double n = Normalized(state_, time_);
  if (!FireEvents(state_, lastNorm_, n)) return false;
  // Keeping the highest time reached means a state whose time runs back does not fire the same
  // events again.
  lastNorm_ = std::max(lastNorm_, n);
  if (transitioning_) {
    double nn = Normalized(next_, nextTime_);
    if (!FireEvents(next_, nextLastNorm_, nn)) return false;
    nextLastNorm_ = std::max(nextLastNorm_, nn);
  }
  return true;
}

// Runs at every Evaluate, so a child created later is still picked up, with one warning until
// then. The transform found at binding becomes the base that poses build on.
void Animator::Bind() {
  for (size_t i = 0; i < targets_.size(); ++i) {
    Target& t = targets_[i];
    if (t.bound) continue;
    const std::string& path = controller_->targets()[i];
    GameObject* obj = nullptr;
    if (path.empty()) {
      obj = &gameObject();
    } else if (Transform* tr = transform().Find(path)) {
      obj = &tr->gameObject();
    }
    if (!obj) {
      if (!t.warned) Log::Warning("animator on '{}': no child '{}' for {}", gameObject().path(), path, controller_->source());
      t.warned = true;
      continue;
    }
    t.object = obj;
    t.bound = true;
    t.position = obj->transform().localPosition();
    t.scale = obj->transform().localScale();
    t.rotation = obj->transform().localRotation();
  }
}

// Takes the present transforms as the new base, including any pose already applied: base 10 with
// offset 5 becomes base 15, and the same pose then gives 20. Put the objects at their rest place
// first.
void Animator::Rebase() {
  for (Target& t : targets_)
    if (GameObject* o = t.object.get()) {
      t.position = o->transform().localPosition();
      t.scale = o->transform().localScale();
      t.rotation = o->transform().localRotation();
    }
}

void Animator::Sample(int state, double seconds, std::vector<Pose>& out) const {
  // Clears what the last sample left, so a property without a track in this state is not written.
  for (Pose& p : out) p = Pose{};
  const auto& s = controller_->states()[static_cast<size_t>(state)];
  double n = Normalized(state, seconds);
  // A loop keeps only the fraction, 2.25 becoming 0.25, while other states hold their last key at
  // 1.
  float t = static_cast<float>(s.loop && s.length > 0 ? n - std::floor(n) : std::min(n, 1.0));
  for (const auto& track : s.tracks) {
    Pose& p = out[static_cast<size_t>(track.target)];
    using P = AnimatorController::Property;
    switch (track.property) {
      case P::Scale: p.hasScale = true; p.scale = track.curve.Evaluate(t); break;
      case P::Position: p.hasPosition = true; p.position = track.curve.Evaluate(t); break;
      case P::Rotation: p.hasRotation = true; p.rotation = track.curve.Evaluate(t).x; break;
      case P::Alpha: p.hasAlpha = true; p.alpha = track.curve.Evaluate(t).x; break;
      // The sprite list runs parallel to the curve's keys. The pointer leads into the controller,
      // so it lasts only as long as that does.
      case P::Sprite: p.sprite = &track.sprites[track.curve.StepIndex(t)]; break;
      case P::Active: p.active = track.curve.keys()[track.curve.StepIndex(t)].value.x >= 0.5f ? 1 : 0; break;
    }
  }
}

bool Animator::ApplyPose() {
  Sample(state_, time_, pose_);
  if (transitioning_ && next_ >= 0) {
    Sample(next_, nextTime_, nextPose_);
    // Weight of the incoming state: 0.1 seconds into a 0.4 second fade gives 0.25.
    float w = fadeDuration_ > 0 ? static_cast<float>(std::min(1.0, fadeElapsed_ / fadeDuration_)) : 1;
    for (size_t i = 0; i < pose_.size(); ++i) {
      Pose& a = pose_[i];
      const Pose& b = nextPose_[i];
      // A property only one side drives takes that side's value.
      if (b.hasScale) a.scale = a.hasScale ? math::Lerp(a.scale, b.scale, w) : b.scale;
      if (b.hasPosition) a.position = a.hasPosition ? math::Lerp(a.position, b.position, w) : b.position;
      if (b.hasRotation) a.rotation = a.hasRotation ? math::Lerp(a.rotation, b.rotation, w) : b.rotation;
      if (b.hasAlpha) a.alpha = a.hasAlpha ? math::Lerp(a.alpha, b.alpha, w) : b.alpha;
      a.hasScale |= b.hasScale;
      a.hasPosition |= b.hasPosition;
      a.hasRotation |= b.hasRotation;
      a.hasAlpha |= b.hasAlpha;
      // Sprites and the active flag cannot be blended, so the incoming state's value wins from the
      // start of the fade.
      if (b.sprite) a.sprite = b.sprite;
      if (b.active >= 0) a.active = b.active;
    }
  }
  auto* sys = engine().FindService<AnimatorSystem>();
  // The animator's own writer comes first, then the system's default; with neither, the track is
  // skipped with one warning.
  const AlphaWriter& alpha = alphaWriter_ ? alphaWriter_ : sys ? sys->defaultAlphaWriter() : alphaWriter_;
  const SpriteWriter& sprite = spriteWriter_ ? spriteWriter_ : sys ? sys->defaultSpriteWriter() : spriteWriter_;
  unsigned epoch = epoch_;
  for (size_t i = 0; i < pose_.size(); ++i) {
    Target& t = targets_[i];
    GameObject* o = t.object.get();
    if (!o) continue;
    const Pose& p = pose_[i];
    Transform& tr = o->transform();
    // Scale multiplies the base while position and rotation add to it: a base scale of 0.8 with a
    // key of 1.5 gives 1.2.
    if (p.hasScale) tr.SetLocalScale({t.scale.x * p.scale.x, t.scale.y * p.scale.y, t.scale.z});
    if (p.hasPosition) tr.SetLocalPosition(t.position + Vec3{p.position.x, p.position.y, 0});
    if (p.hasRotation) tr.SetLocalRotation(t.rotation + p.rotation);
    if (p.hasAlpha) {
      if (alpha) {
        alpha(*o, p.alpha);
      } else if (!warnedAlpha_) {
        Log::Warning("animator on '{}': alpha tracks need an alpha writer", gameObject().path());
        warnedAlpha_ = true;
      }
    }
    // Written only when the track moves to another entry, so a sprite set from elsewhere stays
    // until then.
    if (p.sprite && p.sprite != t.sprite) {
      t.sprite = p.sprite;
      if (sprite) {
        sprite(*o, *p.sprite);
      } else if (!warnedSprite_) {
        Log::Warning("animator on '{}': sprite tracks need a sprite writer", gameObject().path());
        warnedSprite_ = true;
      }
    }
    if (!Alive(epoch)) return false;
  }
  // Switching objects on or off runs their lifecycle, so it comes last.
  for (size_t i = 0; i < pose_.size(); ++i) {
    Target& t = targets_[i];
    GameObject* o = t.object.get();
    int want = pose_[i].active;
    // Compared with the value last applied here, not with the object, so a switch made elsewhere
    // holds until the track changes.
    if (!o || want < 0 || want == t.active) continue;
    t.active = want;
    o->SetActive(want == 1);
    // Switching off the animator's own object or a parent ends the run here.
    if (!Alive(epoch)) return false;
  }
  return true;
}

void Animator::Evaluate(float dt) {
  if (!controller_ || state_ < 0) return;
  unsigned epoch = epoch_;
  Bind();
  const auto& states = controller_->states();
  double step = static_cast<double>(dt) * speed_;
  // The first tick after a reset or Play adds no time, so the starting pose is shown whatever dt
  // is.
  if (justEntered_) {
    justEntered_ = false;
  } else {
    time_ += step * states[static_cast<size_t>(state_)].speed;
    if (transitioning_) {
      nextTime_ += step * states[static_cast<size_t>(next_)].speed;
      // The fade follows the animator's speed but not the speeds of the two states.
      fadeElapsed_ += step;
    }
  }
  if (transitioning_ && fadeElapsed_ >= fadeDuration_ - kEps) {
    // The outgoing state's events are fired before the swap, since its clock is lost afterwards.
    // lastNorm_ then carries over, so the incoming state does not repeat its own.
    if (!FireDue()) return;
    state_ = next_;
    time_ = nextTime_;
    lastNorm_ = nextLastNorm_;
    transitioning_ = false;
    next_ = -1;
  }
  // Pose first, so a handler that hides the object at the end leaves it in its last pose.
  if (!ApplyPose() || !FireDue() || !Alive(epoch)) return;
  if (transitioning_) return;  // no new transition during a cross-fade
  // A new state is posed at its start and its events at 0 run now.
  if (TryTransition() && ApplyPose()) FireDue();
}

}  // namespace fz
