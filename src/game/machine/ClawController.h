#pragma once
// Marks the claw's root object; it carries no behaviour of its own.
#include "engine/core/Component.h"

namespace fz {

class ClawController : public Component {};

}  // namespace fz
