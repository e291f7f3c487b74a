#pragma once
// Reads the widget parts of a layout node ("image", "text", "button", ...) onto a game object.
// References to other widgets ("fill": "Fill") are handed back to the builder, which resolves
// them by name once the whole tree exists.
#include <functional>
#include <string>

namespace fz {

class GameObject;
class LayoutFields;

class LayoutWidgetReader {
 public:
  // apply returns an empty text on success, else what is wrong with the target.
  using Apply = std::function<std::string(GameObject& target)>;
  using RefSink = std::function<void(const std::string& key, const std::string& target, Apply apply)>;

  static void Canvas(LayoutFields& f, GameObject& go);
  static void CanvasGroup(LayoutFields& f, GameObject& go);
  static void Image(LayoutFields& f, GameObject& go);
  static void Text(LayoutFields& f, GameObject& go);
  static void Button(LayoutFields& f, GameObject& go, const RefSink& refs);
  static void Toggle(LayoutFields& f, GameObject& go, const RefSink& refs);
  static void ToggleGroup(LayoutFields& f, GameObject& go);
  static void Slider(LayoutFields& f, GameObject& go, const RefSink& refs);
  static void Scroll(LayoutFields& f, GameObject& go, const RefSink& refs);
  static void Grey(LayoutFields& f, GameObject& go);
  static void Hue(LayoutFields& f, GameObject& go);
};

}  // namespace fz
