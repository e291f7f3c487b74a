#pragma once
// The bus's first-in-first-out queue of posted messages: a ring that grows by doubling and
// never shrinks, so steady traffic of reused message objects allocates nothing.
#include <cstddef>
#include <memory>
#include <vector>

#include "game/core/IMessage.h"

namespace fz {

class MessageQueue {
 public:
  explicit MessageQueue(size_t capacity = 25) : ring_(capacity ? capacity : 1) {}

  void Enqueue(std::shared_ptr<IMessage> msg);
  // The front message, removed; null when empty.
  std::shared_ptr<IMessage> Dequeue();
  void Clear();
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  size_t capacity() const { return ring_.size(); }

 private:
  std::vector<std::shared_ptr<IMessage>> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace fz
