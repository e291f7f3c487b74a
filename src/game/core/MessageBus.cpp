#include "game/core/MessageBus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fz {

namespace {
constexpr size_t kKindRoom = 40;
constexpr size_t kHandlerRoom = 10;
constexpr size_t kQueueRoom = 25;

// Lives as long as its engine, so the bus never keeps an engine that is gone.
class MessageBusEngineLink : public EngineService {
 public:
  explicit MessageBusEngineLink(Engine& engine) : engine_(engine) {}
  ~MessageBusEngineLink() override { MessageBus::DetachEngine(engine_); }

 private:
  Engine& engine_;
};
}  // namespace

std::unordered_map<MessageType, std::vector<MessageHandler>> MessageBus::listSubscribers_;
MessageQueue MessageBus::normalMSGs_{kQueueRoom};
bool MessageBus::isInitialized_ = false;
Handle<MessageBus> MessageBus::instance_;
Engine* MessageBus::engine_ = nullptr;
const TimeSource* MessageBus::defaultRealtime_ = nullptr;
unsigned MessageBus::clearCount_ = 0;
std::unordered_map<MessageType, long long> MessageBus::traffic_;

MessageBus::MessageBus() {
  if (defaultRealtime_) realtime_ = defaultRealtime_;
}

void MessageBus::Register(MessageType type, MessageHandler messageHandler) {
  if (!isInitialized_) Initialize();
  Subscribe(type, std::move(messageHandler));
}

void MessageBus::Subscribe(MessageType type, MessageHandler messageHandler) {
  auto [it, added] = listSubscribers_.try_emplace(type);
  if (added) it->second.reserve(kHandlerRoom);
  it->second.push_back(std::move(messageHandler));
}

void MessageBus::Unregister(MessageType type, MessageHandler messageHandler) {
  if (!isInitialized_) Initialize();
  Unsubscribe(type, messageHandler);
}

void MessageBus::Unsubscribe(MessageType type, const MessageHandler& messageHandler) {
  auto it = listSubscribers_.find(type);
  if (it == listSubscribers_.end()) return;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), messageHandler);
  if (found != list.end()) list.erase(found);
}

void MessageBus::Dispatch(std::shared_ptr<IMessage> msg) {
  if (!isInitialized_) Initialize();
  if (!msg) {
    Log::Warning("MessageBus: an empty message was posted and is ignored");
    return;
  }
  normalMSGs_.Enqueue(std::move(msg));
}

void MessageBus::DispatchImmidiate(IMessage& msg) { SendMessage(msg); }

void MessageBus::SendMessage(IMessage& message) {
  ++traffic_[message.MsgType()];
  auto it = listSubscribers_.find(message.MsgType());
  if (it == listSubscribers_.end() || it->second.empty()) return;
  std::vector<MessageHandler>& list = it->second;
  const size_t count = list.size();
  const unsigned generation = clearCount_;
  for (size_t i = 0; i < count; ++i) {
    // A handler may unload the scene (clearing the table) or change this list.
    if (generation != clearCount_ || i >= list.size()) return;
    MessageHandler handler = list[i];  // the list may grow while it runs
    handler(message);
  }
}

MessageBus* MessageBus::Instance() {
  if (!isInitialized_) Initialize();
  return instance_.get();
}

MessageBus* MessageBus::Instance(Engine& engine) {
  AttachEngine(engine);
  return Instance();
}

void MessageBus::Initialize() {
  EnforceSingleton();
  listSubscribers_ = {};
  listSubscribers_.reserve(kKindRoom);
  normalMSGs_ = MessageQueue(kQueueRoom);
  isInitialized_ = true;
}

void MessageBus::EnforceSingleton() {
  if (!engine_) {
    if (!instance_)
      Log::Warning("MessageBus: no engine known yet; messages wait until a bus component runs");
    return;
  }
  auto buses = engine_->FindObjectsOfType<MessageBus>();
  for (size_t i = 1; i < buses.size(); ++i) {
    buses[i]->duplicate_ = true;
    engine_->Destroy(buses[i]);
  }
  if (!buses.empty()) {
    instance_ = buses.front();
    return;
  }
  GameObject* obj = engine_->CreateGameObject(OBJ_NAME);
  instance_ = obj->AddComponent<MessageBus>();
}

void MessageBus::AttachEngine(Engine& engine) {
  engine_ = &engine;
  engine.Service<MessageBusEngineLink>();
}

void MessageBus::DetachEngine(const Engine& engine) {
  if (engine_ == &engine) engine_ = nullptr;
}

size_t MessageBus::handlerCount(MessageType type) {
  auto it = listSubscribers_.find(type);
  return it == listSubscribers_.end() ? 0 : it->second.size();
}

void MessageBus::Reset() {
  ClearRegistry();
  isInitialized_ = false;
  instance_.reset();
  engine_ = nullptr;
  defaultRealtime_ = nullptr;
  traffic_.clear();
}

void MessageBus::ClearRegistry() {
  for (auto& [type, list] : listSubscribers_) list.clear();
  listSubscribers_.clear();
  normalMSGs_.Clear();
  ++clearCount_;
}

void MessageBus::Awake() {
  AttachEngine(engine());
  if (!instance_) instance_ = this;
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
  if (instance_ == this) instance_.reset();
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
  while (!normalMSGs_.empty()) {
    // The budget test comes first, so a pass delivers at least one message.
    if (realtime_->Seconds() - lastBreakTime_ >= MAX_FRAME_TIME) return;
    std::shared_ptr<IMessage> msg = normalMSGs_.Dequeue();
    SendMessage(*msg);
    if (!alive->alive) return;  // a handler unloaded our scene
  }
}

}  // namespace fz
