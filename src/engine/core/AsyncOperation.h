#pragma once
// Progress of a scene load spread over several frames. progress climbs to 0.9 while loading
// and reaches 1 when the scene is active; with allowSceneActivation false it waits at 0.9.
#include <string>

namespace fz {

struct AsyncOperation {
  std::string sceneName;
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

}  // namespace fz
