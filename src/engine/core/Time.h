#pragma once
// The engine's clocks for one frame. deltaTime is the frame's game time (scaled by
// timeScale and capped at maximumDeltaTime); inside a physics step deltaTime and time read
// the fixed step instead. Real time is never scaled.
namespace fz {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  double realtimeSinceStartup() const { return realtime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }
  long long frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0;
  double accumulator_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = kFixedDeltaTime;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  long long frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace fz
