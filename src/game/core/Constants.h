#pragma once
// Names shared across the game: the five scenes.
namespace fz {

struct Constants {
  static constexpr const char* kSplashScene = "SplashScreen";
  static constexpr const char* kStoryScreen = "StoryScreen";
  static constexpr const char* kCharacterSkyDive = "CharacterSkyDiveScreen";
  static constexpr const char* kMainMenuScene = "MenuScreen";
  static constexpr const char* kGamePlayScene = "PlayScreen";
};

}  // namespace fz
