#include "game/creatures/FuzzletInGameController.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/FuzzletData.h"
#include "game/data/FuzzletInfo.h"
#include "game/data/GameInformation.h"

namespace fz {

namespace {
// A defeated creature is drawn dim and purple.
constexpr Color kHealthy = Color::White();
constexpr Color kDefeated{0.75f, 0.45f, 0.72f, 1};

float Progress(const FuzzletData& d) { return static_cast<float>(d.level) + static_cast<float>(d.exp) / 100.0f; }
}  // namespace

void FuzzletInGameController::BindWidgets(WidgetBinder& b) {
  b.Bind(icon, "icon");
  b.Bind(sliderLevel, "sliderLevel");
  b.Bind(txtLevel, "txtLevel");
  b.Bind(txtLevelContainer, "txtLevelContainer");
  b.Bind(txtMax, "txtMax");
  b.Bind(clock, "clock");
}

void FuzzletInGameController::SetData(std::shared_ptr<FuzzletData> record) {
  data = std::move(record);
  if (!data) return;
  txtLevelContainer->SetActive(false);
  txtMax->SetActive(false);
  const FuzzletInfo* info = data->info();
  icon->SetSprite(info ? info->icon : std::string());
  const int maxLevel = data->maxLevel();
  if (data->level < maxLevel) {
    txtLevelContainer->SetActive(true);
    sliderLevel->SetValueWithoutNotify(static_cast<float>(data->exp) / 100.0f);
    txtLevel->SetText(fmt::format("{}/{}", data->level, maxLevel));
    currentSliderValue = Progress(*data);
  } else {
    txtMax->SetActive(true);
    sliderLevel->SetValueWithoutNotify(1);
  }
  icon->SetColor(data->isDefeated ? kDefeated : kHealthy);
  clock->SetActive(data->isDefeated);
}

void FuzzletInGameController::PlayEffectIncreaseLevel(std::function<void()> onFinished) {
  if (!data) {
    if (onFinished) onFinished();
    return;
  }
  if (GameInformation* catalog = GameInformation::Instance())
    engine().Service<SoundManager>().Play(catalog->soundCollection.petLevelUp);
  Handle<FuzzletInGameController> self(this);
  const float to = Progress(*data);
  engine()
      .Service<TweenManager>()
      .FloatValue(currentSliderValue, to, kLevelFillSeconds,
                  [self](float v) {
                    if (self) self->sliderLevel->SetValueWithoutNotify(v - std::floor(v));
                  })
      .SetTarget(*this)
      .OnComplete([self, onFinished] {
        if (!self) return;
        self->SetData(self->data);
        if (onFinished) onFinished();
      });
}

void FuzzletInGameController::HideThenRefresh() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  OnHidden();
}

void FuzzletInGameController::OnHidden() {
  if (!data || !data->hasFuzzlet()) {
    gameObject().SetActive(false);
    return;
  }
  SetData(data);
}

}  // namespace fz
