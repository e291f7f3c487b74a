#include "app/BotTable.h"

#include "app/BotContext.h"
#include "app/BotMachine.h"
#include "app/BotRoutines.h"
#include "app/BotView.h"

namespace fz {

const std::vector<BotScreen>& BotTable::Screens() {
  // Popups first by the name "popups" gives them, then scenes. The shared dialogs are
  // listed under their objects' names (PopupNotice, PopupReward...).
  static const std::vector<BotScreen> screens = {
      // Scenes.
      {"SplashScreen", {}, &BotTable::Wait},
      // The first character, then each story page.
      {"StoryScreen", {"btnOkay", "btnContinue", "btnNext"}},
      {"CharacterSkyDiveScreen", {"btnGo", "btnNext"}},
      {"MenuScreen", {"btnPlay", "btnNext"}},
      {"PlayScreen", {}, &BotMachine::Play},
      // The machine's own popups.
      {"PopupCatch", {}, &BotRoutines::Catch},
      {"PopupRemove", {}, &BotRoutines::Remove},
      {"PopupRemoveConfirm", {"btnClose"}},
      {"PopupUnlockFuzzletSlot", {}, &BotRoutines::UnlockSlot},
      {"PopupEvolve", {}, &BotRoutines::Evolve},
      {"PopupEvolveEffect", {}, &BotTable::Wait},
      {"PopupSelectFuzzletToBattle", {}, &BotRoutines::SelectFighter},
      {"PopupBattle", {}, &BotMachine::Battle},
      {"PopupBattleComboInfo", {}, &BotTable::Wait},
      {"PopupBoost", {"btnClose"}},
      {"PopupMission", {}, &BotRoutines::Missions},
      {"PopupSpinner", {}, &BotRoutines::Spinner},
      {"PopupResetMachine", {}, &BotRoutines::ResetMachine},
      {"PopupFuzzletBag", {"btnClose"}},
      {"PopupFuzzletBagDetail", {"btnClose"}},
      {"PopupFuzzletInfo", {"btnClose"}},
      {"PopupGallery", {"btnClose"}},
      {"PopupGalleryDetail", {"btnClose"}},
      // The shops, the bags, the characters and the settings: looked at and closed.
      {"PopupShop", {"btnClose"}},
      {"PopupBag", {"btnClose"}},
      {"PopupBagShopStone", {"btnClose"}},
      {"PopupCharacter", {"btnClose"}},
      {"PopupCharacterGachaReward", {"btnEquip", "btnClose"}},
      {"PopupSetting", {"btnClose"}},
      {"PopupPrivacy", {"btnClose"}},
      {"PopupCredit", {"btnClose"}},
      {"PopupMoreGame", {"btnClose"}},
      // Videos are allowed (they pay rewards); the rating waits for later.
      {"PopupConsent", {"btnAllow"}},
      {"PopupRateUs", {"btnLater", "btnNever"}},
      // The shared dialogs.
      {"PopupReward", {"btnDoubleReward", "btnOkay", "btnClose"}, nullptr, true},
      {"PopupRewardSpecial", {"btnOkay"}},
      {"PopupTip", {"btnOkay", "btnClose"}},
      {"PopupNotice", {"_buttonDone", "_buttonOk", "buttonWatchVideo", "_buttonCancel"}, &BotRoutines::Notice},
      {"PopupNoticeWithPrice", {}, &BotRoutines::PricedNotice},
  };
  return screens;
}

const BotScreen* BotTable::Find(const std::string& name) {
  for (const BotScreen& s : Screens())
    if (s.name == name) return &s;
  return nullptr;
}

BotResult BotTable::Press(BotContext& bot, const BotView& view, const BotScreen& screen) {
  bool isPopup = !view.popups().empty() && view.popups().front() == screen.name;
  std::string under = isPopup ? view.PopupPath(screen.name) : "";
  for (size_t i = 0; i < screen.press.size(); ++i) {
    if (screen.video && i == 0 && !bot.VideoAllowed()) continue;
    if (auto at = view.Button(screen.press[i], under, true)) {
      if (screen.video && i == 0) bot.WatchedVideo();
      return bot.Tap(*at, screen.name + "/" + screen.press[i]);
    }
  }
  // Still coming in (a popup's buttons show after its animation).
  return BotResult::Waiting;
}

BotResult BotTable::Wait(BotContext&, const BotView&, const BotScreen&) { return BotResult::Waiting; }

}  // namespace fz
