#include "engine/core/GameStatics.h"

#include <algorithm>

namespace fz {

namespace {
// The living states, oldest first. The one process-wide list of the game's state.
std::vector<GameStatics*>& Living() {
  static std::vector<GameStatics*> living;
  return living;
}
// Stands in while no engine lives; made on demand.
std::unique_ptr<GameStatics>& Standalone() {
  static std::unique_ptr<GameStatics> standalone;
  return standalone;
}
}  // namespace

GameStatics::GameStatics(Engine* engine) : engine_(engine) {
  Living().push_back(this);
  ++epoch_;
}

GameStatics::~GameStatics() {
  Clear();
  auto& living = Living();
  living.erase(std::remove(living.begin(), living.end(), this), living.end());
  ++epoch_;
}

void GameStatics::Clear() {
  ++epoch_;
  while (!pieces_.empty()) {
    // Out of the containers first: a destructor that asks for its own type makes a new one.
    std::unique_ptr<Piece> piece = std::move(pieces_.back().second);
    slots_[pieces_.back().first] = nullptr;
    pieces_.pop_back();
    ++epoch_;
    piece.reset();
    ++epoch_;  // a destructor may have made a piece again
  }
}

size_t GameStatics::NextSlot() {
  static size_t next = 0;
  return next++;
}

GameStatics& GameStatics::Current() {
  if (!Living().empty()) return *Living().back();
  Standalone() = std::make_unique<GameStatics>();
  return *Standalone();
}

void GameStatics::ResetForTest() {
  if (!Living().empty()) Living().back()->Clear();
  Standalone().reset();
}

}  // namespace fz
