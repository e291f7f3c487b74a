#pragma once
// The two scenes before the first play screen: the story ("StoryScreen": the character
// choice and the story pages, all from the story_screen layout) and the sky dive
// ("CharacterSkyDiveScreen": the chosen character falling through the clouds onto the
// island, the camera following, and the start button of the skydive_screen layout).
namespace fz {

class Engine;
class Scene;

class OnboardingScenes {
 public:
  // Where the dive starts and how the camera frames it, world units.
  static constexpr float kStartY = 38;
  static constexpr float kCameraBelowCharacter = 2.5f;
  static constexpr float kCameraMinY = 3.4f;
  static constexpr float kCharacterScale = 1.2f;
  static constexpr float kSwayY = 2.2f;  // the sway's pivot above the feet, unscaled

  static void Register(Engine& engine);
  static void BuildStory(Scene& scene);
  static void BuildSkyDive(Scene& scene);
};

}  // namespace fz
