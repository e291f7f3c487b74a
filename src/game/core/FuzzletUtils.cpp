/*
 * Holds the shared delay routine; an empty func just lets the wait run out.
 */
#include "game/core/FuzzletUtils.h"

namespace fz {

Routine FuzzletUtils::C_DelayFunc(float sec, std::function<void()> func) {
  co_await Wait(sec);
  if (func) func();
}

}  // namespace fz
