#include "game/core/MessageQueue.h"

namespace fz {

void MessageQueue::Enqueue(std::shared_ptr<IMessage> msg) {
  if (count_ == ring_.size()) {
    std::vector<std::shared_ptr<IMessage>> grown(ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(grown);
    head_ = 0;
  }
  ring_[(head_ + count_) % ring_.size()] = std::move(msg);
  ++count_;
}

std::shared_ptr<IMessage> MessageQueue::Dequeue() {
  if (count_ == 0) return nullptr;
  auto msg = std::move(ring_[head_]);
  head_ = (head_ + 1) % ring_.size();
  --count_;
  return msg;
}

void MessageQueue::Clear() {
  while (count_ > 0) Dequeue();
  head_ = 0;
}

}  // namespace fz
