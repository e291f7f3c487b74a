#pragma once
// Plays a sound the moment its object is pressed, whatever else it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class SoundOnTouchDown2 : public Component, public IPointerDownHandler {
 public:
  std::string clip = "buttonClick";
  void OnPointerDown(const PointerEventData& e) override;
};

}  // namespace fz
