#include "game/core/PressBackKeyController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace fz {


void PressBackKeyController::RegisterNewCallback(BackKeyHandler handler) {
  onKeyBackClicked.push_back(std::move(handler));
}

void PressBackKeyController::RemoveCurrentCallback(const BackKeyHandler& callBack) {
  auto it = std::find(onKeyBackClicked.begin(), onKeyBackClicked.end(), callBack);
  if (it != onKeyBackClicked.end()) onKeyBackClicked.erase(it);
}

void PressBackKeyController::ClearAllCallback() { onKeyBackClicked.clear(); }

void PressBackKeyController::Awake() { KeepFirst(this); }

void PressBackKeyController::OnEnable() {
  // Hiding the object ends the routine, maybe inside its guard: start afresh, armed.
  if (!started_ || checking_.running()) return;
  canPressButtonEscape = true;
  checking_ = StartRoutine(C_CheckBackKey());
}

void PressBackKeyController::Start() {
  started_ = true;
  checking_ = StartRoutine(C_CheckBackKey());
}

Routine PressBackKeyController::C_CheckBackKey() {
  Input& input = engine().Service<Input>();
  while (true) {
    if (canPressButtonEscape && enableCheckBackKey && !coveredByFullScreenAd_ && input.GetKeyUp(Key::Escape) &&
        !onKeyBackClicked.empty()) {
      canPressButtonEscape = false;
      Handle<PressBackKeyController> self(this);
      HandlePress();
      if (!self) co_return;
      co_await WaitRealtime(kGuardSeconds);
      canPressButtonEscape = true;
      continue;  // a release in the frame the guard ends counts
    }
    co_await NextFrame{};
  }
}

void PressBackKeyController::HandlePress() {
  BackKeyHandler top = onKeyBackClicked.back();  // the handler may change the stack
  try {
    top();
    return;
  } catch (const std::exception& e) {
    Log::Error("{}: {}", engine().scenes().activeSceneName(), e.what());
  } catch (...) {
    Log::Error("{}: unknown error in a back-key handler", engine().scenes().activeSceneName());
  }
  {
    // Drop the handler that failed, wherever it now stands, so it cannot fail again.
    auto it = std::find(onKeyBackClicked.rbegin(), onKeyBackClicked.rend(), top);
    if (it != onKeyBackClicked.rend()) onKeyBackClicked.erase(std::next(it).base());
  }
}

}  // namespace fz
