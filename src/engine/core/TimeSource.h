#pragma once
// Where the engine's clocks come from: seconds on a monotonic scale. The app uses the
// steady clock; tests and scripted runs use ManualTimeSource and step it by exact amounts.
namespace fz {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual double Seconds() const = 0;
};

}  // namespace fz
