#pragma once
// The bus's first-in-first-out queue of posted messages: a power-of-two ring that grows by
// doubling and never shrinks. The same object posted again right behind itself adds to
// that entry's count instead of taking a slot, and a slot keeps the object it last held
// after delivery, so reposting it costs no reference count: steady traffic of reused
// message objects neither allocates nor touches a shared count. Kept objects are let go
// by Clear, or when their slot takes another object.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/IMessage.h"

namespace fz {

class MessageQueue {
 public:
  explicit MessageQueue(size_t capacity = 25);

  template <class T>
  void Enqueue(const std::shared_ptr<T>& msg) {
    IMessage* raw = msg.get();
    if (entries_ > 0) {
      Entry& back = ring_[(head_ + entries_ - 1) & mask_];
      if (back.msg.get() == raw) {
        ++back.count;
        ++count_;
        return;
      }
    }
    if (entries_ == ring_.size()) Grow();
    Entry& e = ring_[(head_ + entries_) & mask_];
    if (e.msg.get() != raw) {
      LetGo(e.msg);
      e.msg = msg;
    }
    e.count = 1;
    ++entries_;
    ++count_;
  }
  // The front message, still queued; null when empty.
  IMessage* Front() const { return entries_ ? ring_[head_].msg.get() : nullptr; }
  // How many deliveries of the front message are queued one after another.
  uint32_t FrontCount() const { return entries_ ? ring_[head_].count : 0; }
  // Takes n (at most FrontCount()) deliveries of the front message off the queue.
  void PopFront(uint32_t n = 1) {
    if (entries_ == 0) return;
    count_ -= n;
    if ((ring_[head_].count -= n) > 0) return;
    head_ = (head_ + 1) & mask_;
    // Empty again: the next post lands in the first slot, which may still hold its object.
    if (--entries_ == 0) head_ = 0;
  }
  // The front message, removed; null when empty.
  std::shared_ptr<IMessage> Dequeue();
  void Clear();
  // While held (a delivery runs), objects the queue lets go are kept until the last
  // Release, so the message being delivered outlives its handlers.
  void Hold() { ++holds_; }
  void Release() {
    if (--holds_ == 0 && !graveyard_.empty()) graveyard_.clear();
  }
  bool empty() const { return count_ == 0; }
  // Deliveries queued (an object posted twice counts twice).
  size_t size() const { return count_; }
  size_t capacity() const { return ring_.size(); }

 private:
  struct Entry {
    std::shared_ptr<IMessage> msg;
    uint32_t count = 0;
  };
  void Grow();
  void LetGo(std::shared_ptr<IMessage>& msg) {
    if (holds_ > 0 && msg) graveyard_.push_back(std::move(msg));
    else msg.reset();
  }

  std::vector<Entry> ring_;
  size_t mask_ = 0;
  size_t head_ = 0;
  size_t entries_ = 0;
  size_t count_ = 0;
  int holds_ = 0;
  std::vector<std::shared_ptr<IMessage>> graveyard_;
};

}  // namespace fz
