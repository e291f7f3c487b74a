#pragma once
// A creature's detail from the bag (layout "popup_fuzzlet_bag_detail"): picture, name, story,
// "Evolution Form: #6 Final", its element badges, its element matchups with the buttons that
// switch the current element, and the release for its sell price (refused for the last slot
// creature). Opening it marks the form as viewed in the gallery. Releasing acts once per
// showing.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class FuzzletData;
class FuzzletElementsView;
class Image;
class PopupGalleryDetailElementController;
class Text;
struct FuzzletInfo;

class PopupFuzzletBagDetailController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_fuzzlet_bag_detail";
  static constexpr float RELEASE_TO_CLOSE_SECONDS = 0.2f;
  static constexpr float COINS_ABOVE_ICON = 2.0f;  // world units
  static constexpr int kBadges = 3;
  static constexpr float kBadgePitch = 96;  // reference pixels between badges

  Image* icon = nullptr;
  Text* txtName = nullptr;
  Text* txtDescription = nullptr;
  Text* txtEvolutionForm = nullptr;
  std::vector<PopupGalleryDetailElementController*> elementControllers;
  Image* elementLeft = nullptr;
  Image* elementRight = nullptr;
  FuzzletElementsView* elements = nullptr;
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
  void OnReleaseClicked();
  void OnCloseClicked();  // also the back key
  bool acted() const { return acted_; }

  // "Evolution Form: #6", with " Final" for a final form.
  static std::string EvolutionFormText(const FuzzletInfo& info);
  // Badge i shows element i (a creature with three elements: badge 0 and the two squares).
  static void ShowBadges(const FuzzletInfo& info, const std::vector<PopupGalleryDetailElementController*>& badges,
                         Image* left, Image* right);
  // Adds the form to the viewed list when missing; true when it was added.
  static bool MarkViewed(int id);

 private:
  bool acted_ = false;
};

}  // namespace fz
