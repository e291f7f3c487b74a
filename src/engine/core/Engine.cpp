/*
 * Drives the game frame by frame and owns its objects. Tick reads the clock, then runs hooks,
 * scene loading, starts, fixed steps, updates, routines and late updates in a fixed order, and
 * carries out destroys at the end. During a frame, components_ only grows or has slots set to
 * null, so the loops can go by index while behaviours create and destroy; CompactComponents closes
 * the gaps afterwards. Callbacks may destroy what is being worked on, which is why queues hold
 * handles and flags are set before the calls they guard.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {

namespace {
// Lets a step or timed destroy run when rounding leaves the time just short: with a step of 0.02,
// an accumulator of 0.01999995 still counts as full.
constexpr double kStepSlack = 1e-7;

// Parents come before their children; DestroyNow relies on this order.
void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
  out.push_back(obj);
  for (Transform* c : obj->transform().children()) CollectSubtree(&c->gameObject(), out);
}
}  // namespace

// The clock is read here so that the first Tick measures from construction, not from the clock's
// own zero.
Engine::Engine(TimeSource& clock, uint64_t seed)
    : clock_(clock), lastClock_(clock.Seconds()), random_(seed),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
  Shutdown();
  // Services go while the hooks and the rest of the engine still exist, as their destructors may
  // call back, for example to RemoveHook.
  services_.clear();
  // Anything services made on their way out.
  scenes_->UnloadAll();
  for (auto* o : std::vector<GameObject*>(objects_)) DestroyNow(o);
  routines_.StopAll();
  scenes_.reset();
}

void Engine::Step(double dt) {
  auto* manual = dynamic_cast<ManualTimeSource*>(&clock_);
  assert(manual && "Step needs a ManualTimeSource");
  if (manual) manual->Advance(dt);
  Tick();
}

void Engine::Tick() {
  double now = clock_.Seconds();
  // A clock that went backwards counts as no time passed.
  double raw = std::max(0.0, now - lastClock_);
  lastClock_ = now;
  if (paused_) {
    // Real time goes on; the game's clocks do not, so nothing catches up on resume.
    time_.realtime_ += raw;
    time_.unscaledDeltaTime_ = 0;
    time_.deltaTime_ = 0;
    RunHooks(FramePhase::Render);
    return;
  }
  // Limits what a long stall feeds to the game. With a maximum of 0.1 and a time scale of 0.5, a 2
  // s stall advances realtime_ by 2, unscaled time by 0.1 and game time by 0.05.
  double unscaled = std::min(raw, static_cast<double>(time_.maximumDeltaTime_));
  ++time_.frameCount_;
  time_.realtime_ += raw;
  time_.unscaledDeltaTime_ = static_cast<float>(unscaled);
  time_.unscaledTime_ += unscaled;
  double scaled = unscaled * time_.timeScale_;
  time_.deltaTime_ = static_cast<float>(scaled);
  time_.time_ += scaled;
  routines_.SetClock(time_.time_, time_.realtime_, time_.frameCount_);

  RunHooks(FramePhase::FrameStart);
  scenes_->Advance();
  RunHooks(FramePhase::Input);
  // Before the fixed steps, so that Start comes ahead of a component's first FixedUpdate; the
  // second call catches components made during those steps, ahead of Update.
  RunStarts();
  time_.accumulator_ += scaled;
  FixedSteps();
  RunStarts();

  // The count is taken once, so components added during the loop get their first Update next
  // frame. The vector may grow and move meanwhile, hence the index.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->noUpdate_ && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
  RunHooks(FramePhase::AfterUpdate);
  routines_.SetClock(time_.time_, time_.realtime_, time_.frameCount_);
  routines_.RunFrame();
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->noLateUpdate_ && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  RunHooks(FramePhase::Late);
  RunHooks(FramePhase::Render);
  RunHooks(FramePhase::EndOfFrame);
  EndOfFrame();
}

void Engine::FixedSteps() {
  double step = static_cast<double>(time_.fixedDeltaTime_);
  // A step of zero or less would keep the loop below from ending.
  if (step <= 0) return;
  // Whole steps are taken and the rest is carried over: 0.05 in the accumulator at a step of 0.02
  // runs twice and leaves 0.01. Within a step, components come first, then the scene's systems,
  // then the survivors', then routines.
  while (time_.accumulator_ + kStepSlack >= step) {
    time_.accumulator_ -= step;
    time_.fixedTime_ += step;
    time_.inFixedStep_ = true;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && !c->noFixedUpdate_ && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    if (Scene* s = scenes_->activeScene()) s->FixedStepSystems(time_.fixedDeltaTime_);
    scenes_->survivors().FixedStepSystems(time_.fixedDeltaTime_);
    routines_.CountFixedStep();
    routines_.RunFixed();
    time_.inFixedStep_ = false;
  }
}

// startQueued_ keeps a component from being listed twice, as both RegisterComponent and Wake call
// this.
void Engine::QueueStart(Component& c) {
  if (c.started_ || c.destroyed_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStart_.emplace_back(&c);
}

// Only what can start stays queued: a component on an inactive object (a pooled prize) or
// a disabled one leaves the list and comes back when it is woken or enabled, so the list
// scanned every frame does not grow with everything ever made.
void Engine::RunStarts() {
  // Components queued by a Start lie beyond this count and wait for the next call.
  size_t n = pendingStart_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;
    // Set before the call, so Start is not entered twice.
    c->started_ = true;
    c->Start();
  }
  std::erase_if(pendingStart_, [](const Handle<Component>& h) {
    Component* c = h.get();
    if (!c || c->destroyed_ || c->started_) return true;
    // Ready but not yet started, so it was queued or became ready during the loop above: it stays.
    // An inactive one leaves with its flag cleared, or QueueStart would refuse it later.
    if (c->isActiveAndEnabled()) return false;
    c->startQueued_ = false;
    return true;
  });
}

void Engine::EndOfFrame() {
  if (!timedDestroy_.empty()) {
    // Due entries go through Destroy, whose flag drops a repeated request. Times are game time: a
    // delay of 2 asked for at 10 falls due at 12, and later in real time under slow motion.
    for (auto& [at, h] : timedDestroy_)
      if (at <= time_.time_ + kStepSlack && h) Destroy(h.get());
    std::erase_if(timedDestroy_, [&](const auto& p) { return !p.second || p.first <= time_.time_ + kStepSlack; });
  }
  // Destroy handlers may ask for more destroys: loop until none are left.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The queue is moved out first, so that requests made by handlers land in a fresh one. Handles
    // of objects already deleted along with a parent come back null.
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& h : objs)
      if (GameObject* o = h.get()) DestroyNow(o);
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& h : comps)
      if (Component* c = h.get()) DestroyComponentNow(c);
  }
  CompactComponents();
}

// Shifts entries and renumbers them, so it must not run while a loop goes over components_ by
// index.
void Engine::CompactComponents() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  componentsDirty_ = false;
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
  Scene* scene = parent ? parent->gameObject().scene() : scenes_->activeScene();
  return CreateGameObjectIn(scene, std::move(name), parent);
}

// The engine owns the new object through objects_ and deletes it in DestroyNow; callers get a
// plain pointer.
GameObject* Engine::CreateGameObjectIn(Scene* scene, std::string name, Transform* parent) {
  auto* obj = new GameObject(*this, scene, std::move(name));
  obj->registryIndex_ = objects_.size();
  objects_.push_back(obj);
  if (parent) obj->transform().SetParent(parent, false);
  return obj;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  // Holds back Awake while the prefab is built, so an Awake can find components that were added
  // after its own.
  BuildScope scope(*this);
  GameObject* obj = CreateGameObject(prefab.name, parent);
  if (prefab.build) prefab.build(*obj);
  return obj;
}

void Engine::Destroy(GameObject* obj, double delay) {
  if (!obj) return;
  if (delay > 0) {
    timedDestroy_.emplace_back(time_.time_ + delay, obj);
    return;
  }
  // Repeated requests are dropped. The object stays usable until the end of the frame, though Find
  // already passes over it.
  if (obj->destroyRequested_) return;
  obj->destroyRequested_ = true;
  pendingDestroy_.emplace_back(obj);
}

void Engine::Destroy(Component* c) {
  if (c && !c->destroyed_) pendingComponentDestroy_.emplace_back(c);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // The whole tree moves, starting at its root, so parent and child do not end up in different
  // scenes.
  Transform* root = &obj->transform();
  while (root->parent()) root = root->parent();
  MoveToScene(root->gameObject(), &scenes_->survivors());
}

void Engine::MoveToScene(GameObject& obj, Scene* scene) {
  obj.scene_ = scene;
  for (Transform* c : obj.transform().children()) MoveToScene(c->gameObject(), scene);
}

// Returns the first active match in objects_ order, which Unregister can change, so equal names
// have no dependable winner.
GameObject* Engine::Find(const std::string& nameOrPath) const {
  bool isPath = nameOrPath.find('/') != std::string::npos;
  for (GameObject* o : objects_) {
    if (!o->activeInHierarchy() || o->destroyRequested_) continue;
    if (!isPath) {
      if (o->name() == nameOrPath) return o;
      continue;
    }
    std::string p = o->path();
    // A path may leave out leading parents but has to match whole names: "B/C" finds "A/B/C" but
    // not "A/XB/C", where the character before the match is not a slash.
    if (p == nameOrPath || (p.size() > nameOrPath.size() &&
                            p.compare(p.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
                            p[p.size() - nameOrPath.size() - 1] == '/'))
      return o;
  }
  return nullptr;
}

std::vector<GameObject*> Engine::RootsOf(const Scene* scene) const {
  std::vector<GameObject*> out;
  for (GameObject* o : objects_)
    if (o->scene_ == scene && !o->transform().parent()) out.push_back(o);
  return out;
}

void Engine::RegisterComponent(Component* c) {
  c->registryIndex_ = components_.size();
  components_.push_back(c);
  QueueStart(*c);
  // In a build, Awake waits for FlushAwake. Outside one, a component on an inactive object is
  // woken later by OnActivationChanged.
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(c);
  } else if (c->gameObject().activeInHierarchy()) {
    Wake(*c);
  }
}

void Engine::FlushAwake() {
  // The size is read on each pass, so entries added by an Awake are reached too.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i].get();
    if (c && !c->destroyed_ && c->gameObject().activeInHierarchy()) Wake(*c);
  }
  pendingAwake_.clear();
}

// Runs Awake once, then OnEnable if it is due, then queues Start. Awake or OnEnable may destroy or
// disable the component, so the handle and the conditions are checked again after each call.
void Engine::Wake(Component& c) {
  Handle<Component> h(&c);
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (h && c.enabled_ && !c.enableCalled_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
  if (h) QueueStart(c);
}

void Engine::CallDisable(Component& c) {
  // OnDisable is owed only after an OnEnable; clearing the flag keeps the two paired.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
}

void Engine::OnActivationChanged(GameObject& obj, bool nowActive) {
  // Handles, as a call may destroy the others; on the stack for the usual few components
  // (pooled prizes and effects come and go all through a grab).
  constexpr size_t kRoom = 12;
  Handle<Component> room[kRoom];
  std::vector<Handle<Component>> more;
  size_t count = obj.components_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i < kRoom) room[i] = obj.components_[i].get();
    else more.emplace_back(obj.components_[i].get());
  }
  for (size_t i = 0; i < count; ++i) {
    Component* c = (i < kRoom ? room[i] : more[i - kRoom]).get();
    if (!c || c->destroyed_) continue;
    if (nowActive) {
      if (buildDepth_ > 0 && !c->awoken_) continue;  // the build scope wakes it
      Wake(*c);
    } else {
      CallDisable(*c);
      // Deactivating the object ends its routines; disabling just the component, in
      // OnComponentEnabledChanged, does not.
      routines_.StopAllFor(c);
    }
  }
}

void Engine::OnComponentEnabledChanged(Component& c) {
  // A component not yet awake gets its OnEnable from Wake instead.
  if (!c.awoken_ || c.destroyed_ || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_) {
    if (!c.enableCalled_) {
      c.enableCalled_ = true;
      c.OnEnable();
    }
    QueueStart(c);
  } else {
    CallDisable(c);
  }
}

// Runs OnDisable over the whole subtree before the first OnDestroy, and deletes nothing until both
// are done, so handlers can still reach the other objects being destroyed.
void Engine::DestroyNow(GameObject* obj) {
  std::vector<GameObject*> all;
  CollectSubtree(obj, all);
  for (GameObject* o : all)
    for (auto& c : o->components_) CallDisable(*c);
  for (GameObject* o : all)
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      // Set before the handlers, so a Destroy on this component from its own OnDestroy is ignored.
      c->destroyed_ = true;
      routines_.StopAllFor(c.get());
      if (c->awoken_) c->OnDestroy();
    }
  // Only the top of the subtree has a parent that lives on and must forget it.
  if (Transform* p = obj->transform().parent()) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &obj->transform()), sib.end());
    obj->transform().parent_ = nullptr;
  }
  // Backwards through the list, so children are deleted before their parents. Unregister comes
  // first because it reads the object's components.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Unregister(**it);
    delete *it;
  }
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  CallDisable(*c);
  c->destroyed_ = true;
  routines_.StopAllFor(c);
  if (c->awoken_) c->OnDestroy();
  // The slot is emptied, not erased, so that indexes held by other components and running loops
  // stay right.
  components_[c->registryIndex_] = nullptr;
  componentsDirty_ = true;
  auto& list = c->gameObject().components_;
  // This deletes the component, so c must not be used afterwards.
  std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::Unregister(GameObject& obj) {
  for (auto& c : obj.components_) {
    components_[c->registryIndex_] = nullptr;
    componentsDirty_ = true;
  }
  size_t i = obj.registryIndex_;
  // The last object fills the gap: removing B from A, B, C leaves A, C, with C now at index 1. It
  // also works when the object is itself the last.
  objects_[i] = objects_.back();
  objects_[i]->registryIndex_ = i;
  objects_.pop_back();
}

void Engine::ApplicationPause(bool paused) {
  // Set before the callbacks; Tick then stops game time and runs just the Render hooks.
  paused_ = paused;
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  for (auto& [type, service] : services_) service->OnApplicationPause(paused);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // The destructor calls this as well, so the flag lets an earlier explicit call stand.
  // OnApplicationQuit runs while the scenes are still loaded.
  shutDown_ = true;
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
  scenes_->UnloadAll();
  routines_.StopAll();
  CompactComponents();
}

int Engine::AddHook(FramePhase phase, std::function<void()> fn) {
  hooks_.push_back({nextHook_, phase, std::move(fn)});
  return nextHook_++;
}

// Only empties the function; RunHooks erases the entry after its loop, so a hook can remove itself
// or another while hooks run.
void Engine::RemoveHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      // Copied because an added hook may move the vector, and RemoveHook may empty the stored
      // function while it runs. A hook added for the same phase still runs in this pass.
      auto fn = hooks_[i].fn;  // a hook may add hooks
      fn();
    }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

}  // namespace fz
