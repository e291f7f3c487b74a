#include "game/scenes/Game.h"

#include <memory>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/ui/Layouts.h"
#include "game/core/CorePorts.h"
#include "game/core/MessageBus.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/scenes/OnboardingScenes.h"
#include "game/scenes/StartupScenes.h"
#include "game/data/DataManager.h"
#include "game/scenes/DataManagerPort.h"
#include "game/scenes/MenuScreenScene.h"
#include "game/scenes/PlayScreenScene.h"
#include "game/tutorial/CharacterSkyDiveScreenController.h"
#include "game/tutorial/SelectCharacterController.h"
#include "game/tutorial/StoryPanelController.h"
#include "game/tutorial/StoryScreenController.h"
#include "game/ui/DetailPanelController.h"
#include "game/ui/Panel1Controller.h"
#include "game/ui/Panel2Controller.h"
#include "game/ui/Panel3Controller.h"
#include "game/ui/PanelNavigationController.h"
#include "platform/PlatformServices.h"

namespace fz {

namespace {
// Keeps the adapter alive as long as the engine that points at it.
struct DataPortHolder : EngineService {
  explicit DataPortHolder(Engine&) {}
  DataManagerPort port;
};
}  // namespace

void Game::Install(Engine& engine, const Paths& paths, const TimeSource* stopwatch) {
  auto& platform = engine.Service<PlatformServices>();
  // The player's volumes reach the sound as soon as the save is read.
  Engine* e = &engine;
  DataManager::SetUp(paths, platform.clock(), platform.deviceClock(), engine.random(), platform.settings(), stopwatch,
                     [e](float sfx, float music) {
                       auto& sound = e->Service<SoundManager>();
                       sound.SetCategoryVolume(SoundManager::kSfx, sfx);
                       sound.SetCategoryVolume(SoundManager::kMusic, music);
                     });
  // The bus's delivery budget too: on the frame clock no message waits for a slow frame, so a
  // run delivers the same messages in the same frames however fast the machine is.
  if (stopwatch) MessageBus::SetDefaultRealtimeSource(stopwatch);
  engine.Service<CorePorts>().data = &engine.Service<DataPortHolder>().port;
  RegisterScenes(engine, paths.assetDir);
}

void Game::RegisterUiControllers(Layouts& layouts) {
  layouts.RegisterController<PanelNavigationController>("PanelNavigationController");
  layouts.RegisterController<Panel1Controller>("Panel1Controller");
  layouts.RegisterController<Panel2Controller>("Panel2Controller");
  layouts.RegisterController<Panel3Controller>("Panel3Controller");
  layouts.RegisterController<DetailPanelController>("DetailPanelController");
  layouts.RegisterController<PanelController>("PanelController");
  layouts.RegisterController<StoryScreenController>("StoryScreenController");
  layouts.RegisterController<SelectCharacterController>("SelectCharacterController");
  layouts.RegisterController<StoryPanelController>("StoryPanelController");
  layouts.RegisterController<CharacterSkyDiveScreenController>("CharacterSkyDiveScreenController");
}

void Game::RegisterScenes(Engine& engine, const std::string& assetDir) {
  RegisterUiControllers(engine.Service<Layouts>());
  // Every button of the game clicks when pressed.
  engine.Service<Layouts>().SetOnBuilt([](GameObject& root) { SoundOnTouchDown::AddToButtons(root); });
  StartupScenes::Register(engine, assetDir);
  OnboardingScenes::Register(engine);
  auto& scenes = engine.scenes();
  // The whole play screen: the machine with the HUD, slots and reward effects.
  if (!scenes.Has(PlayScreenScene::kName)) PlayScreenScene::Register(engine);
  // The hub: the island, the side menu and its popups.
  if (!scenes.Has(MenuScreenScene::kName)) MenuScreenScene::Register(engine);
}

}  // namespace fz
