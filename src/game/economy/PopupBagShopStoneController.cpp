/*
 * Runs the stone shop: it shows the current offer, counts down to the next one, and turns a
 * purchase into stones flying to the bag button. Show brings the offer up to date, and Refresh
 * then matches the rows to the packages and restarts the countdown, which calls Refresh again when
 * the offer runs out. A buy tap comes from a row into OnBuy, where StoneShop settles the purchase
 * before any effect starts. The bought row is filled again when its first stone lands. The data is
 * already final by then, so the flight is display alone.
 */
#include "game/economy/PopupBagShopStoneController.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/ApplicationManager.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/BagShopStoneData.h"
#include "game/data/DataManager.h"
#include "game/economy/PopupBagController.h"
#include "game/economy/PopupBagShopStoneRowController.h"
#include "game/economy/StoneShop.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupNoticeWithPriceController.h"

namespace fz {

void PopupBagShopStoneController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  b.Bind(txtCountdown, "txtCountdown");
  b.Bind(itemContainer, "itemContainer");
  b.Bind(btnBack, "btnMyStones");
  b.Bind(imgButtonBack, "imgButtonBack");
  b.Bind(btnRefresh, "btnRefresh");
  b.Bind(btnClose, "btnClose");
  b.Bind(flyLayer, "flyLayer");
}

void PopupBagShopStoneController::Awake() {
  PopupBaseController::Awake();
  Handle<PopupBagShopStoneController> self(this);
  btnBack->onClick.AddListener([self] {
    if (self) self->OnButtonBackClicked();
  });
  btnRefresh->onClick.AddListener([self] {
    if (self) self->OnButtonRefreshClicked();
  });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

void PopupBagShopStoneController::Show(bool animated) {
  RegisterBackKey(&PopupBagShopStoneController::OnCloseClicked);
  PopupBaseController::Show(animated);
  BagShopStoneData& shop = *DataManager::Instance().bagShopStoneData;
  // An offer that ran out while the shop was closed has to be replaced before Refresh reads the
  // packages.
  shop.CheckAndResetData();
  shop.isCheckedNewPackages = true;
  Refresh();
}

void PopupBagShopStoneController::Refresh() {
  BagShopStoneData& shop = *DataManager::Instance().bagShopStoneData;
  Layouts& layouts = engine().Service<Layouts>();
  const size_t count = shop.packageDatas.size();
  // Rows are reused between offers and added just when the offer has more packages than rows.
  // After a failed build the rows that exist are still filled.
  while (items.size() < count) {
    std::string error;
    auto* row = layouts.BuildWith<PopupBagShopStoneRowController>(PopupBagShopStoneRowController::kLayout,
                                                                  &itemContainer->transform(), &error);
    if (!row) {
      Log::Error("stone shop: {}", error);
      break;
    }
    auto& rect = RectTransform::Of(row->gameObject());
    // The index is the row count before this one is added, so the third row sits at y = -400.
    rect.SetAnchoredPosition({0, -static_cast<float>(items.size()) * 200.0f});
    items.push_back(row);
  }
  Handle<PopupBagShopStoneController> self(this);
  for (size_t i = 0; i < items.size(); ++i) {
    PopupBagShopStoneRowController* row = items[i];
    row->gameObject().SetActive(i < count);
    // A smaller offer hides its spare rows, and they must not read past the end of the packages.
    if (i >= count) continue;
    row->SetData(shop.packageDatas[i]);
    row->onBuyClick = [self](PopupBagShopStoneRowController& r) {
      if (self) self->OnBuy(r);
    };
  }
  // Refresh is called from several places, so the old countdown is stopped first to keep two from
  // running together. None starts while the popup is hidden, as when a callback arrives after
  // closing.
  StopRoutine(countdown_);
  if (gameObject().activeInHierarchy()) countdown_ = StartRoutine(CountdownRoutine());
}

Routine PopupBagShopStoneController::CountdownRoutine() {
  for (;;) {
    BagShopStoneData& shop = *DataManager::Instance().bagShopStoneData;
    // The time left is worked out from the clock on each pass and not counted down, so a late or
    // long frame adds no error.
    const int64_t left = shop.nextResetTime().SecondsSince(DataContext::Current().Now());
    txtCountdown->SetText(StoneShop::CountdownText(left));
    if (left <= 0) {
      shop.CheckAndResetData();
      // The frame's wait limits the retries to one a frame if the offer still reads as expired
      // after the reset.
      co_await NextFrame();
      Refresh();  // starts the countdown anew
      co_return;
    }
    co_await Wait(1.0);
  }
}

void PopupBagShopStoneController::OnBuy(PopupBagShopStoneRowController& row) {
  DataManager& data = DataManager::Instance();
  // The row's data must not be null here; OnBuyClicked has checked it before calling.
  BagShopStonePackageData& package = *row.data;
  switch (StoneShop::Buy(data, package)) {
    case StonePurchase::SoldOut:
      return;
    case StonePurchase::NotEnoughGold:
      if (ApplicationManager* app = ApplicationManager::ins()) {
        Handle<PopupBagShopStoneController> self(this);
        // The gold may have changed in the gold shop, so its callback refreshes the rows to colour
        // the prices again.
        app->OpenShopGold([self] {
          if (self) self->Refresh();
        });
      }
      return;
    case StonePurchase::OverCap:
      if (auto* notice = PopupNoticeController::instance(engine()))
        notice->Show("Bag full", StoneShop::OverCapMessage(package), "OK");
      return;
    case StonePurchase::Bought:
      break;
  }
  // Blocks further taps on this row while its stones fly. The SetData call on landing lifts the
  // mask and shows the sold-out face if the package is now sold out.
  row.blockInteractionMask->SetActive(true);
  CatalogSound::Play(engine(), &SoundCollection::congrats);
  engine().Service<CreaturePorts>().hud->RefreshTopBar(true);
  // Every price is coloured again for the gold left; the bought row keeps its face until
  // its first stone has landed.
  for (PopupBagShopStoneRowController* other : items)
    if (other != &row && other->gameObject().activeSelf()) other->SetData(other->data);
  // The row is held by a handle because it may be destroyed before the flight ends.
  Handle<PopupBagShopStoneRowController> r(&row);
  ShowEffectStoneFlying(package.quantity, row.imgStone->sprite(), row.imgStone->transform().position(), [r] {
    if (r) r->SetData(r->data);
  });
}

// Sends one image per stone along a bent path to the bag button. The flights start together and
// share one flag, so the first to finish makes the button pulse and calls onFinished, while the
// others just remove their stone.
void PopupBagShopStoneController::ShowEffectStoneFlying(int quantity, const std::string& stoneIcon, Vec3 from,
                                                        Callback onFinished) {
  if (quantity <= 0) {
    // Nothing to fly: the purchase is done at once.
    if (onFinished) onFinished();
    return;
  }
  Engine& e = engine();
  TweenManager& tweens = e.Service<TweenManager>();
  Random& rng = e.random();
  auto landed = std::make_shared<bool>(false);
  Handle<PopupBagShopStoneController> self(this);
  // Each stone's completion holds the same callback through this pointer, not a copy of its own.
  auto done = std::make_shared<Callback>(std::move(onFinished));
  const Vec3 back = imgButtonBack->transform().position();
  for (int i = 0; i < quantity; ++i) {
    CatalogSound::Play(e, &SoundCollection::receiveStone);
    GameObject* stone = e.CreateGameObject("FlyingStone", &flyLayer->transform());
    RectTransform::Of(*stone).SetSizeDelta({96, 96});
    auto* img = stone->AddComponent<Image>();
    img->SetSprite(stoneIcon);
    img->SetPreserveAspect(true);
    // A flying stone must not catch touches meant for the buttons under it.
    img->SetRaycastTarget(false);
    stone->transform().SetPosition(from);
    // Each stone gets its own end point within 19 units of the button on both axes, so they do not
    // land in one spot.
    const Vec3 target{back.x + rng.Range(-kTargetScatter, kTargetScatter), back.y + rng.Range(-kTargetScatter, kTargetScatter),
                      back.z};
    const float m = rng.Range(-kMiddleScatter, kMiddleScatter);
    // The bend lies a fifth of the way along, with the same offset on both axes. From (0, 0) to
    // (500, -300) with m = 40 it is (100 + 40, -60 + 40) = (140, -20).
    const Vec3 middle{from.x + (target.x - from.x) * 0.2f + m, from.y + (target.y - from.y) * 0.2f + m, from.z};
    const std::array<Vec3, 3> path{from, middle, target};
    Handle<GameObject> h(stone);
    tweens.Path(stone->transform(), path, kFlightSeconds, PathType::Linear, 10)
        .SetEase(Ease::InQuad)
        .OnComplete([h, self, landed, done, &tweens, &e] {
          // Comes before the test of the flag, so the later stones are removed too.
          if (h) e.Destroy(h.get());
          if (*landed) return;
          *landed = true;
          if (self && self->imgButtonBack) {
            Transform& t = self->imgButtonBack->transform();
            tweens.Scale(t, 1.2f, 0.2f).OnComplete([self, &tweens] {
              if (self && self->imgButtonBack) tweens.Scale(self->imgButtonBack->transform(), 1.0f, 0.2f);
            });
          }
          // Outside the test of self, so the purchase is finished even if the popup has gone.
          if (*done) (*done)();
        });
  }
}

void PopupBagShopStoneController::OnCloseClicked() {
  RemoveBackKey(&PopupBagShopStoneController::OnCloseClicked);
  Hide();
}

void PopupBagShopStoneController::OnButtonBackClicked() {
  RemoveBackKey(&PopupBagShopStoneController::OnCloseClicked);
  // The counterpart of the bag's shop button: this popup is finished without Hide and the bag
  // opens unanimated, with no stones selected.
  OnHideFinished();
  if (popupBagController) popupBagController->Show(nullptr, false);
}

void PopupBagShopStoneController::OnButtonRefreshClicked() {
  auto* dialog = PopupNoticeWithPriceController::instance(engine());
  if (!dialog) return;
  Handle<PopupBagShopStoneController> self(this);
  // The engine is captured apart from the popup. The new offer is drawn and the top bar refreshed
  // even if the popup has been destroyed, and just the row refresh depends on the handle.
  Engine* e = &engine();
  dialog->Show(kRefreshMessage, 0, Currency::Diamond, [] {}, nullptr, true, "Watch",
               [self, e] {
                 StoneShop::RefreshByVideo(*DataManager::Instance().bagShopStoneData);
                 if (self) self->Refresh();
                 e->Service<CreaturePorts>().hud->RefreshTopBar(true);
               },
               false, 0);
}

}  // namespace fz
