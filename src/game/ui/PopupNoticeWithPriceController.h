#pragma once
// The shared priced confirm dialog: a message, a price button in gold or diamonds (only for
// a price above 0), an optional video button and an optional countdown with a little clock.
// The price shows white when the player can pay it, else NOT_ENOUGH_MONEY_COLOR; pressing
// it without the money keeps the dialog open and opens the shop for that currency. The
// dialog never takes the money: onSubmit pays. Cancel, the back key and the end of the
// countdown run onCancel; a watched video runs onVideoWatched. One for the run: instance().
#include <cstdint>
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/Currency.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/SharedPopupInstance.h"

namespace fz {

class Button;
class Canvas;
class ClockController;
class GameObject;
class Image;
class Text;

class PopupNoticeWithPriceController : public PopupBaseController,
                                       public LayoutBound,
                                       public SharedPopupInstance<PopupNoticeWithPriceController> {
 public:
  static constexpr const char* kFreeTitle = "Free";
  static constexpr const char* kWatchTitle = "Watch";
  static constexpr float kButtonGap = 32;  // between the price and video buttons

  Canvas* canvas = nullptr;
  Text* txtMessage = nullptr;
  Button* btnSubmit = nullptr;
  Text* txtPrice = nullptr;
  Image* imgCurrency = nullptr;
  Button* btnVideo = nullptr;
  Text* txtVideoTitle = nullptr;
  GameObject* countdownContainer = nullptr;
  ClockController* clockController = nullptr;
  Text* txtCountdown = nullptr;
  std::string sprGold = "icon/gold";
  std::string sprDiamond = "icon/diamond";
  Callback onSubmit;
  Callback onCancel;
  Callback onVideoWatched;
  Currency currency = Currency::Gold;
  int price = 0;

  static PopupNoticeWithPriceController* instance(Engine& engine) { return Find(engine); }
  static bool isShowing(Engine& engine);

  // Every part of the dialog; timeLeft in seconds.
  void Show(const std::string& message, int price, Currency currency, Callback onSubmit, Callback onCancel,
            bool showVideo, const std::string& btnVideoTitle, Callback onVideoWatched, bool showCountdown,
            double timeLeft);
  // A price and Cancel; no video, no countdown.
  void Show(const std::string& message, int price, Currency currency, Callback onSubmit = nullptr,
            Callback onCancel = nullptr);
  // No price: a "Watch" video button and a countdown (the heal dialogs).
  void ShowWithCountdownAndVideo(const std::string& message, double timeLeft, Callback onVideoWatched = nullptr,
                                 Callback onCancel = nullptr);
  using PopupBaseController::Show;

  // The currency's icon, and the price white or NOT_ENOUGH_MONEY_COLOR.
  void RefreshPriceColor();
  void onButtonOkClick();
  void OnButtonVideoClick();
  void onButtonCancelClick();
  void StartCountDown(double timeLeft);
  void StopCountDown();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  int64_t Held() const;
  void CloseThen(Callback& callback);
  Routine C_CountDown(double timeLeft);

  RoutineHandle countdown_;
};

}  // namespace fz
