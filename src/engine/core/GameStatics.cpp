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

GameStatics::GameStatics(Engine* engine) : engine_(engine) { Living().push_back(this); }

GameStatics::~GameStatics() {
  Clear();
  auto& living = Living();
  living.erase(std::remove(living.begin(), living.end(), this), living.end());
}

void GameStatics::Clear() {
  while (!pieces_.empty()) {
    // Out of the containers first: a destructor that asks for its own type makes a new one.
    std::unique_ptr<Piece> piece = std::move(pieces_.back().second);
    index_.erase(pieces_.back().first);
    pieces_.pop_back();
    piece.reset();
  }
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
