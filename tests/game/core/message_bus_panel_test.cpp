/*
 * Drives the message bus through a small panel: sender components post on a click, the bus
 * delivers during the next frame, and the listener adds a line of text for each message. The bus,
 * the listener and both senders sit on one object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "game/core/MessageBus.h"
#include "game/core/MessageBusTestDataSender.h"
#include "game/core/MessageBusTestListener.h"
#include "game/core/MessageBusTestSender.h"

namespace fz {
namespace {

class BusPanel : public ::testing::Test {
 protected:
  BusPanel() {
    GameObject* panel = engine.CreateGameObject("BusPanel");
    // No test here advances this clock, so delivery uses up no measured time and even 500 messages
    // go out in one frame.
    panel->AddComponent<MessageBus>()->SetRealtimeSource(&realtime);
    listener = panel->AddComponent<MessageBusTestListener>();
    sender = panel->AddComponent<MessageBusTestSender>();
    dataSender = panel->AddComponent<MessageBusTestDataSender>();
    // The bus delivers nothing in its first frame; spending that frame here makes one Frame after
    // a click enough.
    Frame();
  }
  void Frame() { engine.Step(1.0 / 60); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  ManualTimeSource clock, realtime;
  Engine engine{clock};
  MessageBusTestListener* listener;
  MessageBusTestSender* sender;
  MessageBusTestDataSender* dataSender;
};

TEST_F(BusPanel, ListenerWritesALineForEachSignalAndAnnouncement) {
  std::string shown;
  listener->onTextChanged = [&](const std::string& t) { shown = t; };
  sender->OnClickSendSignal();
  dataSender->inputText = "hello";
  dataSender->OnClickSend();
  Frame();
  EXPECT_EQ(listener->text(), "Signal received\nAnnouncement Received: hello\n");
  // The callback is handed the whole text, not just the added line.
  EXPECT_EQ(shown, listener->text());

  sender->numMessagesToSend = 500;
  sender->OnClickSendMany();
  Frame();
  // The 500 new lines join the one from the first click.
  EXPECT_EQ(Count(listener->text(), "Signal received"), 501u);
}

TEST_F(BusPanel, TextKeepsTheNewestHundredThousandCharacters) {
  dataSender->inputText = std::string(30000, 'x');
  // Each line takes 23 + 30000 + 1 = 30024 characters, so four make 120096 and exceed the limit.
  for (int i = 0; i < 4; ++i) dataSender->OnClickSend();
  dataSender->inputText = "last";
  dataSender->OnClickSend();
  Frame();
  EXPECT_EQ(listener->text().size(), MessageBusTestListener::MAX_TEXT);
  EXPECT_EQ(listener->text().substr(listener->text().size() - 28), "Announcement Received: last\n");
}

}  // namespace
}  // namespace fz
