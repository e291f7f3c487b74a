#pragma once
// A component's bus subscriptions, kept together: Add subscribes and remembers, Clear (and
// the destructor) unsubscribes every one, so the list to undo is never written twice.
// Unsubscribing never initializes the bus, so it is safe while the game shuts down.
#include <utility>
#include <vector>

#include "game/core/MessageBus.h"

namespace fz {

class BusSubscriptions {
 public:
  BusSubscriptions() = default;
  ~BusSubscriptions() { Clear(); }
  BusSubscriptions(const BusSubscriptions&) = delete;
  BusSubscriptions& operator=(const BusSubscriptions&) = delete;

  // MessageBus::Register, remembered.
  void Add(MessageType type, MessageHandler handler) {
    MessageBus::Register(type, handler);
    held_.emplace_back(type, std::move(handler));
  }
  // Unsubscribes everything added, newest first.
  void Clear() {
    while (!held_.empty()) {
      MessageBus::Unsubscribe(held_.back().first, held_.back().second);
      held_.pop_back();
    }
  }
  bool empty() const { return held_.empty(); }

 private:
  std::vector<std::pair<MessageType, MessageHandler>> held_;
};

}  // namespace fz
