#pragma once
// The popup gallery (--scene popup-demo): opens each shared popup in turn, in its variants
// (message, dialog, dialog with a video, prices one can and cannot pay, the heal countdown,
// the rewards, the gift and the tip), the next one a moment after the last has closed, and
// notes how each was closed. A step with a video waits (a few seconds at most) for one to
// be ready. So that every variant shows, it lends the player 100 gold and counts the
// tutorial as done, in memory only; the gallery never saves.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class Text;

class PopupDemoController : public Component, public LayoutBound {
 public:
  static constexpr float kPause = 0.4f;            // seconds between two popups
  static constexpr float kVideoPatience = 8;       // seconds a video step waits for a video

  struct Step {
    std::string name;
    bool wantsVideo = false;
    std::function<void(PopupDemoController&)> open;
  };

  Text* txtStep = nullptr;
  Text* txtLast = nullptr;
  Button* btnNext = nullptr;
  Text* txtNext = nullptr;

  static const std::vector<Step>& Steps();
  // Opens the next step now (unless a shared popup is open).
  void OpenNext();
  // Step (1-based, 0 before the first), its name, what happened, and the videos that paid.
  nlohmann::json State() const;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Start() override;

 private:
  // Callbacks for the popups: the step closed with this event (the next step follows after
  // a pause), or only something to note; video counts a reward paid by a video.
  std::function<void()> Closed(std::string event, bool video = false);
  std::function<void()> Noted(std::string event, bool video = false);
  void OnClosed(const std::string& event);
  void Note(const std::string& event);
  bool videoReady() const;
  Routine C_WaitForGift();
  void ShowStep();
  bool AnyPopupOpen() const;
  Routine C_Open(size_t index, float delay);

  size_t next_ = 0;   // index of the step to open next
  size_t shown_ = 0;  // steps opened so far
  bool opening_ = false;
  int videoRewards_ = 0;
  std::vector<std::string> events_;
};

}  // namespace fz
