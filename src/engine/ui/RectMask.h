#pragma once
// Clips everything drawn below it (and hit tests) to its own rectangle on screen: the
// viewport of a scroll view. Rotated masks clip to their screen bounding box.
#include "engine/core/Component.h"

namespace fz {

class RectMask : public Component {};

}  // namespace fz
