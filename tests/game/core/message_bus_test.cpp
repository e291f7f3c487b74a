#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "game/core/BusSubscriptions.h"
#include "game/core/DataMessage.h"
#include "game/core/MessageBus.h"

namespace fz {
namespace {

// Writes down what it was handed; "cost" advances the bus's real-time clock, which is how a
// test makes a handler slow without sleeping.
struct Recorder {
  std::vector<std::string>* log = nullptr;
  std::string name;
  ManualTimeSource* realtime = nullptr;
  double cost = 0;
  void On(IMessage& msg) {
    if (realtime) realtime->Advance(cost);
    std::string payload;
    if (auto* d = DataMessage<std::string>::From(msg)) payload = ":" + d->PayloadData();
    log->push_back(name + "/" + std::to_string(static_cast<int>(msg.MsgType())) + payload);
  }
  MessageHandler handler() { return MessageHandler::Of(this, &Recorder::On); }
};

class BusTest : public ::testing::Test {
 protected:
  MessageBus* MakeBus(const char* name = "Bus") {
    auto* bus = engine.CreateGameObject(name)->AddComponent<MessageBus>();
    bus->SetRealtimeSource(&realtime);
    return bus;
  }
  static std::shared_ptr<Message> Msg(MessageType t) { return std::make_shared<Message>(t); }
  static std::shared_ptr<DataMessage<std::string>> Text(std::string s) {
    return std::make_shared<DataMessage<std::string>>(MessageType::Announcement, std::move(s));
  }
  void Frame() { engine.Step(1.0 / 60); }

  ManualTimeSource clock;
  Engine engine{clock};
  ManualTimeSource realtime;
  std::vector<std::string> log;
};

TEST_F(BusTest, DeliversInPostingOrderAcrossKindsAndInSubscriptionOrderWithinOne) {
  MakeBus();
  Recorder a{&log, "a"}, b{&log, "b"};
  MessageBus::Register(MessageType::Signal, a.handler());
  MessageBus::Register(MessageType::Signal, b.handler());
  MessageBus::Register(MessageType::TriggerClaw, a.handler());
  MessageBus::Dispatch(Msg(MessageType::Signal));
  MessageBus::Dispatch(Msg(MessageType::TriggerClaw));
  MessageBus::Dispatch(Msg(MessageType::GameStart));  // nobody listens: dropped
  MessageBus::Dispatch(Msg(MessageType::Signal));

  Frame();  // the pump's first frame delivers nothing
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a/1", "b/1", "a/10", "a/1", "b/1"}));
  EXPECT_EQ(MessageBus::queuedCount(), 0u);
}

TEST_F(BusTest, HandlersCompareByValueSoAFreshOneUnsubscribesTheOriginal) {
  MakeBus();
  Recorder a{&log, "a"}, other{&log, "other"};
  MessageBus::Register(MessageType::Signal, a.handler());
  MessageBus::Register(MessageType::Signal, a.handler());
  MessageBus::Register(MessageType::Signal, other.handler());
  Message signal(MessageType::Signal);

  MessageBus::DispatchImmidiate(signal);
  EXPECT_EQ(log, (std::vector<std::string>{"a/1", "a/1", "other/1"}));

  log.clear();
  MessageBus::Unregister(MessageType::Signal, MessageHandler::Of(&a, &Recorder::On));
  MessageBus::DispatchImmidiate(signal);
  EXPECT_EQ(log, (std::vector<std::string>{"a/1", "other/1"}));

  // Not subscribed, or a kind with no list: nothing happens.
  MessageBus::Unregister(MessageType::AnchorClaw, a.handler());
  MessageBus::Unregister(MessageType::Signal, MessageHandler::FromFunction([](IMessage&) {}));
  EXPECT_EQ(MessageBus::handlerCount(MessageType::Signal), 2u);
}

TEST_F(BusTest, HandlerSubscribedDuringDeliveryWaitsForTheNextMessageOfItsKind) {
  MakeBus();
  Recorder late{&log, "late"};
  bool added = false;
  auto adder = MessageHandler::FromFunction([&](IMessage&) {
    log.push_back("adder");
    if (!added) MessageBus::Register(MessageType::Signal, late.handler());
    added = true;
  });
  MessageBus::Register(MessageType::Signal, adder);
  Message signal(MessageType::Signal);
  MessageBus::DispatchImmidiate(signal);
  EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
  MessageBus::DispatchImmidiate(signal);
  EXPECT_EQ(log, (std::vector<std::string>{"adder", "adder", "late/1"}));
}

TEST_F(BusTest, SameObjectPostedThreeTimesShowsTheLastPayloadEachTime) {
  MakeBus();
  Recorder a{&log, "a"};
  MessageBus::Register(MessageType::Announcement, a.handler());
  auto msg = Text("first");
  for (const char* payload : {"first", "second", "third"}) {
    msg->SetPayloadData(payload);
    MessageBus::Dispatch(msg);
  }
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a/2:third", "a/2:third", "a/2:third"}));
}

TEST_F(BusTest, DispatchImmidiateDeliversBeforeReturningWhateverIsQueued) {
  MakeBus();
  Recorder a{&log, "a"};
  MessageBus::Register(MessageType::Signal, a.handler());
  MessageBus::Register(MessageType::AnchorClaw, a.handler());
  MessageBus::Dispatch(Msg(MessageType::Signal));
  Message anchor(MessageType::AnchorClaw);
  MessageBus::DispatchImmidiate(anchor);
  EXPECT_EQ(log, (std::vector<std::string>{"a/11"}));
  EXPECT_EQ(MessageBus::queuedCount(), 1u);
}

// The budget is checked before each message: a message with many handlers is delivered
// whole, and a pass always delivers at least one message.
TEST_F(BusTest, BudgetOfOneSixtiethOfASecondSpreadsABacklogOverFramesInOrder) {
  struct Case {
    const char* what;
    int messages;
    int handlers;
    double handlerCost;
    std::vector<int> perFrame;  // messages delivered in each pass
  };
  const std::vector<Case> cases = {
      {"1000 messages, 1 ms handlers", 1000, 1, 0.001, {17, 17, 17}},
      {"slower than the budget: one per frame", 1000, 1, 0.020, {1, 1, 1}},
      {"instant handlers: all at once", 1000, 1, 0.0, {1000, 0}},
      {"1000 slow handlers on one message", 3, 1000, 0.001, {1, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameStatics::ResetForTest();
    MessageBus* bus = MakeBus(c.what);
    std::vector<int> order;
    int calls = 0;
    ManualTimeSource* rt = &realtime;
    double cost = c.handlerCost;
    for (int h = 0; h < c.handlers; ++h)
      MessageBus::Register(MessageType::MoveClaw, MessageHandler::FromFunction([&, rt, cost, h](IMessage& m) {
        rt->Advance(cost);
        ++calls;
        if (h == 0) order.push_back(static_cast<const DataMessage<int>&>(m).PayloadData());
      }));
    for (int i = 0; i < c.messages; ++i)
      MessageBus::Dispatch(std::make_shared<DataMessage<int>>(MessageType::MoveClaw, i));
    Frame();  // the pump starts and waits one frame
    size_t before = order.size();
    for (int expected : c.perFrame) {
      Frame();
      EXPECT_EQ(static_cast<int>(order.size() - before), expected);
      before = order.size();
    }
    EXPECT_EQ(calls, static_cast<int>(order.size()) * c.handlers);
    for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<int>(i));
    // The backlog drains completely on later frames.
    for (int f = 0; f < 1100 && MessageBus::queuedCount() > 0; ++f) Frame();
    EXPECT_EQ(static_cast<int>(order.size()), c.messages);
    engine.Destroy(&bus->gameObject());  // one pump per case
    Frame();
  }
}

// A component that posts during Update, to see where in the frame delivery happens.
class UpdatePoster : public Component {
 public:
  void Update() override { MessageBus::Dispatch(std::make_shared<Message>(MessageType::AnchorClaw)); }
};

TEST_F(BusTest, PostedDuringUpdateIsDeliveredLaterInTheSameFrame) {
  MakeBus();
  Frame();
  Recorder a{&log, "a"};
  MessageBus::Register(MessageType::AnchorClaw, a.handler());
  engine.CreateGameObject("Poster")->AddComponent<UpdatePoster>();
  Frame();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(MessageBus::queuedCount(), 0u);
}

TEST_F(BusTest, PostedByAHandlerJoinsTheEndOfTheQueueAndGoesInTheSamePassWhenTimeAllows) {
  MakeBus();
  Recorder b{&log, "b"};
  auto trigger = std::make_shared<Message>(MessageType::TriggerClaw);
  MessageBus::Register(MessageType::Signal, MessageHandler::FromFunction([&](IMessage&) {
    log.push_back("signal");
    MessageBus::Dispatch(trigger);
  }));
  MessageBus::Register(MessageType::TriggerClaw, b.handler());
  MessageBus::Register(MessageType::AnchorClaw, b.handler());
  MessageBus::Dispatch(Msg(MessageType::Signal));
  MessageBus::Dispatch(Msg(MessageType::AnchorClaw));
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"signal", "b/11", "b/10"}));
}

TEST_F(BusTest, DestroyedBusDropsQueueAndSubscriptionsAndTheRegistryStaysUsable) {
  MessageBus* bus = MakeBus();
  Recorder a{&log, "a"};
  MessageBus::Register(MessageType::Signal, a.handler());
  MessageBus::Dispatch(Msg(MessageType::Signal));
  MessageBus::Dispatch(Msg(MessageType::Signal));
  engine.Destroy(&bus->gameObject());
  Frame();
  EXPECT_EQ(MessageBus::queuedCount(), 0u);
  EXPECT_EQ(MessageBus::handlerCount(MessageType::Signal), 0u);
  EXPECT_TRUE(MessageBus::isInitialized());
  EXPECT_EQ(MessageBus::Instance(), nullptr);

  // The next scene's bus and subscribers use the same, now empty, registry.
  MakeBus("Bus2");
  MessageBus::Register(MessageType::Signal, a.handler());
  MessageBus::Dispatch(Msg(MessageType::Signal));
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a/1"}));
}

TEST_F(BusTest, HandlerThatUnloadsTheBusSceneStopsThePassSafely) {
  engine.scenes().Register("Play", [](Scene&) {});
  engine.scenes().Register("Menu", [](Scene&) {});
  engine.scenes().LoadSceneNow("Play");
  MakeBus();
  int delivered = 0;
  MessageBus::Register(MessageType::Signal, MessageHandler::FromFunction([&](IMessage&) {
    ++delivered;
    engine.scenes().LoadSceneNow("Menu");
  }));
  for (int i = 0; i < 3; ++i) MessageBus::Dispatch(Msg(MessageType::Signal));
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(MessageBus::queuedCount(), 0u);
}

TEST_F(BusTest, InstanceKeepsOneBusOrMakesOne) {
  // None in the scene: one named "MessageBus" is made.
  MessageBus* made = MessageBus::Instance(engine);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), MessageBus::OBJ_NAME);

  // Two present at initialization: the first stays, the other goes without wiping the
  // subscriptions made after it.
  GameStatics::ResetForTest();
  MessageBus* first = MakeBus("First");
  MakeBus("Second");
  made->gameObject().SetActive(false);
  EXPECT_EQ(MessageBus::Instance(engine), first);
  Recorder a{&log, "a"};
  MessageBus::Register(MessageType::Signal, a.handler());
  Frame();
  EXPECT_EQ(engine.FindObjectsOfType<MessageBus>().size(), 1u);
  EXPECT_EQ(MessageBus::handlerCount(MessageType::Signal), 1u);
}

// Counts its calls in a counter that outlives it.
class Listener : public Component {
 public:
  void On(IMessage&) { ++*calls; }
  int* calls = nullptr;
};

TEST_F(BusTest, HandlerOfADestroyedComponentIsNeverCalled) {
  MakeBus();
  int calls = 0;
  auto* obj = engine.CreateGameObject("Listener");
  auto* listener = obj->AddComponent<Listener>();
  listener->calls = &calls;
  MessageBus::Register(MessageType::Signal, MessageHandler::Of(listener, &Listener::On));
  Message signal(MessageType::Signal);
  MessageBus::DispatchImmidiate(signal);
  ASSERT_EQ(calls, 1) << "the handler runs while its component lives";
  engine.Destroy(obj);
  Frame();
  MessageBus::DispatchImmidiate(signal);
  MessageBus::Dispatch(std::make_shared<Message>(MessageType::Signal));
  Frame();
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(BusTest, SubscriptionsHeldTogetherGoTogether) {
  MakeBus();
  Recorder a{&log, "a"};
  {
    BusSubscriptions held;
    held.Add(MessageType::Signal, a.handler());
    held.Add(MessageType::TriggerClaw, a.handler());
    EXPECT_EQ(MessageBus::handlerCount(MessageType::Signal), 1u);
    EXPECT_EQ(MessageBus::handlerCount(MessageType::TriggerClaw), 1u);
  }
  EXPECT_EQ(MessageBus::handlerCount(MessageType::Signal), 0u);
  EXPECT_EQ(MessageBus::handlerCount(MessageType::TriggerClaw), 0u);

  // Undoing after the game's state was reset neither fails nor makes a bus.
  BusSubscriptions late;
  late.Add(MessageType::Signal, a.handler());
  GameStatics::ResetForTest();
  late.Clear();
  EXPECT_FALSE(MessageBus::isInitialized());
  EXPECT_TRUE(late.empty());
}

// Reposts of one object travel as one queue entry; each is still its own delivery.
TEST_F(BusTest, RepostsOfOneObjectAreSeparateDeliveriesForLateSubscribersAndAmongOthers) {
  MakeBus();
  Recorder late{&log, "late"};
  bool added = false;
  MessageBus::Register(MessageType::Signal, MessageHandler::FromFunction([&](IMessage&) {
    log.push_back("first");
    if (!added) MessageBus::Register(MessageType::Signal, late.handler());
    added = true;
  }));
  Recorder other{&log, "other"};
  MessageBus::Register(MessageType::AnchorClaw, other.handler());
  auto signal = Msg(MessageType::Signal);
  auto anchor = Msg(MessageType::AnchorClaw);
  for (auto* m : {&signal, &signal, &anchor, &signal}) MessageBus::Dispatch(*m);
  EXPECT_EQ(MessageBus::queuedCount(), 4u);
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late/1", "other/11", "first", "late/1"}));
  EXPECT_EQ(MessageBus::traffic().at(MessageType::Signal), 3);
}

// Regression: the queue is the only owner of a posted temporary, and the slot it sat in
// is the first a new post takes once the queue runs empty.
TEST_F(BusTest, AMessageOwnedOnlyByTheQueueOutlivesHandlersThatPostOverItsSlot) {
  MakeBus();
  std::vector<std::string> seen;
  MessageBus::Register(MessageType::Announcement, MessageHandler::FromFunction([&](IMessage& m) {
    auto& text = static_cast<DataMessage<std::string>&>(m);
    if (text.PayloadData() == "first") MessageBus::Dispatch(Text("second"));
    seen.push_back(text.PayloadData());
  }));
  MessageBus::Dispatch(Text("first"));
  Frame();
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

// Reading the clock costs as much as dozens of cheap handlers, so a pass reads it less
// often once messages prove cheap; slow ones keep a read before every message.
TEST_F(BusTest, TheClockIsReadLessOftenOnlyWhileMessagesAreCheap) {
  struct Case {
    const char* what;
    double cost;
    int stride;
  };
  for (const Case& c : {Case{"instant", 0.0, 64}, Case{"a tenth of a millisecond", 1e-4, 2}, Case{"a millisecond", 1e-3, 1}}) {
    SCOPED_TRACE(c.what);
    GameStatics::ResetForTest();
    MessageBus* bus = MakeBus(c.what);
    ManualTimeSource* rt = &realtime;
    double cost = c.cost;
    MessageBus::Register(MessageType::Signal, MessageHandler::FromFunction([rt, cost](IMessage&) { rt->Advance(cost); }));
    auto signal = Msg(MessageType::Signal);
    for (int i = 0; i < 10; ++i) MessageBus::Dispatch(signal);
    bus->DeliveryPass();
    EXPECT_EQ(MessageBus::queuedCount(), 0u);
    EXPECT_EQ(bus->budgetStride(), c.stride);
    engine.Destroy(&bus->gameObject());
    Frame();
  }
}

// A manual clock that counts how often the pump looks at it.
class CountingClock : public TimeSource {
 public:
  double Seconds() const override {
    ++reads;
    return now;
  }
  double now = 0;
  mutable int reads = 0;
};

// Once messages proved cheap, a queue that one stride covers needs no clock at all; one
// longer than a stride, or one whose handlers keep posting, still reads it.
TEST_F(BusTest, AQueueThatOneStrideCoversIsDeliveredWithoutReadingTheClock) {
  struct Case {
    const char* what;
    int queued;
    int repostsByHandler;  // posted again from inside the first delivery
    int reads;
  };
  for (const Case& c : {Case{"one", 1, 0, 0}, Case{"ten", 10, 0, 0}, Case{"a stride", 64, 0, 0},
                        Case{"a stride and one", 65, 0, 2}, Case{"ten that post a stride more", 10, 64, 1}}) {
    SCOPED_TRACE(c.what);
    GameStatics::ResetForTest();
    CountingClock clock;
    MessageBus* bus = MakeBus(c.what);
    bus->SetRealtimeSource(&clock);
    auto signal = Msg(MessageType::Signal);
    int delivered = 0, reposts = c.repostsByHandler;
    MessageBus::Register(MessageType::Signal, MessageHandler::FromFunction([&](IMessage&) {
      ++delivered;
      for (; reposts > 0; --reposts) MessageBus::Dispatch(signal);
    }));
    // Teach the pump that these messages cost nothing.
    for (int i = 0; i < 10; ++i) MessageBus::Dispatch(Msg(MessageType::TriggerClaw));
    bus->DeliveryPass();
    ASSERT_EQ(bus->budgetStride(), 64);
    clock.reads = 0;
    for (int i = 0; i < c.queued; ++i) MessageBus::Dispatch(signal);
    bus->DeliveryPass();
    EXPECT_EQ(delivered, c.queued + c.repostsByHandler);
    EXPECT_EQ(clock.reads, c.reads);
    engine.Destroy(&bus->gameObject());
    Frame();
  }
}

// Handlers that turn slow after a run of cheap ones: the first pass that meets them may run
// one stride long, and it shortens the stride, so every later pass keeps to the budget.
TEST_F(BusTest, HandlersThatTurnSlowAreBackWithinTheBudgetAfterOnePass) {
  MessageBus* bus = MakeBus();
  double cost = 0;
  MessageBus::Register(MessageType::MoveClaw, MessageHandler::FromFunction([&](IMessage&) { realtime.Advance(cost); }));
  auto move = Msg(MessageType::MoveClaw);
  for (int i = 0; i < 100; ++i) MessageBus::Dispatch(move);
  bus->DeliveryPass();
  ASSERT_EQ(bus->budgetStride(), 64);

  cost = 0.001;
  for (int i = 0; i < 1000; ++i) MessageBus::Dispatch(move);
  std::vector<int> perPass;
  std::vector<double> seconds;
  for (int pass = 0; pass < 4; ++pass) {
    size_t before = MessageBus::queuedCount();
    double start = realtime.Seconds();
    bus->DeliveryPass();
    perPass.push_back(static_cast<int>(before - MessageBus::queuedCount()));
    seconds.push_back(realtime.Seconds() - start);
  }
  EXPECT_EQ(perPass, (std::vector<int>{64, 17, 17, 17}));
  EXPECT_EQ(bus->budgetStride(), 1);
  for (size_t i = 1; i < seconds.size(); ++i) EXPECT_LT(seconds[i], bus->MAX_FRAME_TIME + 0.0011) << "pass " << i;
}

// The compile-time form of a member handler is the same handler as the runtime form: either
// unsubscribes the other, and neither calls a destroyed component.
TEST_F(BusTest, BoundAndRuntimeFormsOfAMemberHandlerAreOneHandler) {
  MakeBus();
  int calls = 0;
  auto* obj = engine.CreateGameObject("Listener");
  auto* listener = obj->AddComponent<Listener>();
  listener->calls = &calls;
  MessageBus::Register(MessageType::Signal, MessageHandler::Of<&Listener::On>(listener));
  MessageBus::Register(MessageType::Signal, MessageHandler::Of(listener, &Listener::On));
  EXPECT_TRUE(MessageHandler::Of<&Listener::On>(listener) == MessageHandler::Of(listener, &Listener::On));
  Message signal(MessageType::Signal);
  MessageBus::DispatchImmidiate(signal);
  EXPECT_EQ(calls, 2);

  MessageBus::Unregister(MessageType::Signal, MessageHandler::Of(listener, &Listener::On));
  EXPECT_EQ(MessageBus::handlerCount(MessageType::Signal), 1u);
  MessageBus::DispatchImmidiate(signal);
  EXPECT_EQ(calls, 3);

  MessageHandler bound = MessageHandler::Of<&Listener::On>(listener);
  MessageBus::Register(MessageType::Signal, bound);
  engine.Destroy(obj);
  Frame();
  MessageBus::DispatchImmidiate(signal);
  MessageBus::Dispatch(std::make_shared<Message>(MessageType::Signal));
  Frame();
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(bound);
}

}  // namespace
}  // namespace fz
