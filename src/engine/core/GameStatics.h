#pragma once
// The process-wide state of the running game: what the game's classes keep "for the
// process" (a singleton's instance, a registry, a shared generator). Each piece is a plain
// struct of the class that owns it, made on first use and found by its type; the engine
// knows none of them. Every Engine owns one, made with it and destroyed after its last
// object, so a new engine starts as a fresh process would. The game's static operations
// reach the state of the newest living engine through Current(). Where no engine lives (a
// unit test of plain records) a standalone state stands in until ResetForTest.
// Main thread only.
#include <memory>
#include <vector>

namespace fz {

class Engine;

class GameStatics {
 public:
  // engine: the engine that owns this state (null for a standalone state).
  explicit GameStatics(Engine* engine = nullptr);
  ~GameStatics();
  GameStatics(const GameStatics&) = delete;
  GameStatics& operator=(const GameStatics&) = delete;

  // This state's piece of type T, value-initialized on first use.
  template <class T>
  T& Get() {
    const size_t slot = SlotOf<T>();
    if (slot < slots_.size() && slots_[slot]) return static_cast<Holder<T>*>(slots_[slot])->value;
    auto holder = std::make_unique<Holder<T>>();
    T& value = holder->value;
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    slots_[slot] = holder.get();
    pieces_.emplace_back(slot, std::move(holder));
    return value;
  }
  // The piece of type T, or null when nothing made it yet.
  template <class T>
  T* Find() const {
    const size_t slot = SlotOf<T>();
    return slot < slots_.size() && slots_[slot] ? &static_cast<Holder<T>*>(slots_[slot])->value : nullptr;
  }
  Engine* engine() const { return engine_; }
  // Destroys every piece, newest first (a piece's destructor may still reach others).
  void Clear();

  // The state of the newest living engine (or explicit state); else the standalone one.
  static GameStatics& Current();
  // Current()'s piece of type T.
  // Remembered per type until any state comes, goes or is cleared: the bus asks for its
  // registry twice per message.
  template <class T>
  static T& Of() {
    static Cached<T> cached;
    if (cached.epoch != epoch_ || !cached.value) {
      cached.value = &Current().Get<T>();
      cached.epoch = epoch_;
    }
    return *cached.value;
  }
  // The one reset for tests: the current state's pieces are destroyed and the standalone
  // state is dropped, as if the process had just started.
  static void ResetForTest();

 private:
  struct Piece {
    virtual ~Piece() = default;
  };
  template <class T>
  struct Holder : Piece {
    Holder() : value() {}
    T value;
  };

  template <class T>
  struct Cached {
    unsigned epoch = 0;
    T* value = nullptr;
  };
  static inline unsigned epoch_ = 1;  // bumped whenever a state comes, goes or is cleared

  // Each piece type gets a slot number on first use, the same in every state, so finding a
  // piece is an index rather than a hash of its type's name (the bus does it per message).
  static size_t NextSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }

  Engine* engine_;
  std::vector<std::pair<size_t, std::unique_ptr<Piece>>> pieces_;  // creation order
  std::vector<Piece*> slots_;
};

}  // namespace fz
