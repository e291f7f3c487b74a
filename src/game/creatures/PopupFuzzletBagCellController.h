#pragma once
// One cell of the creature bag (layout "popup_fuzzlet_bag_cell"): the creature's name,
// elements, picture, health gauge (full, or empty when defeated), "Lv:3/10" or "Lv:MAX",
// its evolution step ("F" for a final form), and its heal or evolve button. An empty record,
// or one the catalog no longer knows, shows an empty cell.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class FuzzletBagSlotData;
class GameObject;
class HueEffect;
class Image;
class Slider;
class Text;

class PopupFuzzletBagCellController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_fuzzlet_bag_cell";
  static constexpr int kElementImages = 3;
  static constexpr float kGaugeMax = 10;

  using CellCallback = std::function<void(PopupFuzzletBagCellController&)>;
  CellCallback onClicked, onEvolveClicked, onHealClicked;

  Button* btnCell = nullptr;
  GameObject* hasFuzzletContainer = nullptr;
  Text* txtName = nullptr;
  std::vector<Image*> imgStones;
  Image* fuzzletIcon = nullptr;
  HueEffect* fuzzletIconHsvModifier = nullptr;
  Slider* sliderLevel = nullptr;
  Text* txtLevel = nullptr;
  GameObject* iconEvolutionYellow = nullptr;
  Text* txtEvolution = nullptr;
  Button* btnHeal = nullptr;
  Button* btnEvolve = nullptr;
  std::shared_ptr<FuzzletBagSlotData> data;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void SetData(std::shared_ptr<FuzzletBagSlotData> slotData);
  void OnClicked();
  void OnEvolveClicked();
  void OnHealClicked();

 private:
  bool wired_ = false;
};

}  // namespace fz
