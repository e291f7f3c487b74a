#include "game/core/MessageBus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fz {

namespace {
constexpr size_t kKindRoom = 40;
constexpr size_t kHandlerRoom = 10;
constexpr size_t kQueueRoom = 25;
}  // namespace

// The running game's registry.
struct MessageBus::Registry {
  std::unordered_map<MessageType, std::vector<MessageHandler>> listSubscribers;
  MessageQueue normalMSGs{kQueueRoom};
  bool isInitialized = false;
  Handle<MessageBus> instance;
  const TimeSource* defaultRealtime = nullptr;
  unsigned clearCount = 0;  // bumped by every clear, so a delivery in progress can stop
  std::unordered_map<MessageType, long long> traffic;
};

MessageBus::Registry& MessageBus::registry() { return GameStatics::Of<Registry>(); }

MessageBus::MessageBus() {
  if (const TimeSource* source = registry().defaultRealtime) realtime_ = source;
}

void MessageBus::Register(MessageType type, MessageHandler messageHandler) {
  if (!registry().isInitialized) Initialize();
  Subscribe(type, std::move(messageHandler));
}

void MessageBus::Subscribe(MessageType type, MessageHandler messageHandler) {
  auto [it, added] = registry().listSubscribers.try_emplace(type);
  if (added) it->second.reserve(kHandlerRoom);
  it->second.push_back(std::move(messageHandler));
}

void MessageBus::Unregister(MessageType type, MessageHandler messageHandler) {
  if (!registry().isInitialized) Initialize();
  Unsubscribe(type, messageHandler);
}

void MessageBus::Unsubscribe(MessageType type, const MessageHandler& messageHandler) {
  auto& subscribers = registry().listSubscribers;
  auto it = subscribers.find(type);
  if (it == subscribers.end()) return;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), messageHandler);
  if (found != list.end()) list.erase(found);
}

void MessageBus::Dispatch(std::shared_ptr<IMessage> msg) {
  if (!registry().isInitialized) Initialize();
  if (!msg) {
    Log::Warning("MessageBus: an empty message was posted and is ignored");
    return;
  }
  registry().normalMSGs.Enqueue(std::move(msg));
}

void MessageBus::DispatchImmidiate(IMessage& msg) { SendMessage(msg); }

void MessageBus::SendMessage(IMessage& message) {
  Registry& r = registry();
  ++r.traffic[message.MsgType()];
  auto it = r.listSubscribers.find(message.MsgType());
  if (it == r.listSubscribers.end() || it->second.empty()) return;
  std::vector<MessageHandler>& list = it->second;
  const size_t count = list.size();
  const unsigned generation = r.clearCount;
  for (size_t i = 0; i < count; ++i) {
    // A handler may unload the scene (clearing the table) or change this list.
    if (generation != r.clearCount || i >= list.size()) return;
    MessageHandler handler = list[i];  // the list may grow while it runs
    handler(message);
  }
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
  r.listSubscribers = {};
  r.listSubscribers.reserve(kKindRoom);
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
  auto& subscribers = registry().listSubscribers;
  auto it = subscribers.find(type);
  return it == subscribers.end() ? 0 : it->second.size();
}

void MessageBus::SetDefaultRealtimeSource(const TimeSource* source) { registry().defaultRealtime = source; }

const std::unordered_map<MessageType, long long>& MessageBus::traffic() { return registry().traffic; }

void MessageBus::ClearTraffic() { registry().traffic.clear(); }

void MessageBus::ClearRegistry() {
  Registry& r = registry();
  for (auto& [type, list] : r.listSubscribers) list.clear();
  r.listSubscribers.clear();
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

void MessageBus::OnDestroy() {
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

void MessageBus::DeliveryPass() {
  std::shared_ptr<ObjectTracker> alive = tracker();
  lastBreakTime_ = realtime_->Seconds();
  MessageQueue& queue = registry().normalMSGs;
  while (!queue.empty()) {
    // The budget test comes first, so a pass delivers at least one message.
    if (realtime_->Seconds() - lastBreakTime_ >= MAX_FRAME_TIME) return;
    std::shared_ptr<IMessage> msg = queue.Dequeue();
    SendMessage(*msg);
    if (!alive->alive) return;  // a handler unloaded our scene
  }
}

}  // namespace fz
