#include "game/economy/ProgressBarController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/economy/MissionRules.h"

namespace fz {

void ProgressBarController::BindWidgets(WidgetBinder& b) {
  b.Bind(imgFill, "imgFill");
  b.Bind(txtProgress, "txtProgress");
}

void ProgressBarController::SetData(int current, int max) {
  txtProgress->SetText(std::to_string(current) + "/" + std::to_string(max));
  // The fill is a sliced pill: its right edge moves, so its round ends keep their shape.
  RectTransform& fill = RectTransform::Of(imgFill->gameObject());
  const float f = MissionRules::Fill(current, max);
  fill.SetAnchorMax({f, fill.anchorMax().y});
  imgFill->gameObject().SetActive(f > 0);
}

}  // namespace fz
