/*
 * Builds the shared popups from their layouts and describes them as JSON. Creation tries each
 * layout even after a failure and keeps the first error text. The state dump reads the live
 * widgets directly, so it reports what they currently hold, including text left in a popup that is
 * hidden. A popup with no instance has no entry at all.
 */
#include "game/ui/SharedPopups.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PressBackKeyController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupNoticeWithPriceController.h"
#include "game/ui/PopupRewardController.h"
#include "game/ui/PopupRewardSpecialController.h"
#include "game/ui/PopupTipController.h"

namespace fz {

namespace {
// Builds one popup of type T. The error is written only while the caller's string is still empty,
// so the first failure is the one kept; a string that already holds text on entry is left as it
// was.
template <class T>
bool Make(Layouts& layouts, const char* layout, std::string* error) {
  std::string why;
  if (layouts.BuildWith<T>(layout, nullptr, &why)) return true;
  if (error && error->empty()) *error = why;
  return false;
}

// The two overloads answer different questions. A popup counts as shown only if it and its parents
// are active, while a button is judged by its own flag alone, so a button can be listed even when
// its popup is hidden. Both give false for null.
bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }
bool Shown(const Button* b) { return b && b->gameObject().activeSelf(); }

nlohmann::json Base(const PopupBaseController* p) {
  return {{"active", Shown(p)}, {"hiding", p && p->isHiding}};
}
}  // namespace

bool SharedPopups::Create(Engine& engine, std::string* error) {
  Layouts& layouts = engine.Service<Layouts>();
  bool ok = Make<PopupNoticeController>(layouts, kNoticeLayout, error);
  // Make stands to the left of && so that it runs even when ok is already false; swapping the
  // operands would skip the remaining popups after one failure.
  ok = Make<PopupNoticeWithPriceController>(layouts, kNoticeWithPriceLayout, error) && ok;
  ok = Make<PopupRewardController>(layouts, kRewardLayout, error) && ok;
  ok = Make<PopupRewardSpecialController>(layouts, kRewardSpecialLayout, error) && ok;
  ok = Make<PopupTipController>(layouts, kTipLayout, error) && ok;
  return ok;
}

nlohmann::json SharedPopups::State(Engine& engine) {
  nlohmann::json s = nlohmann::json::object();
  // Collects the names of the visible popups in the fixed order of the blocks below, not in the
  // order they were opened.
  nlohmann::json open = nlohmann::json::array();

  if (auto* p = PopupNoticeController::instance(engine)) {
    nlohmann::json j = Base(p);
    j["type"] = p->popupType == PopupNoticeController::PopupType::Dialog ? "Dialog" : "Message";
    j["title"] = p->_title->text();
    j["message"] = p->_message->text();
    nlohmann::json buttons = nlohmann::json::array();
    // Titles are listed in a fixed order: done, OK, video, cancel. The video title gets a "video:
    // " prefix to tell it from the others.
    if (Shown(p->_buttonDone)) buttons.push_back(p->_buttonDoneTitle->text());
    if (Shown(p->_buttonOk)) buttons.push_back(p->_buttonOkTitle->text());
    if (Shown(p->buttonWatchVideo)) buttons.push_back("video: " + p->txtButtonWatchVideoTitle->text());
    if (Shown(p->_buttonCancel)) buttons.push_back(p->_buttonCancelTitle->text());
    j["buttons"] = buttons;
    if (Shown(p)) open.push_back("PopupNoticeController");
    s["notice"] = j;
  }
  if (auto* p = PopupNoticeWithPriceController::instance(engine)) {
    nlohmann::json j = Base(p);
    j["message"] = p->txtMessage->text();
    j["price"] = p->price;
    j["currency"] = p->currency == Currency::Gold ? "Gold" : "Diamond";
    j["submit"] = Shown(p->btnSubmit);
    // Colors are compared for equality with white; a different color of whatever kind is reported
    // as "not enough".
    j["priceColor"] = p->txtPrice->color() == Color::White() ? "white" : "not enough";
    // Null means the button is off, which differs from a button that is on with an empty title.
    j["video"] = Shown(p->btnVideo) ? nlohmann::json(p->txtVideoTitle->text()) : nlohmann::json(nullptr);
    j["videoReady"] = p->btnVideo->interactable();
    // Visibility is taken from the container, not from the text inside it.
    j["countdown"] = p->countdownContainer->activeSelf() ? nlohmann::json(p->txtCountdown->text())
                                                          : nlohmann::json(nullptr);
    if (Shown(p)) open.push_back("PopupNoticeWithPriceController");
    s["price"] = j;
  }
  if (auto* p = PopupRewardController::Instance(engine)) {
    nlohmann::json j = Base(p);
    j["title"] = p->txtTitle->text();
    j["description"] = p->txtDescription->text();
    j["icon"] = p->imgIcon->sprite();
    j["double"] = Shown(p->btnDoubleReward);
    j["doubleReady"] = p->btnDoubleReward->interactable();
    j["okay"] = Shown(p->btnOkay) ? nlohmann::json(p->txtOkay->text()) : nlohmann::json(nullptr);
    if (Shown(p)) open.push_back("PopupRewardController");
    s["reward"] = j;
  }
  if (auto* p = PopupRewardSpecialController::Instance(engine)) {
    nlohmann::json j = Base(p);
    j["title"] = p->txtTitle->text();
    j["description"] = p->txtDescription->text();
    j["icon"] = p->imgIcon->sprite();
    if (Shown(p)) open.push_back("PopupRewardSpecialController");
    s["rewardSpecial"] = j;
  }
  if (auto* p = PopupTipController::Instance(engine)) {
    nlohmann::json j = Base(p);
    j["description"] = p->txtDescription->text();
    j["dontShowAgain"] = p->toggleDontShowAgain->isOn();
    if (Shown(p)) open.push_back("PopupTipController");
    s["tip"] = j;
  }
  s["open"] = open;
  PressBackKeyController* keys = PressBackKeyController::instance();
  // The depth is 0 both for an empty stack and when there is no back-key controller.
  s["backKeys"] = keys ? keys->onKeyBackClicked.size() : 0;
  return s;
}

}  // namespace fz
