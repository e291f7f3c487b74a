#pragma once
// The frame loop and owner of every game object. One Engine per run; what the game keeps
// for the process lives in its GameStatics, made with it and destroyed after its objects.
// Frame order: frame-start hooks (main-thread queue, scene loads), input hooks, Start of
// new components, fixed steps (FixedUpdate, scene systems such as physics, fixed-step
// routines) as many as the accumulated game time needs, Update, routines, LateUpdate,
// late hooks (tweens, animators), render hooks, then the deferred destroys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/routine/RoutineScheduler.h"

namespace fz {

enum class FramePhase { FrameStart, Input, AfterUpdate, Late, Render, EndOfFrame };

// A long-lived engine-wide service (input, tweens, sound, renderer), found by type.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // After the components heard of it (sound pauses its channels here).
  virtual void OnApplicationPause(bool /*paused*/) {}
};

class Engine {
 public:
  explicit Engine(TimeSource& clock, uint64_t seed = 20261223);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  // The running game's process-wide state (see GameStatics).
  GameStatics& statics() { return statics_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return routines_; }

  // Runs one frame, its length read from the clock. While the application is paused a frame
  // only draws: game time, fixed steps, updates, routines, tweens and animators stand still.
  void Tick();
  // Advances the clock (which must be the manual one) by dt and runs a frame.
  void Step(double dt);

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject* CreateGameObjectIn(Scene* scene, std::string name, Transform* parent);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Deferred to the end of the frame (or delay seconds of game time); takes the children.
  void Destroy(GameObject* obj, double delay = 0);
  void Destroy(Component* c);
  // Moves a root object (or the root of a child) into the survivors' scene.
  void DontDestroyOnLoad(GameObject* obj);

  // Awake and OnEnable of components added inside the scope wait until it closes, so a
  // builder can wire a whole tree first, as a scene file would be loaded.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
    ~BuildScope() { if (--e_.buildDepth_ == 0) e_.FlushAwake(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
   private:
    Engine& e_;
  };

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& [h, t] : OfType<T>().items)
      if (Component* c = h.get(); c && !c->destroyed_ && (includeInactive || c->isActiveAndEnabled()))
        out.push_back(t);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& [h, t] : OfType<T>().items)
      if (Component* c = h.get(); c && !c->destroyed_ && (includeInactive || c->isActiveAndEnabled())) return t;
    return nullptr;
  }
  // The first active object with this name, or the path "a/b/c" ending in it.
  GameObject* Find(const std::string& nameOrPath) const;
  std::vector<GameObject*> RootsOf(const Scene* scene) const;
  const std::vector<GameObject*>& objects() const { return objects_; }
  // How many components were ever added: a search that found nothing stays empty until it
  // moves.
  uint64_t componentsAdded() const { return componentsAdded_; }
  // Components queued for their first Start: only those that could start now.
  size_t pendingStartCount() const { return pendingStart_.size(); }

  // Tells every component (OnApplicationPause), then every service.
  void ApplicationPause(bool paused);
  bool applicationPaused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Quit handlers, then every scene torn down. Safe to call twice.
  void Shutdown();

  int AddHook(FramePhase phase, std::function<void()> fn);
  void RemoveHook(int id);

  template <class T>
  T& AddService(std::unique_ptr<T> s) {
    T* raw = s.get();
    services_[std::type_index(typeid(T))] = std::move(s);
    return *raw;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The service of type T, made from Engine& on first use.
  template <class T>
  T& Service() {
    if (T* t = FindService<T>()) return *t;
    return AddService<T>(std::make_unique<T>(*this));
  }

  // Engine side, called by GameObject and Component.
  void RegisterComponent(Component* c);
  void OnActivationChanged(GameObject& obj, bool nowActive);
  void OnComponentEnabledChanged(Component& c);
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void MoveToScene(GameObject& obj, Scene* scene);

 private:
  void RunHooks(FramePhase phase);
  void RunStarts();
  void QueueStart(Component& c);
  void FixedSteps();
  void EndOfFrame();
  void FlushAwake();
  void Wake(Component& c);
  void CallDisable(Component& c);
  void Unregister(GameObject& obj);
  void CompactComponents();
  // The frame loops walk only the components that may have the operation: every component
  // starts in all three lists and leaves one as soon as its base version runs once. Beside
  // each list, a byte per entry says whether its OnEnable ran (most components sit on
  // inactive popups and pools), so the loops skip those without touching them.
  enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
  template <Phase P> void RunPhase();
  void LeavePhases(Component& c);
  void SetEnableCalled(Component& c, bool called);
  // Every component of type T, in creation order, each cast once: screens and the bot ask
  // for the same types every frame. Components made since the last look are found from the
  // end of the list (creation order, newest last); gone ones drop out by their handles.
  template <class T>
  struct TypeCache {
    uint64_t added = 0, removed = 0;  // the engine's counts when last brought up to date
    uint64_t lastSeq = 0;             // the newest component looked at
    std::vector<std::pair<Handle<Component>, T*>> items;
  };
  template <class T>
  const TypeCache<T>& OfType() const {
    // The cache is no part of the engine's visible state, so const searches may fill it.
    auto& cache = const_cast<GameStatics&>(statics_).Get<TypeCache<T>>();
    if (cache.removed != componentsRemoved_) {
      std::erase_if(cache.items, [](const auto& item) { return !item.first; });
      cache.removed = componentsRemoved_;
    }
    if (cache.added != componentsAdded_) {
      size_t from = components_.size();
      while (from > 0 && (!components_[from - 1] || components_[from - 1]->seq_ > cache.lastSeq)) --from;
      for (size_t i = from; i < components_.size(); ++i)
        if (Component* c = components_[i])
          if (auto* t = dynamic_cast<T*>(c)) cache.items.emplace_back(c, t);
      cache.added = componentsAdded_;
      cache.lastSeq = componentsAdded_;
    }
    return cache;
  }

  GameStatics statics_{this};  // first, so it outlives every object and service
  TimeSource& clock_;
  double lastClock_;
  Time time_;
  Random random_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<GameObject*> objects_;            // owned: deleted by DestroyNow
  std::vector<Component*> components_;          // creation order; null where removed
  std::vector<Component*> phases_[kPhaseCount];  // the same order; null where left
  std::vector<uint8_t> phaseLive_[kPhaseCount];
  bool phasesDirty_ = false;
  uint64_t componentsAdded_ = 0;
  uint64_t componentsRemoved_ = 0;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Component>> pendingAwake_;
  std::vector<Handle<GameObject>> pendingDestroy_;
  std::vector<Handle<Component>> pendingComponentDestroy_;
  std::vector<std::pair<double, Handle<GameObject>>> timedDestroy_;
  struct Hook { int id; FramePhase phase; std::function<void()> fn; };
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  int buildDepth_ = 0;
  bool componentsDirty_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

// Convenience for component code: engine of the object.
inline void Destroy(GameObject* obj, double delay = 0) { if (obj) obj->engine().Destroy(obj, delay); }

}  // namespace fz
