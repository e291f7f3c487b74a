/*
 * Drives the gallery popup from three id lists in DataManager (unlocked, viewed, reward taken) and
 * the catalog's level-1 creatures, which supply one page each. Turning a page only changes page
 * and calls Refresh, which rewrites the widgets from that state. Show first undoes whatever a
 * cut-off unlock animation left behind, then picks the page and refreshes; with an id it also
 * schedules UnlockRoutine. Update reads keys and swipes only while IsTopmost holds. BindWidgets
 * has to fill the widget pointers before Awake wires them.
 */
#include "game/creatures/PopupGalleryController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/PressBackKeyController.h"
#include "game/creatures/GalleryPage.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupGalleryDetailController.h"
#include "game/creatures/PopupGalleryItemController.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/services/VideoAdsManager.h"

namespace fz {

namespace {
bool Has(const List<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

FuzzletInfos& Infos() { return const_cast<GameCatalog&>(DataManager::Context().Catalog()).fuzzletInfos; }

// Adds a CanvasGroup when the object has none, so the container can be faded whether or not its
// layout supplied one. Null in gives null out.
CanvasGroup* GroupOf(GameObject* obj) {
  if (!obj) return nullptr;
  auto* g = obj->GetComponent<CanvasGroup>();
  return g ? g : obj->AddComponent<CanvasGroup>();
}
}  // namespace

void PopupGalleryController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  b.Bind(unlockedContainer, "Window/Page/unlockedContainer");
  itemControllers.clear();
  // Layout names count from 1, so index 0 binds "item1". The order matters: Refresh pairs
  // itemControllers[i] with forms[i].
  for (int i = 0; i < GalleryPage::kForms; ++i)
    itemControllers.push_back(NestedController::Attach<PopupGalleryItemController>(b, "item" + std::to_string(i + 1)));
  GameObject* line = nullptr;
  if (b.Bind(line, "lineContainer")) lineContainer = GroupOf(line);
  b.Bind(txtFuzzletType, "txtFuzzletType");
  GameObject* cover = nullptr;
  if (b.Bind(cover, "notUnlockedContainer")) notUnlockedContainer = GroupOf(cover);
  b.Bind(img1stFuzzlet, "img1stFuzzlet");
  b.Bind(txtGetXToUnlock, "txtGetXToUnlock");
  b.Bind(txtGetByEvolveFromX, "txtGetByEvolveFromX");
  b.Bind(txtFuzzletType2, "txtFuzzletType2");
  b.Bind(txtPage, "txtPage");
  b.Bind(txtFuzzletCount, "txtFuzzletCount");
  b.Bind(btnLeft, "btnLeft");
  b.Bind(btnRight, "btnRight");
  b.Bind(btnClose, "btnClose");
}

void PopupGalleryController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  // The listeners hold a handle rather than this and test it, so a click that arrives after the
  // popup is gone does nothing.
  Handle<PopupGalleryController> self(this);
  auto wire = [self](Button* b, void (PopupGalleryController::*fn)()) {
    b->onClick.AddListener([self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  wire(btnLeft, &PopupGalleryController::OnLeftArrowClick);
  wire(btnRight, &PopupGalleryController::OnRightArrowClick);
  wire(btnClose, &PopupGalleryController::OnCloseClicked);
  for (PopupGalleryItemController* item : itemControllers) {
    item->Awake();
    item->onClick = [self](PopupGalleryItemController& it) {
      if (self) self->OnClick(it);
    };
  }
  gameObject().SetActive(false);
}

int PopupGalleryController::PageCount() const { return static_cast<int>(Infos().level1Fuzzlets().size()); }

// Puts every scale and alpha the animation touches back to 1. The routine and the tweens are
// stopped first, or they would go on changing the values reset here. Kill also drops the delayed
// call from Show, because that call has this popup as its target.
void PopupGalleryController::MakePageWhole() {
  StopRoutine(unlock_);
  engine().Service<TweenManager>().Kill(this);
  for (PopupGalleryItemController* item : itemControllers) item->transform().SetLocalScale({1, 1, 1});
  lineContainer->SetAlpha(1);
  notUnlockedContainer->SetAlpha(1);
  notUnlockedContainer->transform().SetLocalScale({1, 1, 1});
}

void PopupGalleryController::Show(int id) {
  RegisterBackKey(&PopupGalleryController::OnCloseClicked);
  PopupBaseController::Show(true);
  MakePageWhole();
  pressed_ = false;
  DataManager& data = DataManager::Instance();
  if (id < 0) {
    page = GalleryPage::FirstUnviewedPage(Infos(), data.unlockedFuzzlets, data.viewedFuzzlets, page);
  } else {
    page = GalleryPage::PageOf(Infos(), id);
    // A negative page means the id belongs to no line. The error is logged and the first page is
    // used, still with the animation.
    if (page < 0) {
      Log::Error("ERROR HERE: newly unlocked fuzzlet id = {}", id);
      page = 0;
    }
  }
  Refresh();
  if (id < 0) return;
  // Refresh has just set the two containers by the line's unlocked state. The cover is put back
  // and the forms are hidden, so the animation has something to reveal.
  notUnlockedContainer->gameObject().SetActive(true);
  unlockedContainer->SetActive(false);
  Handle<PopupGalleryController> self(this);
  // Made a tween with this popup as target so that showing the popup again within the 0.7 seconds
  // cancels it through MakePageWhole.
  engine().Service<TweenManager>().DelayedCall(UNLOCK_DELAY, [self] {
    if (self) self->AnimateUnlockPage();
  }).SetTarget(*this);
}

void PopupGalleryController::Refresh() {
  const auto& lines = Infos().level1Fuzzlets();
  const DataManager& data = DataManager::Instance();
  int count = static_cast<int>(lines.size());
  txtFuzzletCount->SetText(std::to_string(data.unlockedFuzzlets.count()) + "/" +
                           std::to_string(Infos().fuzzletInfos.size()));
  // With no lines there is nothing to index, and the clamp below would get an upper bound of -1,
  // under its lower bound, which std::clamp does not allow.
  if (count == 0) {
    page = 0;
    txtPage->SetText("0/0");
    unlockedContainer->SetActive(false);
    notUnlockedContainer->gameObject().SetActive(false);
    return;
  }
  page = std::clamp(page, 0, count - 1);
  FuzzletInfo& l = *lines[static_cast<size_t>(page)];
  GalleryPage::Forms forms = GalleryPage::FormsOf(l);
  for (size_t i = 0; i < itemControllers.size(); ++i) {
    // A null form is an empty slot: its item is hidden and keeps its old data.
    const FuzzletInfo* f = forms[i];
    itemControllers[i]->gameObject().SetActive(f != nullptr);
    if (!f) continue;
    itemControllers[i]->SetData(Has(data.unlockedFuzzlets, f->id), Has(data.viewedFuzzlets, f->id),
                                Has(data.receivedDiamondFuzzlets, f->id), f);
    Log::Debug("gallery: {}", f->fuzzletNane);
  }
  txtPage->SetText(std::to_string(page + 1) + "/" + std::to_string(count));
  img1stFuzzlet->SetSprite(l.iconAvatar);
  txtGetXToUnlock->SetText("Get " + l.fuzzletNane + " to unlock!");
  // The first page has no line before it, so the text is empty. With page at 2 the name comes from
  // lines[1].
  txtGetByEvolveFromX->SetText(page > 0 ? "Evolved from one of the last 2 forms of \"" +
                                              lines[static_cast<size_t>(page - 1)]->fuzzletNane + "\""
                                        : "");
  // The line's level-1 form alone decides between cover and forms; the other forms only affect
  // their own items.
  bool unlocked = Has(data.unlockedFuzzlets, l.id);
  unlockedContainer->SetActive(unlocked);
  notUnlockedContainer->gameObject().SetActive(!unlocked);
  std::string type = l.types.empty() ? "" : std::string(NameOf(l.types[0])) + " Type";
  txtFuzzletType->SetText(type);
  txtFuzzletType2->SetText(type);
}

// The search result is kept in a handle, so the search is repeated only while the handle is unset.
// The result is null when the screen has no detail.
PopupGalleryDetailController* PopupGalleryController::Detail() {
  if (!detailController) detailController = engine().FindObjectOfType<PopupGalleryDetailController>(true);
  return detailController.get();
}

void PopupGalleryController::OnClick(PopupGalleryItemController& item) {
  if (!isOpen() || !item.isUnlocked || !item.info) return;
  PopupGalleryDetailController* detail = Detail();
  if (!detail) {
    Log::Warning("no gallery detail on this screen");
    return;
  }
  detail->Show(*item.info);
  Handle<PopupGalleryController> self(this);
  // Closing the detail runs Show with its default id of -1, so the page is chosen afresh by
  // FirstUnviewedPage and the notices are read again.
  detail->onClosed = [self] {
    if (self && self->isOpen()) self->Show();
  };
  // The detail's Show has just marked the form as viewed, so this redraw takes its notice away.
  Refresh();
}

void PopupGalleryController::OnLeftArrowClick() {
  int count = PageCount();
  // Wraps backwards: with 5 lines, page 0 goes to 4 and page 3 to 2. No lines gives 0.
  page = count == 0 ? 0 : (page <= 0 ? count - 1 : page - 1);
  Refresh();
}

void PopupGalleryController::OnRightArrowClick() {
  int count = PageCount();
  // Wraps forwards: with 5 lines, page 4 goes to 0.
  page = count == 0 || page >= count - 1 ? 0 : page + 1;
  Refresh();
}

void PopupGalleryController::OnCloseClicked() {
  if (!isOpen()) return;
  RemoveBackKey(&PopupGalleryController::OnCloseClicked);
  Hide();
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}

// A popup opened later puts its own handler after this one in the back-key list, so being last
// there means being on top. Without a key controller, being open is enough.
bool PopupGalleryController::IsTopmost() const {
  if (!isOpen()) return false;
  PressBackKeyController* keys = PressBackKeyController::instance();
  if (!keys) return true;
  auto self = BackKeyHandler::Of(const_cast<PopupGalleryController*>(this), &PopupGalleryController::OnCloseClicked);
  return !keys->onKeyBackClicked.empty() && keys->onKeyBackClicked.back() == self;
}

void PopupGalleryController::Update() {
  if (!IsTopmost()) {
    // Forgets a press that had begun, so it cannot end as a swipe once the popup above has closed.
    pressed_ = false;
    return;
  }
  Input& input = engine().Service<Input>();
  if (input.GetKeyDown(Key::Left)) OnLeftArrowClick();
  if (input.GetKeyDown(Key::Right)) OnRightArrowClick();
  double now = engine().time().time();
  if (input.GetPointerDown()) {
    pressed_ = true;
    pressAt_ = input.pointerPosition();
    pressTime_ = now;
  }
  if (input.GetPointerUp() && pressed_) {
    pressed_ = false;
    Vec2 d = input.pointerPosition() - pressAt_;
    bool quick = now - pressTime_ <= SWIPE_SECONDS;
    // A move of (-150, 40) in 0.3 seconds counts: 150 reaches 120 and exceeds 40. A move of (-150,
    // 200) is mostly vertical and (100, 0) is too short, so both are ignored.
    if (quick && std::fabs(d.x) >= SWIPE_DISTANCE && std::fabs(d.x) > std::fabs(d.y)) {
      // A swipe to the left brings the next page.
      if (d.x < 0) OnRightArrowClick();
      else OnLeftArrowClick();
    }
  }
}

void PopupGalleryController::AnimateUnlockPage() {
  StopRoutine(unlock_);
  unlock_ = StartRoutine(UnlockRoutine());
}

// Plays in sequence: the cover grows and fades for 0.4 seconds, each active item pops in for 0.15,
// then the line fades in over 0.3. Three forms take 0.4 + 0.45 + 0.3 = 1.15 seconds. All tweens
// target this popup, so MakePageWhole can end them together.
Routine PopupGalleryController::UnlockRoutine() {
  TweenManager& tweens = engine().Service<TweenManager>();
  lineContainer->SetAlpha(0);
  for (PopupGalleryItemController* item : itemControllers) item->transform().SetLocalScale({0, 0, 0});
  CanvasGroup* cover = notUnlockedContainer;
  tweens.Scale(cover->transform(), COVER_SCALE, COVER_SECONDS).SetEase(Ease::Linear).SetTarget(*this);
  tweens.Fade([cover] { return cover->alpha(); }, [cover](float a) { cover->SetAlpha(a); }, 0, COVER_SECONDS)
      .SetTarget(*this);
  co_await Wait(COVER_SECONDS);
  // The cover is restored before it is hidden, because Refresh only switches it on and off and
  // would otherwise show it enlarged and transparent on a locked page.
  cover->SetAlpha(1);
  cover->transform().SetLocalScale({1, 1, 1});
  cover->gameObject().SetActive(false);
  unlockedContainer->SetActive(true);
  for (PopupGalleryItemController* item : itemControllers) {
    // Empty slots are passed over without a wait, so they leave no gap in the sequence.
    if (!item->gameObject().activeSelf()) continue;
    tweens.Scale(item->transform(), 1, ITEM_SECONDS).SetTarget(*this);
    co_await Wait(ITEM_SECONDS);
    // Sets the final scale outright, whatever value the tween has reached when the wait ends.
    item->transform().SetLocalScale({1, 1, 1});
  }
  CanvasGroup* line = lineContainer;
  tweens.Fade([line] { return line->alpha(); }, [line](float a) { line->SetAlpha(a); }, 1, LINE_SECONDS)
      .SetTarget(*this);
}

}  // namespace fz
