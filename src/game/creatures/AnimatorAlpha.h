#pragma once
// The alpha writer of the creature animations: a fade goes to the target's canvas group
// when it has one, else to the alpha of its graphic (image or text).
namespace fz {

class GameObject;

class AnimatorAlpha {
 public:
  static void Write(GameObject& target, float alpha);
};

}  // namespace fz
