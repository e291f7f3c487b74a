/*
 * Turns one pointer and two keys into calls on UI components. Process looks up at a press who
 * takes the press, the click and a drag, compares later positions with the press point, and leaves
 * the ending to Release. The targets are kept as handles because handlers may destroy objects in
 * between. data_ is the one record handed to the handlers of pointer events, so its fields must be
 * set before a call; a key tap fills a record of its own.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace fz {

namespace {
// The object from `from` upward whose components handle I.
template <class I>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return &t->gameObject();
  return nullptr;
}

// Collects handles before the first call, since a handler may add or remove components and so
// upset the list being walked; each target is checked again just before its turn.
template <class I, class F>
void Execute(GameObject* obj, F call) {
  if (!obj) return;
  std::vector<Handle<Component>> targets;
  for (auto& c : obj->components())
    if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine), input_(engine.Service<Input>()) {
  // Made after Input, so this hook runs after the input of the frame is read.
  hook_ = engine_.AddHook(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() { engine_.RemoveHook(hook_); }

GameObject* EventSystem::RaycastTop(Vec2 screen) {
  auto hits = engine_.Service<UiSystem>().RaycastAll(screen);
  return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject() { return IsPointerOverGameObject(input_.pointerPosition()); }

bool EventSystem::IsPointerOverGameObject(Vec2 screen) { return RaycastTop(screen) != nullptr; }

void EventSystem::Release(bool withClick) {
  data_.dragging = dragging_;
  if (GameObject* p = press_.get()) {
    Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Both lookups climb to a handler, so pressing a button's label and releasing on its icon
    // still clicks. click_ is tested after pointer up, whose handlers may have destroyed it.
    if (withClick && click_ && FindHandler<IPointerClickHandler>(RaycastTop(data_.position)) == click_.get())
      Execute<IPointerClickHandler>(click_.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (dragging_) Execute<IEndDragHandler>(drag_.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  press_.reset();
  click_.reset();
  drag_.reset();
  pressing_ = dragging_ = false;
  data_.pointerPress = nullptr;
  data_.dragging = false;
}

bool EventSystem::PressKeyButton(Key key) {
  for (Button* b : engine_.FindObjectsOfType<Button>()) {
    if (b->key != key || !b->IsInteractable()) continue;
    // On top: the topmost target under its centre is the button or part of it, so a
    // dialog's button under another dialog (or a veil) stays still.
    GameObject* top = RaycastTop(UiSystem::ScreenBounds(RectTransform::Of(b->gameObject())).Center());
    for (Transform* t = top ? &top->transform() : nullptr; t; t = t->parent()) {
      if (&t->gameObject() != &b->gameObject()) continue;
      // A key press is a whole tap on the button: its press sound and look run as for a finger.
      PointerEventData tap;
      tap.position = tap.pressPosition = UiSystem::ScreenBounds(RectTransform::Of(b->gameObject())).Center();
      tap.pointerPress = &b->gameObject();
      // The down and up handlers may destroy the button, so it is looked up again before onClick.
      Handle<Button> held(b);
      Execute<IPointerDownHandler>(&b->gameObject(), [&](IPointerDownHandler& h) { h.OnPointerDown(tap); });
      Execute<IPointerUpHandler>(&b->gameObject(), [&](IPointerUpHandler& h) { h.OnPointerUp(tap); });
      if (Button* still = held.get()) still->onClick.Invoke();
      // Stops at the first match: one key press taps one button, and the handlers may have made
      // the rest of the list stale.
      return true;
    }
  }
  return false;
}

void EventSystem::Process() {
  for (Key k : {Key::Enter, Key::Space})
    if (input_.GetKeyDown(k)) PressKeyButton(k);
  Vec2 pos = input_.pointerPosition();
  data_.delta = pos - data_.position;
  data_.position = pos;
  if (input_.GetPointerDown()) {
    if (pressing_) Release(false);  // a release we never saw
    GameObject* hit = RaycastTop(pos);
    data_.raycastTarget = hit;
    data_.pressPosition = pos;
    // A new touch may land far from the last one; that jump is not a movement.
    data_.delta = {};
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    click_ = FindHandler<IPointerClickHandler>(hit);
    press_ = down ? down : click_.get();
    drag_ = FindHandler<IDragHandler>(hit);
    data_.pointerPress = press_.get();
    pressing_ = true;
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  }
  if (!pressing_) return;
  // Measured from the press point, not frame by frame: with the default 10, an offset of (6, 8)
  // starts the drag and (6, 7) does not.
  if (drag_ && !dragging_ && (pos - data_.pressPosition).Length() >= dragThreshold_) {
    dragging_ = true;
    data_.dragging = true;
    Execute<IBeginDragHandler>(drag_.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    // An object that took both the press and the drag keeps its press, and gets pointer up on
    // release.
    if (press_ && press_ != drag_) {
      Execute<IPointerUpHandler>(press_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      press_.reset();
      click_.reset();
      data_.pointerPress = nullptr;
    }
  }
  if (dragging_ && (data_.delta.x != 0 || data_.delta.y != 0))
    Execute<IDragHandler>(drag_.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
  // Also reached in the frame of the press, so a press and release within one frame still click.
  if (input_.GetPointerUp()) Release(true);
}

}  // namespace fz
