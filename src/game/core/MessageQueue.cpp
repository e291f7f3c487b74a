/*
 * Live entries fill entries_ slots from head_, wrapped by mask_, and each stands for count
 * deliveries, so counting walks entries while growing unwraps them.
 */
#include "game/core/MessageQueue.h"

#include <bit>

namespace fz {

MessageQueue::MessageQueue(const int& holds, size_t capacity) : holds_(holds) { Reset(capacity); }

void MessageQueue::Reset(size_t capacity) {
  Clear();
  // The default 25 rounds up to 32, so mask_ 31 can wrap indexes.
  ring_ = std::vector<Entry>(std::bit_ceil(capacity ? capacity : 1));
  mask_ = ring_.size() - 1;
}

void MessageQueue::Grow() {
  std::vector<Entry> grown(ring_.size() * 2);
  // With head_ 3 of 4, slots 3, 0, 1, 2 become 0 to 3.
  for (size_t i = 0; i < entries_; ++i) grown[i] = std::move(ring_[(head_ + i) & mask_]);
  for (Entry& e : ring_) LetGo(e.msg);  // kept from earlier deliveries
  ring_ = std::move(grown);
  mask_ = ring_.size() - 1;
  head_ = 0;
  back_ = entries_ ? &ring_[entries_ - 1] : nullptr;
}

std::shared_ptr<IMessage> MessageQueue::Dequeue() {
  if (entries_ == 0) return nullptr;
  // Copied, not moved: the slot keeps its object for a cheap repost.
  std::shared_ptr<IMessage> msg = ring_[head_].msg;
  PopFront();
  return msg;
}

void MessageQueue::Clear() {
  for (Entry& e : ring_) {
    LetGo(e.msg);
    e.count = 0;
  }
  head_ = entries_ = 0;
  back_ = nullptr;
}

// Counts from the front and stops once past n.
bool MessageQueue::MoreThanBehindFront(size_t n) const {
  size_t seen = 0;
  for (size_t i = 0; i < entries_; ++i)
    if ((seen += ring_[(head_ + i) & mask_].count) > n) return true;
  return false;
}

size_t MessageQueue::size() const {
  size_t n = 0;
  for (size_t i = 0; i < entries_; ++i) n += ring_[(head_ + i) & mask_].count;
  return n;
}

}  // namespace fz
