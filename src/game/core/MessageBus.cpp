#include "game/core/MessageBus.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fz {

namespace {
constexpr size_t kHandlerRoom = 10;
constexpr size_t kQueueRoom = 25;
// Between two reads of the real-time clock the pump delivers as many messages as it
// expects to take a sixty-fourth of the budget, up to kMostPerRead: a read costs as much
// as dozens of cheap handlers, and slow handlers still get a read before each message.
constexpr int kMostPerRead = 64;
constexpr double kShareBetweenReads = 1.0 / 64;

}  // namespace

MessageBus::Registry::List* MessageBus::Registry::Find(MessageType type) {
  if (InArray(type)) return &byKind[static_cast<size_t>(type)];
  auto it = otherKinds.find(type);
  return it == otherKinds.end() ? nullptr : &it->second;
}

MessageBus::Registry::List& MessageBus::Registry::Make(MessageType type) {
  List& list = InArray(type) ? byKind[static_cast<size_t>(type)] : otherKinds[type];
  if (list.capacity() == 0) list.reserve(kHandlerRoom);
  return list;
}


MessageBus::MessageBus() {
  if (const TimeSource* source = registry().defaultRealtime) realtime_ = source;
}

void MessageBus::Register(MessageType type, MessageHandler messageHandler) {
  if (!registry().isInitialized) Initialize();
  Subscribe(type, std::move(messageHandler));
}

void MessageBus::Subscribe(MessageType type, MessageHandler messageHandler) {
  registry().Make(type).push_back(std::move(messageHandler));
}

void MessageBus::Unregister(MessageType type, MessageHandler messageHandler) {
  if (!registry().isInitialized) Initialize();
  Unsubscribe(type, messageHandler);
}

void MessageBus::Unsubscribe(MessageType type, const MessageHandler& messageHandler) {
  Registry& r = registry();
  Registry::List* list = r.Find(type);
  if (!list) return;
  auto found = std::find(list->begin(), list->end(), messageHandler);
  if (found == list->end()) return;
  // One that is running now must outlive its own call.
  if (r.delivering > 0) r.retired.push_back(std::move(*found));
  list->erase(found);
}

void MessageBus::DispatchNothing() {
  if (!registry().isInitialized) Initialize();
  Log::Warning("MessageBus: an empty message was posted and is ignored");
}

void MessageBus::DispatchImmidiate(IMessage& msg) { SendMessage(msg); }

[[gnu::always_inline]] inline void MessageBus::Send(Registry& r, IMessage& message, uint32_t times) {
  const unsigned generation = r.clearCount;
  const MessageType type = message.MsgType();
  Registry::List* list = r.Find(type);
  ++r.delivering;
  for (uint32_t k = 0; k < times && generation == r.clearCount; ++k) {
    if (Registry::InArray(type)) ++r.trafficByKind[static_cast<size_t>(type)];
    else ++r.otherTraffic[type];
    if (!list && !(list = r.Find(type))) continue;
    // Counted anew for each delivery: one subscribed meanwhile hears the next.
    const size_t count = list->size();
    for (size_t i = 0; i < count; ++i) {
      // A handler may unload the scene (clearing the table) or change this list. The list
      // may grow while a handler runs; the delegate reads nothing of itself after the call
      // begins, and a removed one is kept in retired until the delivery ends.
      if (generation != r.clearCount || i >= list->size()) break;
      (*list)[i](message);
    }
  }
  if (--r.delivering == 0 && !r.retired.empty()) r.retired.clear();
}

void MessageBus::SendMessage(IMessage& message) { Send(registry(), message, 1); }

MessageBus* MessageBus::Instance() {
  if (!registry().isInitialized) Initialize();
  return registry().instance.get();
}

MessageBus* MessageBus::Instance(Engine& engine) {
  Registry& r = engine.statics().Get<Registry>();
  if (!r.isInitialized) Initialize();
  return r.instance.get();
}

void MessageBus::Initialize() {
  EnforceSingleton();
  Registry& r = registry();
  for (auto& list : r.byKind) list = {};
  r.otherKinds = {};
  r.normalMSGs = MessageQueue(kQueueRoom);
  r.isInitialized = true;
}

void MessageBus::EnforceSingleton() {
  Engine* engine = GameStatics::Current().engine();
  Registry& r = registry();
  if (!engine) {
    if (!r.instance) Log::Warning("MessageBus: no engine runs yet; messages wait until a bus component runs");
    return;
  }
  auto buses = engine->FindObjectsOfType<MessageBus>();
  for (size_t i = 1; i < buses.size(); ++i) {
    buses[i]->duplicate_ = true;
    engine->Destroy(buses[i]);
  }
  if (!buses.empty()) {
    r.instance = buses.front();
    return;
  }
  GameObject* obj = engine->CreateGameObject(OBJ_NAME);
  r.instance = obj->AddComponent<MessageBus>();
}

bool MessageBus::isInitialized() { return registry().isInitialized; }

size_t MessageBus::queuedCount() { return registry().normalMSGs.size(); }

size_t MessageBus::handlerCount(MessageType type) {
  Registry::List* list = registry().Find(type);
  return list ? list->size() : 0;
}

void MessageBus::SetDefaultRealtimeSource(const TimeSource* source) { registry().defaultRealtime = source; }

std::unordered_map<MessageType, long long> MessageBus::traffic() {
  Registry& r = registry();
  std::unordered_map<MessageType, long long> out = r.otherTraffic;
  for (int i = 0; i < Registry::kKinds; ++i)
    if (r.trafficByKind[static_cast<size_t>(i)] > 0) out[static_cast<MessageType>(i)] = r.trafficByKind[static_cast<size_t>(i)];
  return out;
}

void MessageBus::ClearTraffic() {
  Registry& r = registry();
  r.trafficByKind.fill(0);
  r.otherTraffic.clear();
}

void MessageBus::ClearRegistry() {
  Registry& r = registry();
  for (auto& list : r.byKind) {
    if (r.delivering > 0) std::move(list.begin(), list.end(), std::back_inserter(r.retired));
    list.clear();
  }
  for (auto& [type, list] : r.otherKinds)
    if (r.delivering > 0) std::move(list.begin(), list.end(), std::back_inserter(r.retired));
  if (r.delivering > 0) {
    // The running delivery still reads its list: keep the map's nodes until it ends.
    for (auto& [type, list] : r.otherKinds) list.clear();
  } else {
    r.otherKinds.clear();
  }
  r.normalMSGs.Clear();
  ++r.clearCount;
}

void MessageBus::Awake() {
  Registry& r = engine().statics().Get<Registry>();
  if (!r.instance) r.instance = this;
}

void MessageBus::OnEnable() {
  // The pump ends when the object is deactivated; it comes back with the object.
  if (started_ && !pump_.running()) pump_ = StartRoutine(C_ProcessMessages());
}

void MessageBus::Start() {
  started_ = true;
  pump_ = StartRoutine(C_ProcessMessages());
}

MessageBus::~MessageBus() {
  if (destroyedFlag_) *destroyedFlag_ = true;
}

void MessageBus::OnDestroy() {
  if (destroyedFlag_) *destroyedFlag_ = true;
  Registry& r = registry();
  if (r.instance == this) r.instance.reset();
  if (!duplicate_) ClearRegistry();
}

Routine MessageBus::C_ProcessMessages() {
  co_await NextFrame{};
  while (true) {
    DeliveryPass();
    co_await NextFrame{};
  }
}

// The budget test before the first message always passes, so it is skipped; a lone queued
// message is delivered without reading the clock at all (the pass's start is read after
// it, should its handlers post more). Between reads the pump delivers stride_ messages,
// learned from what messages cost so far in this pass and earlier ones.
void MessageBus::DeliveryPass() {
  Registry& r = registry();
  MessageQueue& queue = r.normalMSGs;
  if (queue.empty()) return;
  bool destroyed = false;  // set by our own destruction, should a handler cause it
  bool* outerFlag = destroyedFlag_;
  destroyedFlag_ = &destroyed;
  queue.Hold();  // each message outlives its handlers, whatever they post or clear
  bool started = queue.size() > 1;
  double lastRead = 0;
  if (started) lastBreakTime_ = lastRead = realtime_->Seconds();
  int sinceRead = 0;
  for (bool first = true; !queue.empty(); first = false) {
    if (!first) {
      if (!started) {
        started = true;
        lastBreakTime_ = lastRead = realtime_->Seconds();
        sinceRead = 0;
      } else if (sinceRead >= stride_) {
        double now = realtime_->Seconds();
        if (now - lastBreakTime_ >= MAX_FRAME_TIME) break;
        LearnCost(now - lastRead, sinceRead);
        lastRead = now;
        sinceRead = 0;
      }
    }
    // The same object posted n times in a row goes as n deliveries in one go, up to the
    // next clock read.
    IMessage* msg = queue.Front();
    uint32_t take = std::min(queue.FrontCount(), static_cast<uint32_t>(started ? stride_ - sinceRead : 1));
    queue.PopFront(take);
    Send(r, *msg, take);
    if (destroyed) break;  // a handler unloaded our scene
    sinceRead += static_cast<int>(take);
  }
  queue.Release();
  if (!destroyed) destroyedFlag_ = outerFlag;
}

void MessageBus::LearnCost(double seconds, int messages) {
  double each = messages > 0 ? seconds / messages : 0;
  double quiet = MAX_FRAME_TIME * kShareBetweenReads;
  stride_ = each <= 0 ? kMostPerRead : static_cast<int>(std::clamp(quiet / each, 1.0, static_cast<double>(kMostPerRead)));
}

}  // namespace fz
