#pragma once
// The in-process message bus of the play screen. The registry (handlers per message kind and
// one first-in-first-out queue) is the running game's, kept in its GameStatics; the
// MessageBus component is its pump: once
// per frame, where the frame's waiting routines resume (after the updates and physics), it
// delivers queued messages in posting order until MAX_FRAME_TIME of real time has passed
// since the pass began, always at least one. The rest stay queued, in order, for the next
// frame. When the registered bus component is destroyed (its scene unloads) every
// subscription and every pending message is dropped; the registry stays initialized.
// Main thread only; nothing is locked.
#include <array>
#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Object.h"
#include "engine/core/SteadyTimeSource.h"
#include "game/core/Delegate.h"
#include "game/core/IMessage.h"
#include "game/core/MessageQueue.h"

namespace fz {

class Engine;
class TimeSource;

using MessageHandler = Delegate<IMessage&>;

class MessageBus : public Component {
 public:
  static constexpr const char* OBJ_NAME = "MessageBus";
  // Delivery budget of one frame, seconds of real time.
  const float MAX_FRAME_TIME = 0.016666668f;

  // Initializes the registry if needed, then subscribes. What components use.
  static void Register(MessageType type, MessageHandler messageHandler);
  // Appends to the kind's list; no duplicate check (twice subscribed, twice called).
  static void Subscribe(MessageType type, MessageHandler messageHandler);
  static void Unregister(MessageType type, MessageHandler messageHandler);
  // Removes the first equal handler; an emptied list stays. Nothing when absent.
  static void Unsubscribe(MessageType type, const MessageHandler& messageHandler);
  // Queues msg for the pump; never delivers by itself. What every sender uses.
  template <class T>
    requires std::derived_from<T, IMessage>
  static void Dispatch(const std::shared_ptr<T>& msg);
  // Delivers msg now, bypassing the queue and the budget.
  static void DispatchImmidiate(IMessage& msg);
  // Calls the kind's handlers in subscription order. Handlers added meanwhile wait for the
  // next message of the kind.
  static void SendMessage(IMessage& message);
  // The bus component, found or made at initialization (null once it is destroyed).
  static MessageBus* Instance();
  // The bus component of engine's game, found or made at initialization.
  static MessageBus* Instance(Engine& engine);
  static void Initialize();
  // Keeps the first bus component of the running game's loaded scenes (destroys the
  // others) or makes one.
  static void EnforceSingleton();

  static bool isInitialized();
  static size_t queuedCount();
  static size_t handlerCount(MessageType type);
  // Messages delivered (by SendMessage, queued or immediate) per kind since the last
  // ClearTraffic: what a scripted run counts.
  static std::unordered_map<MessageType, long long> traffic();
  static void ClearTraffic();
  // The real-time clock that new bus components read for their budget (null: steady).
  static void SetDefaultRealtimeSource(const TimeSource* source);

  // The real-time clock this pump reads; tests inject one that handlers advance.
  void SetRealtimeSource(const TimeSource* source) { realtime_ = source ? source : &steady_; }
  // One frame's delivery pass; the pump routine runs it once per frame.
  void DeliveryPass();
  double lastBreakTime() const { return lastBreakTime_; }
  // Messages delivered between two reads of the real-time clock (see DeliveryPass).
  int budgetStride() const { return stride_; }

  MessageBus();
  ~MessageBus() override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Registry;
  Routine C_ProcessMessages();
  static Registry& registry();
  static void ClearRegistry();
  static void DispatchNothing();
  // Delivers message times times, as that many queued posts of it, inside a delivery that
  // the caller counts in r.delivering.
  static void Send(Registry& r, IMessage& message, MessageType type, uint32_t times);
  // Delivers message times times to list's handlers: how many deliveries ran, fewer only
  // when a handler cleared the table.
  [[gnu::noinline]] static uint32_t Run(Registry& r, std::vector<MessageHandler>& list, IMessage& message, uint32_t times);
  // Ends a counted delivery: the last one lets go of what was kept meanwhile.
  static void EndDelivery(Registry& r);
  static void LetGoKept(Registry& r);
  // The pass's loop, from the first message or after a lone one (sinceRead 1): delivers
  // while the budget lasts and reads the clock once per stride.
  void Drain(Registry& r, unsigned busesGone, int sinceRead);
  // Learns what one message costs from the last stretch between two clock reads.
  void LearnCost(double seconds, int messages);
  double Now() const { return realtime_->Seconds(); }

  SteadyTimeSource steady_;
  const TimeSource* realtime_ = &steady_;
  double lastBreakTime_ = 0;
  int stride_ = 1;
  RoutineHandle pump_;
  bool started_ = false;
  bool duplicate_ = false;  // removed by EnforceSingleton: leaves the registry alone
};

// The running game's registry: handler lists in an array by message kind (the kinds
// outside it in a map), the queue, and what was delivered by kind.
struct MessageBus::Registry {
  static constexpr int kKinds = 64;
  using List = std::vector<MessageHandler>;
  static bool InArray(MessageType type) { return static_cast<unsigned>(type) < static_cast<unsigned>(kKinds); }
  Registry() : normalMSGs(delivering) {}
  List* Find(MessageType type);
  List& Make(MessageType type);
  void CountTraffic(MessageType type, long long n) {
    if (InArray(type)) trafficByKind[static_cast<size_t>(type)] += n;
    else otherTraffic[type] += n;
  }

  std::array<List, kKinds> byKind;
  std::unordered_map<MessageType, List> otherKinds;
  // Deliveries in progress (a handler may deliver). While above 0, handlers removed and
  // messages the queue lets go are kept, so whatever runs outlives its own call.
  int delivering = 0;
  MessageQueue normalMSGs;
  bool isInitialized = false;
  Handle<MessageBus> instance;
  const TimeSource* defaultRealtime = nullptr;
  unsigned clearCount = 0;  // bumped by every clear, so a delivery in progress can stop
  unsigned busesGone = 0;   // bumped by every bus component's end, so a pass can stop
  std::vector<MessageHandler> retired;  // removed while delivering; let go when it ends
  std::array<long long, kKinds> trafficByKind{};
  std::unordered_map<MessageType, long long> otherTraffic;
};

inline MessageBus::Registry& MessageBus::registry() { return GameStatics::Of<Registry>(); }

inline void MessageBus::EndDelivery(Registry& r) {
  if (--r.delivering == 0 && (!r.retired.empty() || r.normalMSGs.holdsKept())) LetGoKept(r);
}

template <class T>
  requires std::derived_from<T, IMessage>
void MessageBus::Dispatch(const std::shared_ptr<T>& msg) {
  if (!msg) return DispatchNothing();
  Registry& r = registry();
  if (!r.isInitialized) Initialize();
  r.normalMSGs.Enqueue(msg);
}

}  // namespace fz
