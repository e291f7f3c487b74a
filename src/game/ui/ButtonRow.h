#pragma once
// Lines up the active children of a row side by side, centred, with a gap between them, so
// a dialog that hides one of its buttons does not leave a hole.
namespace fz {

class Transform;

class ButtonRow {
 public:
  // gap in canvas units.
  static void Arrange(Transform& row, float gap);
};

}  // namespace fz
