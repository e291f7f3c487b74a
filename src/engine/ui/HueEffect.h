#pragma once
// Shifts the hue, saturation and value of the Image on the same object, scaled by range:
// range 0 is off, 1 applies the settings fully (defeated creatures).
#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"

namespace fz {

class HueEffect : public Component {
 public:
  float hue = 0;         // degrees
  float saturation = 1;  // multiplier at full range
  float value = 1;       // multiplier at full range

  float range() const { return range_; }
  void SetRange(float r) { range_ = r < 0 ? 0 : (r > 1 ? 1 : r); }
  ImageEffect effect() const {
    ImageEffect e;
    e.hueShift = hue * range_;
    e.saturation = 1 + (saturation - 1) * range_;
    e.brightness = 1 + (value - 1) * range_;
    return e;
  }

 private:
  float range_ = 0;
};

}  // namespace fz
