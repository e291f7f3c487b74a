#pragma once
// The tutorial as the state dump shows it to scripts: the stage routine (stage, what it waits
// for, the instruction, whether taps are swallowed or the back key held, the battle lesson)
// and the focus guide (whether it shows and takes taps, its hot spot in reference pixels with
// the origin top left, the hand's side, what it points at).
#include <nlohmann/json.hpp>

namespace fz {

class Engine;

class TutorialState {
 public:
  static nlohmann::json Tutorial();
  static nlohmann::json Guide(Engine& engine);
};

}  // namespace fz
