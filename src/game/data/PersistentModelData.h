#pragma once
// A prize left in the machine at the last save: its kind, world position and Euler angles
// (degrees), so the machine can be filled again as it was.
#include "engine/core/Math.h"
#include "game/data/ModelType.h"

namespace fz {

struct PersistentModelData {
  ModelType modelType = ModelType::MEgg;
  Vec3 position;
  Vec3 rotation;

  PersistentModelData() = default;
  PersistentModelData(ModelType type, Vec3 worldPosition, Vec3 eulerAngles)
      : modelType(type), position(worldPosition), rotation(eulerAngles) {}
  bool operator==(const PersistentModelData&) const = default;
};

}  // namespace fz
