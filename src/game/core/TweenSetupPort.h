#pragma once
// The tweening set-up the application manager asks for once at start: recycling of finished
// tweens on, safe mode on, default logging. The default changes nothing.
namespace fz {

class TweenSetupPort {
 public:
  virtual ~TweenSetupPort() = default;
  virtual void initTweening() {}
};

}  // namespace fz
