/*
 * Start subscribes two handlers that format lines for Append, which trims the buffer and then
 * reports it.
 */
#include "game/core/MessageBusTestListener.h"

#include <fmt/format.h>

#include "game/core/DataMessage.h"

namespace fz {

void MessageBusTestListener::Start() {
  text_.reserve(100);
  subscriptions_.Add(MessageType::Signal, MessageHandler::Of(this, &MessageBusTestListener::OnSignal));
  subscriptions_.Add(MessageType::Announcement, MessageHandler::Of(this, &MessageBusTestListener::OnAnnouncement));
}

// The handlers hold this, so they must leave the bus before the component goes.
void MessageBusTestListener::OnDestroy() { subscriptions_.Clear(); }

void MessageBusTestListener::OnSignal(IMessage&) { Append("Signal received\n"); }

void MessageBusTestListener::OnAnnouncement(IMessage& msg) {
  auto* data = DataMessage<std::string>::From(msg);
  Append(fmt::format("Announcement Received: {}\n", data ? data->PayloadData() : std::string()));
}

void MessageBusTestListener::Append(const std::string& line) {
  text_ += line;
  // At the cap, the 16-character Signal line pushes out the 16 oldest characters, even mid-line.
  if (text_.size() > MAX_TEXT) text_.erase(0, text_.size() - MAX_TEXT);
  if (onTextChanged) onTextChanged(text_);
}

}  // namespace fz
