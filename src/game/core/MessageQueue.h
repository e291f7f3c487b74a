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
  // While holds is above 0 (a delivery runs), objects the queue lets go are kept until
  // DropKept, so the message being delivered outlives its handlers.
  explicit MessageQueue(const int& holds, size_t capacity = 25);
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  template <class T>
  void Enqueue(const std::shared_ptr<T>& msg) {
    // A repost right behind itself: one count, nothing else touched.
    if (back_ && back_->msg.get() == msg.get()) {
      ++back_->count;
      return;
    }
    Entry& e = Append();
    if (e.msg.get() != msg.get()) {
      LetGo(e.msg);
      e.msg = msg;
      e.kind = msg->MsgType();
    }
  }
  // The front message, still queued; null when empty.
  IMessage* Front() const { return entries_ ? ring_[head_].msg.get() : nullptr; }
  // The front message's kind, read once when its slot took it (a message's kind is fixed).
  MessageType FrontKind() const { return ring_[head_].kind; }
  // How many deliveries of the front message are queued one after another.
  uint32_t FrontCount() const { return entries_ ? ring_[head_].count : 0; }
  // Takes n (1 to FrontCount()) deliveries of the front message off the queue.
  void PopFront(uint32_t n = 1) {
    if (entries_ == 0) return;
    if ((ring_[head_].count -= n) > 0) return;
    if (--entries_ == 0) {
      // Empty again: the next post lands in the first slot, which may still hold its object.
      head_ = 0;
      back_ = nullptr;
    } else {
      head_ = (head_ + 1) & mask_;
    }
  }
  // Exactly one delivery queued.
  bool Lone() const { return entries_ == 1 && ring_[head_].count == 1; }
  // Takes the lone delivery off the queue: its message (kind set to its kind).
  IMessage* PopLone(MessageType& kind) {
    Entry& e = ring_[head_];
    kind = e.kind;
    e.count = 0;
    entries_ = 0;
    head_ = 0;
    back_ = nullptr;
    return e.msg.get();
  }
  // The front message, removed; null when empty.
  std::shared_ptr<IMessage> Dequeue();
  // Empty, with room for capacity messages; every kept object let go.
  void Reset(size_t capacity);
  void Clear();
  // Lets go of what was kept while held; call once the holds are back at 0.
  void DropKept() { graveyard_.clear(); }
  bool holdsKept() const { return !graveyard_.empty(); }
  bool empty() const { return entries_ == 0; }
  // More than n deliveries queued.
  bool MoreThan(size_t n) const { return entries_ > 0 && (ring_[head_].count > n || (entries_ > 1 && MoreThanBehindFront(n))); }
  // Deliveries queued (an object posted twice counts twice).
  size_t size() const;
  size_t capacity() const { return ring_.size(); }

 private:
  struct Entry {
    std::shared_ptr<IMessage> msg;
    uint32_t count = 0;
    MessageType kind{};
  };
  bool MoreThanBehindFront(size_t n) const;
  // A new entry at the back with a count of 1; its slot may hold an earlier object.
  Entry& Append() {
    if (entries_ == ring_.size()) Grow();
    Entry& e = ring_[(head_ + entries_) & mask_];
    e.count = 1;
    ++entries_;
    back_ = &e;
    return e;
  }
  void Grow();
  void LetGo(std::shared_ptr<IMessage>& msg) {
    if (holds_ > 0 && msg) graveyard_.push_back(std::move(msg));
    else msg.reset();
  }

  const int& holds_;
  std::vector<Entry> ring_;
  size_t mask_ = 0;
  size_t head_ = 0;
  size_t entries_ = 0;
  Entry* back_ = nullptr;  // the newest entry, null when empty
  std::vector<std::shared_ptr<IMessage>> graveyard_;
};

}  // namespace fz
