#pragma once
// One row of the mission list: the template's icon, name and description, the reward, and
// exactly one of the finished mark, the progress bar and the claim button. The final
// mission has its own background. The claim goes to the list (onClaim), once per claim.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class GameObject;
class Image;
class MissionDetail;
class ProgressBarController;
class Text;

class MissionListItemController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "mission_row";

  Image* imgIcon = nullptr;
  Text* txtName = nullptr;
  Text* txtDescription = nullptr;
  Image* imgReward = nullptr;
  Text* txtReward = nullptr;
  ProgressBarController* progressBar = nullptr;
  Button* btnClaim = nullptr;
  GameObject* imgFinished = nullptr;
  GameObject* specialBackground = nullptr;
  std::function<void(MissionListItemController&)> onClaim;

  void SetData(std::shared_ptr<MissionDetail> mission);
  const std::shared_ptr<MissionDetail>& mission() const { return mission_; }
  void OnClaimClick();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  std::shared_ptr<MissionDetail> mission_;
};

}  // namespace fz
