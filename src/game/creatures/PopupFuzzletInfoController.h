#pragma once
// A slot creature's info (layout "popup_fuzzlet_info"): picture (tinted when defeated),
// name, "Next Evolution is lv10", level and HP with their bars (a defeated creature shows
// HP 0 of its full value and the heal button), "Evolution Form: #1", the element matchups,
// the heal dialog and the release for its sell price (refused for the last slot creature).
// Releasing acts once per showing.
#include <memory>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class FuzzletData;
class FuzzletElementsView;
class HueEffect;
class Image;
class Slider;
class Text;
struct FuzzletInfo;

class PopupFuzzletInfoController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_fuzzlet_info";
  static constexpr float RELEASE_TO_CLOSE_SECONDS = 0.3f;

  Image* imgFuzzlet = nullptr;
  HueEffect* imgFuzzletHSVModifier = nullptr;
  Text* txtName = nullptr;
  Text* txtDescription = nullptr;
  Text* txtLevel = nullptr;
  Slider* sliderLevel = nullptr;
  Text* txtHp = nullptr;
  Slider* sliderHp = nullptr;
  Text* txtEvolutionForm = nullptr;
  FuzzletElementsView* elements = nullptr;
  Button* btnHeal = nullptr;
  Button* btnRelease = nullptr;
  Button* btnClose = nullptr;
  std::shared_ptr<FuzzletData> fuzzletData;
  const FuzzletInfo* fuzzletInfo = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  // Opens for a record; clears the close callback of an earlier showing (set it after).
  void Show(std::shared_ptr<FuzzletData> record);
  using PopupBaseController::Show;
  void Refresh();
  void OnLeftTypeClicked();
  void OnRightTypeClicked();
  void OnReleaseClick();
  void OnHealClick();
  void OnCloseClicked();  // also the back key
  bool acted() const { return acted_; }

  // The HP the popup shows: hp to the nearest whole number (halfway to even), at least 1 as
  // the bar's maximum; the current value is 0 when defeated.
  static int FullHp(float hp);

 private:
  bool acted_ = false;
};

}  // namespace fz
