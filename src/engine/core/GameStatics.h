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
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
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
    auto it = index_.find(std::type_index(typeid(T)));
    if (it != index_.end()) return static_cast<Holder<T>*>(it->second)->value;
    auto holder = std::make_unique<Holder<T>>();
    T& value = holder->value;
    index_.emplace(std::type_index(typeid(T)), holder.get());
    pieces_.emplace_back(std::type_index(typeid(T)), std::move(holder));
    return value;
  }
  // The piece of type T, or null when nothing made it yet.
  template <class T>
  T* Find() const {
    auto it = index_.find(std::type_index(typeid(T)));
    return it == index_.end() ? nullptr : &static_cast<Holder<T>*>(it->second)->value;
  }
  Engine* engine() const { return engine_; }
  // Destroys every piece, newest first (a piece's destructor may still reach others).
  void Clear();

  // The state of the newest living engine (or explicit state); else the standalone one.
  static GameStatics& Current();
  // Current()'s piece of type T.
  template <class T>
  static T& Of() { return Current().Get<T>(); }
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

  Engine* engine_;
  std::vector<std::pair<std::type_index, std::unique_ptr<Piece>>> pieces_;  // creation order
  std::unordered_map<std::type_index, Piece*> index_;
};

}  // namespace fz
