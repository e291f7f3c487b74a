/*
 * Wires the demo's widgets to small handlers and fills its list once. BindWidgets has to run
 * before Awake, which uses the pointers without a null check. After that the listeners do the
 * work: the two counting buttons change clicks_ and refresh the label, and the slider writes its
 * own text.
 */
#include "app/UiDemoController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

namespace {
constexpr float kRowPitch = 76;
const char* const kStones[] = {"Fire", "Water", "Grass",  "Electric", "Bug",   "Fly",
                               "Rock", "Ice",   "Poison", "Fairy",    "Ghost", "Dragon"};
}  // namespace

void UiDemoController::BindWidgets(WidgetBinder& b) {
  b.Bind(btnPrimary, "btnPrimary");
  b.Bind(btnSecondary, "btnSecondary");
  b.Bind(btnDisabled, "btnDisabled");
  b.Bind(btnClose, "btnClose");
  b.Bind(btnFaded, "btnFaded");
  b.Bind(txtClicks, "txtClicks");
  b.Bind(txtVolume, "txtVolume");
  b.Bind(sliderVolume, "sliderVolume");
  b.Bind(sliderLevel, "sliderLevel");
  b.Bind(tabDay, "tabDay");
  b.Bind(toggleSound, "toggleSound");
  b.Bind(toggleMusic, "toggleMusic");
  b.Bind(listScroll, "ListPanel");
  b.Bind(listContent, "listContent");
}

void UiDemoController::Awake() {
  btnPrimary->onClick.AddListener([this] {
    ++clicks_;
    ShowClicks();
  });
  btnSecondary->onClick.AddListener([this] {
    clicks_ = 0;
    ShowClicks();
  });
  // Leaves clicks_ alone, so the next counted tap shows the old count plus one.
  btnClose->onClick.AddListener([this] { txtClicks->SetText("Close tapped"); });
  // Rounds to the nearest whole percent: 0.456 shows as 46%.
  sliderVolume->onValueChanged.AddListener(
      [this](float v) { txtVolume->SetText(fmt::format("{}%", static_cast<int>(std::lround(v * 100)))); });

  Layouts& layouts = engine().Service<Layouts>();
  // kStones is indexed by row, so kRows must not grow past its twelve names.
  for (int i = 0; i < kRows; ++i) {
    Layouts::Result row = layouts.Build("ui_demo_row", &listContent->transform());
    if (!row) break;
    row.root->SetName(fmt::format("Row{}", i + 1));
    // Rows run downwards from the top one at 0: the third sits at -152.
    RectTransform::Of(*row.root).SetAnchoredPosition({0, -kRowPitch * i});
    if (Text* t = row.root->GetComponentInChildren<Text>())
      t->SetText(fmt::format("{} stone  x{}", kStones[i], 3 * i + 1));
  }
  // The last row needs no gap of 8 below it, so twelve rows give 76 * 12 - 8 = 904.
  listContent->SetSizeDelta({0, kRowPitch * kRows - 8});
}

void UiDemoController::ShowClicks() {
  // Zero shows the prompt, 1 gives "Tapped 1 time" and 2 gives "Tapped 2 times".
  txtClicks->SetText(clicks_ == 0 ? "Tap a button" : fmt::format("Tapped {} time{}", clicks_, clicks_ == 1 ? "" : "s"));
}

}  // namespace fz
