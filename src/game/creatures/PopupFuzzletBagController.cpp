/*
 * Fills the cells from the bag records one page at a time and turns a press, move and release of
 * the pointer into a swap of two records. Awake wires the buttons and cells, Show starts at the
 * first page, and Refresh both redraws the page and creates or removes the drop areas. Update
 * drives the drag: Press picks a record up, MoveDragPicture keeps the picture and the area under
 * it current, and Release hands the two places to FuzzletBagRules::Drop. PlaceOf links the two
 * halves by mapping a receiver to a record index with the current page.
 */
#include "game/creatures/PopupFuzzletBagController.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/PressBackKeyController.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/EvolveActions.h"
#include "game/creatures/FuzzletDragEffectController.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupEvolveController.h"
#include "game/creatures/PopupFuzzletBagCellController.h"
#include "game/creatures/PopupFuzzletBagDetailController.h"
#include "game/creatures/PopupFuzzletBagMouseDragReceiver.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/FuzzletBagData.h"
#include "game/data/GameCatalog.h"
#include "game/ui/PopupNoticeController.h"

namespace fz {

namespace {

// A bag that is not loaded counts as an empty one, so the paging code needs no null check of its
// own.
int BagSize() {
  const auto& bag = DataManager::Instance().fuzzletBagData;
  return bag ? bag->slotDatas.count() : 0;
}
}  // namespace

void PopupFuzzletBagController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  b.Bind(contentContainer, "contentContainer");
  b.Bind(allFuzzletSlotNotUnlockedContainer, "allFuzzletSlotNotUnlockedContainer");
  b.Bind(txtPage, "txtPage");
  b.Bind(btnLeft, "btnLeft");
  b.Bind(btnRight, "btnRight");
  b.Bind(btnClose, "btnClose");
  b.Bind(cellContainer, "cellContainer");
  // Cleared first so that a second bind does not append another nine cells. The order matters
  // later: cell i on the page is the widget "cell" followed by i + 1, and PlaceOf turns the
  // position in this list back into a record index.
  cellControllers.clear();
  for (int i = 0; i < kCells; ++i)
    cellControllers.push_back(NestedController::Attach<PopupFuzzletBagCellController>(b, "cell" + std::to_string(i + 1)));
}

void PopupFuzzletBagController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  // The listeners hold a handle instead of a bare pointer, so a click that arrives after the popup
  // is destroyed does nothing.
  Handle<PopupFuzzletBagController> self(this);
  auto wire = [self](Button* b, void (PopupFuzzletBagController::*fn)()) {
    b->onClick.AddListener([self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  wire(btnLeft, &PopupFuzzletBagController::OnArrowLeftClicked);
  wire(btnRight, &PopupFuzzletBagController::OnArrowRightClicked);
  wire(btnClose, &PopupFuzzletBagController::OnCloseClicked);
  // Cells know nothing of the bag; each passes itself to the callback, and the handlers below read
  // the record from its data.
  for (PopupFuzzletBagCellController* cell : cellControllers) {
    cell->onClicked = [self](PopupFuzzletBagCellController& c) {
      if (self) self->OnClicked(c);
    };
    cell->onEvolveClicked = [self](PopupFuzzletBagCellController& c) {
      if (self) self->OnEvolveClicked(c);
    };
    cell->onHealClicked = [self](PopupFuzzletBagCellController& c) {
      if (self) self->OnHealClicked(c);
    };
  }
  gameObject().SetActive(false);
}

void PopupFuzzletBagController::OnDestroy() {
  EndDrag();
  RemoveReceivers();
}

// Disabling the popup by any route, not just the close button, drops the held creature and the
// world objects. A later Refresh on an active popup makes the receivers again.
void PopupFuzzletBagController::OnDisable() {
  EndDrag();
  RemoveReceivers();
}

// The drop areas live in the world, apart from the popup's overlay canvas, and only while the
// bag is open, so the machine's physics never meets them otherwise.
void PopupFuzzletBagController::MakeReceivers() {
  // Refresh calls this each time it runs, so an existing set is kept.
  if (receiverRoot_) return;
  GameObject* root = engine().CreateGameObject("FuzzletBagDragReceivers");
  receiverRoot_ = root;
  // Each receiver is a child of the one root, so destroying the root removes them together.
  // receivers_ holds bare pointers to them and has to be cleared at the same time, as
  // RemoveReceivers does.
  auto add = [this, root](const std::string& name) {
    GameObject* obj = engine().CreateGameObject(name);
    obj->transform().SetParent(&root->transform(), false);
    auto* r = obj->AddComponent<PopupFuzzletBagMouseDragReceiver>();
    receivers_.push_back(r);
    return r;
  };
  for (size_t i = 0; i < cellControllers.size(); ++i)
    add("bagCellReceiver" + std::to_string(i + 1))->cellController = cellControllers[i];
  // Slot receivers leave cellController null, which is how PlaceOf and PlaceReceivers tell them
  // from cells.
  for (int i = 0; i < 3; ++i) add("bagSlotReceiver" + std::to_string(i + 1))->indexOfFuzzlet = i;
}

void PopupFuzzletBagController::RemoveReceivers() {
  if (receiverRoot_) engine().Destroy(receiverRoot_.get());
  receiverRoot_.reset();
  receivers_.clear();
}

// The base Show comes before Refresh because Refresh makes the drop areas only when the popup is
// active in the hierarchy. The slots are refreshed once the bag is open, so that they are redrawn
// for that state.
void PopupFuzzletBagController::Show() {
  RegisterBackKey(&PopupFuzzletBagController::OnCloseClicked);
  PopupBaseController::Show(true);
  page = 0;
  EndDrag();
  FuzzletSlotPopups::RefreshFuzzlet(engine());
  Refresh();
}

// Returns null for an index outside the bag; Refresh relies on this for the unused cells of the
// last page.
std::shared_ptr<FuzzletBagSlotData> PopupFuzzletBagController::BagRecord(int index) const {
  const auto& bag = DataManager::Instance().fuzzletBagData;
  if (!bag || index < 0 || index >= bag->slotDatas.count()) return nullptr;
  return bag->slotDatas[static_cast<size_t>(index)];
}

int PopupFuzzletBagController::PageCount() const {
  return FuzzletBagRules::PageCount(BagSize(), static_cast<int>(cellControllers.size()));
}

// A missing slot record counts as locked too.
bool PopupFuzzletBagController::anyLockedSlot() const {
  for (const auto& f : DataManager::Instance().fuzzletDatas)
    if (!f || !f->isUnlocked) return true;
  return false;
}

// Safe to call again after any change to the records or the page. It settles the locked state
// first, then corrects the page, fills the cells and finally moves the drop areas, which depend on
// the cells that are now shown.
void PopupFuzzletBagController::Refresh() {
  bool locked = anyLockedSlot();
  allFuzzletSlotNotUnlockedContainer->SetActive(locked);
  contentContainer->SetActive(!locked);
  // With a locked slot, or while the popup is inactive, there must be nothing to drag from or
  // onto.
  if (locked || !gameObject().activeInHierarchy()) RemoveReceivers();
  else MakeReceivers();
  if (locked) return;
  int count = PageCount();
  // The bag can shrink between calls, for example after a release, and leave the page past the
  // end; it then goes back to the first page.
  if (page < 0 || page >= count) page = 0;
  txtPage->SetText(std::to_string(page + 1) + "/" + std::to_string(count));
  // Both arrows stay and wrap round at the ends.
  btnLeft->gameObject().SetActive(true);
  btnRight->gameObject().SetActive(true);
  int perPage = static_cast<int>(cellControllers.size());
  for (int i = 0; i < perPage; ++i) {
    // Record indexes run on across pages. With 9 cells and 20 records, page 2 asks for indexes 18
    // to 26; 18 and 19 fill the first two cells and the other seven get null and are hidden.
    std::shared_ptr<FuzzletBagSlotData> record = BagRecord(page * perPage + i);
    PopupFuzzletBagCellController* cell = cellControllers[static_cast<size_t>(i)];
    cell->gameObject().SetActive(record != nullptr);
    if (record) cell->SetData(record);
  }
  // Has to follow the loop above, since a hidden cell must also lose its drop area.
  PlaceReceivers();
}

void PopupFuzzletBagController::OnArrowLeftClicked() {
  page = FuzzletBagRules::PreviousPage(page, BagSize(), static_cast<int>(cellControllers.size()));
  Refresh();
}

void PopupFuzzletBagController::OnArrowRightClicked() {
  page = FuzzletBagRules::NextPage(page, BagSize(), static_cast<int>(cellControllers.size()));
  Refresh();
}

// Looks the popup up on first use and keeps it in the handle; while none is found, the next call
// searches again.
PopupFuzzletBagDetailController* PopupFuzzletBagController::Detail() {
  if (!detailController) detailController = engine().FindObjectOfType<PopupFuzzletBagDetailController>(true);
  return detailController.get();
}

PopupEvolveController* PopupFuzzletBagController::Evolve() {
  if (!popupEvolveController) popupEvolveController = engine().FindObjectOfType<PopupEvolveController>(true);
  return popupEvolveController.get();
}

// Ignores clicks while the bag is closed or hiding, and records that the rules do not let the
// player pick.
void PopupFuzzletBagController::OnClicked(PopupFuzzletBagCellController& cell) {
  if (!isOpen() || !cell.data || !FuzzletBagRules::CanPick(cell.data->fuzzletData.get())) return;
  PopupFuzzletBagDetailController* detail = Detail();
  if (!detail) {
    Log::Warning("no bag detail on this screen");
    return;
  }
  detail->Show(cell.data->fuzzletData);
  Handle<PopupFuzzletBagController> self(this);
  // Set after Show, because Show clears onClosed. A release in the detail changes the bag, so the
  // page is redrawn when it closes.
  detail->onClosed = [self] {
    if (self) self->Refresh();
  };
}

void PopupFuzzletBagController::OnEvolveClicked(PopupFuzzletBagCellController& cell) {
  if (!isOpen() || !cell.data || !FuzzletBagRules::CanPick(cell.data->fuzzletData.get())) return;
  PopupEvolveController* evolve = Evolve();
  if (!evolve) {
    Log::Warning("no evolution popup on this screen");
    return;
  }
  evolve->Show(cell.data->fuzzletData);
  Handle<PopupFuzzletBagController> self(this);
  // The same callback serves both the end of the evolution and the closing of its popup; it skips
  // a bag that has been deactivated in the meantime.
  auto refresh = [self] {
    if (self && self->gameObject().activeSelf()) self->Refresh();
  };
  evolve->onClosed = refresh;
  evolve->onEvolveFinished = refresh;
}

// Only a defeated creature that the catalog knows gets the offer. The record is held by a shared
// pointer, so it stays alive while the offer is open even if the cell is given other data.
void PopupFuzzletBagController::OnHealClicked(PopupFuzzletBagCellController& cell) {
  if (!isOpen() || !cell.data) return;
  std::shared_ptr<FuzzletData> record = cell.data->fuzzletData;
  const FuzzletInfo* info = record ? record->info() : nullptr;
  if (!info || !record->isDefeated) return;
  Engine* e = &engine();
  Handle<PopupFuzzletBagController> self(this);
  // Both outcomes of the offer redraw the page, so the cell shows the record's current state
  // either way.
  FuzzletSlotPopups::OfferHeal(
      *e, info->fuzzletNane, record,
      [self] {
        if (self) self->Refresh();
      },
      [self] {
        if (self) self->Refresh();
      });
}

// The back key entry is removed before hiding, and the isOpen check makes a second close do
// nothing. The slots are refreshed after Hide so that they are redrawn for a closed bag.
void PopupFuzzletBagController::OnCloseClicked() {
  if (!isOpen()) return;
  RemoveBackKey(&PopupFuzzletBagController::OnCloseClicked);
  EndDrag();
  Engine* e = &engine();
  Hide();
  FuzzletSlotPopups::RefreshFuzzlet(*e);
}

// The bag counts as topmost when its own close handler is the last one registered for the back
// key; a popup opened later puts its handler behind it. Without a back key controller, being open
// is enough.
bool PopupFuzzletBagController::IsTopmost() const {
  if (!isOpen()) return false;
  PressBackKeyController* keys = PressBackKeyController::instance();
  if (!keys) return true;
  auto self = BackKeyHandler::Of(const_cast<PopupFuzzletBagController*>(this), &PopupFuzzletBagController::OnCloseClicked);
  return !keys->onKeyBackClicked.empty() && keys->onKeyBackClicked.back() == self;
}

// A cell maps to its place on the current page: the third cell (i = 2) on page 1 with 9 cells is
// record 1 * 9 + 2 = 11. A slot receiver uses its own index, and a cell that is not in the list
// gives a default place.
BagPlace PopupFuzzletBagController::PlaceOf(const PopupFuzzletBagMouseDragReceiver& receiver) const {
  if (!receiver.cellController) return BagPlace::Slot(receiver.indexOfFuzzlet);
  for (size_t i = 0; i < cellControllers.size(); ++i)
    if (cellControllers[i] == receiver.cellController)
      return BagPlace::Cell(page * static_cast<int>(cellControllers.size()) + static_cast<int>(i));
  return {};
}

std::shared_ptr<FuzzletData> PopupFuzzletBagController::GetFuzzletDataForMouseDragReceiver(
    const PopupFuzzletBagMouseDragReceiver& receiver) {
  std::shared_ptr<FuzzletData>* holder = FuzzletBagRules::RecordAt(DataManager::Instance(), PlaceOf(receiver));
  return holder ? *holder : nullptr;
}

// Writes through to the list that owns the place. A null record is ignored, so this cannot be used
// to empty a place.
void PopupFuzzletBagController::SetFuzzletDataForMouseDragReceiver(std::shared_ptr<FuzzletData> fuzzletData,
                                                                   const PopupFuzzletBagMouseDragReceiver& receiver) {
  std::shared_ptr<FuzzletData>* holder = FuzzletBagRules::RecordAt(DataManager::Instance(), PlaceOf(receiver));
  if (holder && fuzzletData) *holder = std::move(fuzzletData);
}

// Moves each receiver over its widget and sizes its collider to match. Called on every Refresh and
// again at each press, so the areas follow slots or cells that have moved since.
void PopupFuzzletBagController::PlaceReceivers() {
  if (!receiverRoot_ || !receiverRoot_->activeSelf()) return;
  for (PopupFuzzletBagMouseDragReceiver* r : receivers_) {
    Rect box;
    bool shown = true;
    if (r->cellController) {
      shown = r->cellController->gameObject().activeInHierarchy();
      box = WorldPoint::BoxOf(r->cellController->gameObject());
    } else {
      FuzzletInGameController* slot = FuzzletSlotPopups::GetFuzzletAtIndex(engine(), r->indexOfFuzzlet);
      shown = slot != nullptr;
      Vec3 p = slot ? slot->transform().position() : Vec3{};
      // Turns the slot's centre into a corner and size. For a slot at x = 4 the box starts at 4 -
      // 1.25 = 2.75 and is 2.5 wide, so it ends at 5.25.
      box = {p.x - kSlotWidth / 2, p.y - kSlotHeight / 2, kSlotWidth, kSlotHeight};
    }
    // A cell without a record, a missing slot or a box with no area switches its receiver off, so
    // it is neither picked from nor dropped on.
    r->gameObject().SetActive(shown && box.w > 0 && box.h > 0);
    if (!r->gameObject().activeSelf()) continue;
    Vec2 c = box.Center();
    r->transform().SetPosition({c.x, c.y, 0});
    r->collider2D->SetShape(ColliderShape::Box({box.w, box.h}));
  }
  // Pushes the new positions to the physics world at once, because Press queries it right after
  // this call.
  PhysicsWorld::Of(*receiverRoot_).SyncTransforms();
}

// The layer mask limits the query to drag receivers, so other colliders in that physics world do
// not get in the way.
PopupFuzzletBagMouseDragReceiver* PopupFuzzletBagController::ReceiverAt(Vec2 world) {
  if (!receiverRoot_ || !receiverRoot_->activeSelf()) return nullptr;
  Collider2D* hit = PhysicsWorld::Of(*receiverRoot_).OverlapPoint(world, PopupFuzzletBagMouseDragReceiver::kLayerMask);
  return hit ? hit->gameObject().GetComponent<PopupFuzzletBagMouseDragReceiver>() : nullptr;
}

// Runs the drag one frame at a time from the change in pointer position. lastWorldPosition is
// updated on both paths out, including while dragging is not allowed, so the next movement is not
// measured from an old point.
void PopupFuzzletBagController::Update() {
  Input& input = engine().Service<Input>();
  Vec2 world = input.pointerWorldPosition();
  if (!IsTopmost() || anyLockedSlot()) {
    EndDrag();
    lastWorldPosition = world;
    return;
  }
  if (input.GetPointerDown()) Press(world);
  if (fuzzletDragEffect && input.GetPointer()) {
    // The picture moves by the same distance as the pointer instead of jumping to it. Picked up at
    // a receiver centred on (2, 1) with the pointer at (2.5, 1), a move to (5.5, 1) puts it at (5,
    // 1).
    dragWorld_ = dragWorld_ + (world - lastWorldPosition);
    MoveDragPicture();
  }
  // The movement of the release frame is added before the drop, so the target is judged from the
  // final position.
  if (input.GetPointerUp() && selectedMouseDragReceiver) {
    dragWorld_ = dragWorld_ + (world - lastWorldPosition);
    Release();
  }
  lastWorldPosition = world;
}

// Starts a drag if there is a record here that may be picked. The effect and the source receiver
// are set only after the picture has been built, so a refused or failed press leaves no drag
// behind and the later release is ignored.
void PopupFuzzletBagController::Press(Vec2 world) {
  EndDrag();
  lastWorldPosition = world;
  PlaceReceivers();
  PopupFuzzletBagMouseDragReceiver* receiver = ReceiverAt(world);
  if (!receiver) return;
  std::shared_ptr<FuzzletData> record = GetFuzzletDataForMouseDragReceiver(*receiver);
  if (!FuzzletBagRules::CanPick(record.get())) return;
  CatalogSound::Play(engine(), &SoundCollection::tapOnEgg);
  std::string error;
  auto* effect = engine().Service<Layouts>().BuildWith<FuzzletDragEffectController>(kDragLayout, nullptr, &error);
  if (!effect) {
    Log::Error("bag: {}", error);
    return;
  }
  if (Transform* icon = effect->transform().Find("icon"))
    if (auto* image = icon->gameObject().GetComponent<Image>()) image->SetSprite(record->info()->icon);
  fuzzletDragEffect = effect;
  selectedMouseDragReceiver = receiver;
  // The picture starts at the centre of the area, not at the pointer.
  Vec3 at = receiver->transform().position();
  dragWorld_ = {at.x, at.y};
  MoveDragPicture();
}

// Places the picture and records which receiver lies under it.
void PopupFuzzletBagController::MoveDragPicture() {
  if (!fuzzletDragEffect) return;
  Renderer* r = engine().FindService<Renderer>();
  // The anchored position is measured from the screen centre with y upwards, while the screen
  // point has y downwards; hence the subtraction of half the width and the flipped y. Without a
  // renderer a default camera view is used.
  Vec2 screen = (r ? r->view() : CameraView{}).WorldToScreen(dragWorld_);
  if (Transform* icon = fuzzletDragEffect->transform().Find("icon"))
    RectTransform::Of(icon->gameObject())
        .SetAnchoredPosition({screen.x - CameraView::kScreenWidth / 2, CameraView::kScreenHeight / 2 - screen.y});
  // Cleared before the query so that leaving an area does not keep it as the target.
  fuzzletDragEffect->lastDragReceiverCollider = nullptr;
  if (PopupFuzzletBagMouseDragReceiver* over = ReceiverAt(dragWorld_)) fuzzletDragEffect->lastDragReceiverCollider = over->collider2D;
}

// Drops onto the area under the picture's own position, which may differ from the one under the
// pointer.
void PopupFuzzletBagController::Release() {
  MoveDragPicture();
  Collider2D* over = fuzzletDragEffect ? fuzzletDragEffect->lastDragReceiverCollider.get() : nullptr;
  auto* target = over ? over->gameObject().GetComponent<PopupFuzzletBagMouseDragReceiver>() : nullptr;
  // Read before EndDrag, which resets the source receiver. The target was also taken from the
  // effect before EndDrag destroys it.
  BagPlace from = PlaceOf(*selectedMouseDragReceiver);
  EndDrag();
  if (!target) return;
  switch (FuzzletBagRules::Drop(DataManager::Instance(), from, PlaceOf(*target))) {
    case BagDrop::RefusedLastCreature:
      ShowNotice(EvolveActions::kLastCreature);
      break;
    // A swap can touch cells, slots or both, so both are redrawn.
    case BagDrop::Swapped:
      Refresh();
      FuzzletSlotPopups::RefreshFuzzlet(engine());
      break;
    case BagDrop::Nothing:
      break;
  }
}

// Also called when no drag is running, in which case it changes nothing.
void PopupFuzzletBagController::EndDrag() {
  if (fuzzletDragEffect) engine().Destroy(&fuzzletDragEffect->gameObject());
  fuzzletDragEffect.reset();
  selectedMouseDragReceiver.reset();
}

void PopupFuzzletBagController::ShowNotice(const char* message) {
  if (auto* notice = PopupNoticeController::instance(engine()))
    notice->Show(EvolveActions::kErrorTitle, message, EvolveActions::kOkay);
  else
    Log::Warning("bag: {}", message);
}

}  // namespace fz
