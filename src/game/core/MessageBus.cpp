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

[[gnu::always_inline]] inline void MessageBus::Send(Registry& r, IMessage& message, MessageType type, uint32_t times) {
  Registry::List* list = r.Find(type);
  uint32_t done = times;  // nobody listens: dropped, still counted as delivered
  if (!list || list->empty()) {
  } else if (times == 1 && list->size() == 1) {
    (*list)[0](message);  // the usual case, with nothing after the call to guard
  } else {
    done = Run(r, *list, message, times);
  }
  r.CountTraffic(type, done);
}

uint32_t MessageBus::Run(Registry& r, Registry::List& list, IMessage& message, uint32_t times) {
  const unsigned generation = r.clearCount;
  for (uint32_t k = 0; k < times; ++k) {
    // Counted anew for each delivery: one subscribed meanwhile hears the next.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
      list[i](message);
      // A handler may unload the scene (clearing the table) or change this list. The list
      // may grow while a handler runs; the delegate reads nothing of itself after the call
      // begins, and a removed one is kept in retired until the delivery ends.
      if (generation != r.clearCount) return k + 1;
      count = std::min(count, list.size());
    }
  }
  return times;
}

void MessageBus::LetGoKept(Registry& r) {
  r.retired.clear();
  r.normalMSGs.DropKept();
}

void MessageBus::SendMessage(IMessage& message) {
  Registry& r = registry();
  ++r.delivering;
  Send(r, message, message.MsgType(), 1);
  EndDelivery(r);
}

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
  r.normalMSGs.Reset(kQueueRoom);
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

MessageBus::~MessageBus() = default;

void MessageBus::OnDestroy() {
  Registry& r = registry();
  ++r.busesGone;  // a pass that a handler of ours ran stops without touching us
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

// The budget test before the first message always passes, so it is skipped. Between two
// reads of the clock the pump delivers stride_ messages, learned from what messages cost
// in this pass and earlier ones; a queue that one stride covers goes without reading the
// clock at all (the pass's start is read once a stride is used up, should its handlers
// post more). So while messages stay cheap, a pass reads the clock once per stride; once
// they are slow, the stride is 1 and the clock is read before every message.
void MessageBus::DeliveryPass() {
  Registry& r = registry();
  MessageQueue& queue = r.normalMSGs;
  if (queue.empty()) return;
  const unsigned busesGone = r.busesGone;  // a handler may unload our scene
  ++r.delivering;  // each message outlives its handlers, whatever they post or clear
  if (queue.Lone()) {
    // The usual frame: one message and no clock.
    MessageType kind;
    IMessage* msg = queue.PopLone(kind);
    Send(r, *msg, kind, 1);
    if (busesGone == r.busesGone && !queue.empty()) Drain(r, busesGone, 1);
  } else {
    Drain(r, busesGone, 0);
  }
  EndDelivery(r);
}

void MessageBus::Drain(Registry& r, unsigned busesGone, int sinceRead) {
  MessageQueue& queue = r.normalMSGs;
  bool timed = sinceRead == 0 && queue.MoreThan(static_cast<size_t>(stride_));
  double lastRead = 0;
  if (timed) lastBreakTime_ = lastRead = Now();
  do {
    if (sinceRead >= stride_) {
      double now = Now();
      if (!timed) {
        timed = true;
        lastBreakTime_ = now;
      } else {
        // Learnt before the test, so a pass cut short by slow handlers still shortens the
        // stride of the next one.
        LearnCost(now - lastRead, sinceRead);
        if (now - lastBreakTime_ >= MAX_FRAME_TIME) return;
      }
      lastRead = now;
      sinceRead = 0;
    }
    // The same object posted n times in a row goes as n deliveries in one go, up to the
    // next clock read.
    IMessage* msg = queue.Front();
    const MessageType kind = queue.FrontKind();
    uint32_t take = std::min(queue.FrontCount(), static_cast<uint32_t>(stride_ - sinceRead));
    queue.PopFront(take);
    Send(r, *msg, kind, take);
    // A bus went (a handler unloaded a scene): we may be gone too, so nothing of ours is
    // touched; what is left waits for a living pump.
    if (busesGone != r.busesGone) return;
    sinceRead += static_cast<int>(take);
  } while (!queue.empty());
}

void MessageBus::LearnCost(double seconds, int messages) {
  double each = messages > 0 ? seconds / messages : 0;
  double quiet = MAX_FRAME_TIME * kShareBetweenReads;
  stride_ = each <= 0 ? kMostPerRead : static_cast<int>(std::clamp(quiet / each, 1.0, static_cast<double>(kMostPerRead)));
}

}  // namespace fz
