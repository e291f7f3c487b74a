/*
 * Turns a JSON layout into a tree of game objects. Build makes the objects and widgets; after it,
 * ResolveReferences connects widgets that name one another and BindControllers hands controllers
 * their widgets, and both need the finished tree. Node does the building by recursion, for
 * children and for included layouts alike. Problems are gathered in errors_ and building goes on
 * where it can, so one load can report several of them, joined by message().
 */
#include "engine/ui/LayoutBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutBound.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

namespace {
constexpr int kMaxDepth = 64;

struct Preset {
  const char* name;
  Vec2 min, max;
};
// Anchors are shares of the parent with y up, so top is y 1. Equal corners pin a point; differing
// ones stretch that axis.
constexpr Preset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}},
};

// Searches depth first below from, not from itself, and goes on into matches, so that duplicates
// are found too.
void CollectNamed(GameObject& from, const std::string& name, std::vector<GameObject*>& out) {
  for (Transform* c : from.transform().children()) {
    if (c->gameObject().name() == name) out.push_back(&c->gameObject());
    CollectNamed(c->gameObject(), name, out);
  }
}
}  // namespace

LayoutBuilder::LayoutBuilder(Engine& engine, Layouts& layouts, std::string source)
    : engine_(engine), layouts_(layouts), source_(std::move(source)) {}

std::string LayoutBuilder::message() const {
  std::string m = "layout '" + source_ + "' cannot be loaded:";
  for (auto& e : errors_) m += "\n  " + e;
  return m;
}

GameObject* LayoutBuilder::Build(const nlohmann::json& node, Transform* parent) {
  // The layout itself counts as open, so including it from within is caught.
  including_.push_back(source_);
  root_ = Node(node, parent, "", 0);
  return root_;
}

// Order matters: the anchors decide what size means, and margin, read after size and pos, replaces
// what they set. A bad value is reported and the remaining keys are still read.
void LayoutBuilder::ReadRect(LayoutFields& f, RectTransform& rt) {
  Vec2 v;
  if (const nlohmann::json* a = f.Raw("anchor")) {
    bool known = false;
    if (a->is_string()) {
      for (const Preset& p : kAnchors)
        if (a->get<std::string>() == p.name) {
          rt.SetAnchors(p.min, p.max);
          known = true;
        }
    } else if (a->is_array() && a->size() == 2 && (*a)[0].is_number() && (*a)[1].is_number()) {
      Vec2 p{(*a)[0].get<float>(), (*a)[1].get<float>()};
      rt.SetAnchors(p, p);
      known = true;
    }
    if (!known) f.Error("anchor must be [x, y] or a name such as \"center\", \"top-left\" or \"stretch\"");
  }
  if (f.Pair("anchorMin", &v)) rt.SetAnchorMin(v);
  if (f.Pair("anchorMax", &v)) rt.SetAnchorMax(v);
  if (f.Pair("pivot", &v)) rt.SetPivot(v);
  // Without a size, a stretched axis takes exactly its share of the parent.
  Vec2 size = rt.sizeDelta();
  // On stretch-top x runs from 0 to 1, so the extra width becomes 0 while the height keeps its
  // current value; a given size then replaces both.
  if (rt.anchorMin().x != rt.anchorMax().x) size.x = 0;
  if (rt.anchorMin().y != rt.anchorMax().y) size.y = 0;
  f.Pair("size", &size);
  rt.SetSizeDelta(size);
  Vec2 pos{0, 0};
  f.Pair("pos", &pos);
  rt.SetAnchoredPosition(pos);
  if (const nlohmann::json* m = f.Raw("margin")) {
    float e[4] = {0, 0, 0, 0};
    bool good = true;
    if (m->is_number()) {
      e[0] = e[1] = e[2] = e[3] = m->get<float>();
    } else if (m->is_array() && m->size() == 4) {
      // The comma expression yields true after storing, so good depends only on the number tests;
      // the first failure stops further reads.
      for (int i = 0; i < 4; ++i) good = good && (*m)[i].is_number() && ((e[i] = (*m)[i].get<float>()), true);
    } else {
      good = false;
    }
    if (!good) f.Error("margin must be a number or four numbers [left, bottom, right, top]");
    rt.SetOffsetMin({e[0], e[1]});
    // Insets from the right and top are negative offsets: [10, 20, 30, 40] gives min (10, 20) and
    // max (-30, -40).
    rt.SetOffsetMax({-e[2], -e[3]});
  }
  Transform& t = rt.transform();
  if (const nlohmann::json* s = f.Raw("scale")) {
    if (s->is_number())
      t.SetLocalScale({s->get<float>(), s->get<float>(), 1});
    else if (s->is_array() && s->size() == 2 && (*s)[0].is_number() && (*s)[1].is_number())
      t.SetLocalScale({(*s)[0].get<float>(), (*s)[1].get<float>(), 1});
    else
      f.Error("scale must be a number or [x, y]");
  }
  float r;
  if (f.Number("rotation", &r)) t.SetLocalRotation(r);
  f.Finish();
}

// Returns null when nothing was built. path names the parents and serves only error texts; depth
// grows by one per child or include, which bounds the recursion.
GameObject* LayoutBuilder::Node(const nlohmann::json& j, Transform* parent, const std::string& path, int depth) {
  std::string where = source_ + ": " + (path.empty() ? "the top node" : "a node in '" + path + "'");
  LayoutFields f(j, where, errors_);
  if (!f.isObject()) return nullptr;
  if (depth > kMaxDepth) {
    f.Error("is nested too deeply");
    return nullptr;
  }
  std::string name;
  if (!f.String("name", &name) || name.empty()) {
    f.Error("needs a \"name\"");
    // The error is kept, but building goes on to find others below.
    name = "?";
  }
  std::string here = path.empty() ? name : path + "/" + name;
  where = source_ + ": node '" + here + "'";
  f.SetWhere(where);
  GameObject* go = nullptr;
  std::string include;
  if (f.String("layout", &include)) {
    // Another layout built in place; this node renames and places it.
    if (std::find(including_.begin(), including_.end(), include) != including_.end()) {
      f.Error("includes layout '" + include + "' inside itself");
    } else if (const nlohmann::json* other = layouts_.Find(include, &errors_, where)) {
      including_.push_back(include);
      // Errors inside must name the included layout, hence the swap. Popping the entry afterwards
      // lets the same layout be included twice side by side; only nesting is refused.
      std::string saved = source_;
      source_ = include;
      go = Node(*other, parent, path, depth + 1);
      source_ = saved;
      including_.pop_back();
      if (go) go->SetName(name);
    }
    if (!go) return nullptr;
  } else {
    go = engine_.CreateGameObject(name, parent);
  }
  RectTransform& rt = RectTransform::Of(*go);
  std::string tag;
  if (f.String("tag", &tag)) go->SetTag(tag);
  std::string comment;
  f.String("comment", &comment);

  // A value of true adds the part with default settings, false adds nothing, and an object gives
  // the settings.
  auto part = [&](const char* key, auto read) {
    const nlohmann::json* v = f.Raw(key);
    if (!v || (v->is_boolean() && !v->get<bool>())) return;
    static const nlohmann::json kEmpty = nlohmann::json::object();
    LayoutFields pf(v->is_boolean() ? kEmpty : *v, where + ", " + key, errors_);
    if (!pf.isObject()) return;
    read(pf);
    pf.Finish();
  };
  // Kept for later, because the named widget may be a child or a later node that does not exist
  // yet.
  auto refs = [&](const std::string& key, const std::string& target, LayoutWidgetReader::Apply apply) {
    refs_.push_back({go, where + ", " + key, target, std::move(apply)});
  };
  {
    // A missing rect still goes through ReadRect, so its defaults apply: pos 0, 0 and no extra
    // size on stretched axes. That also replaces the pos set by an included layout's top node.
    static const nlohmann::json kNoRect = nlohmann::json::object();
    const nlohmann::json* r = f.Raw("rect");
    LayoutFields rf(r ? *r : kNoRect, where + ", rect", errors_);
    if (rf.isObject()) ReadRect(rf, rt);
  }
  part("canvas", [&](LayoutFields& p) { LayoutWidgetReader::Canvas(p, *go); });
  part("canvasGroup", [&](LayoutFields& p) { LayoutWidgetReader::CanvasGroup(p, *go); });
  part("mask", [&](LayoutFields&) { go->AddComponent<RectMask>(); });
  if (f.Raw("image") && f.Raw("text")) f.Error("has both an image and a text; put one on a child");
  part("image", [&](LayoutFields& p) { LayoutWidgetReader::Image(p, *go); });
  part("text", [&](LayoutFields& p) { LayoutWidgetReader::Text(p, *go); });
  part("grey", [&](LayoutFields& p) { LayoutWidgetReader::Grey(p, *go); });
  part("hue", [&](LayoutFields& p) { LayoutWidgetReader::Hue(p, *go); });
  part("toggleGroup", [&](LayoutFields& p) { LayoutWidgetReader::ToggleGroup(p, *go); });
  part("button", [&](LayoutFields& p) { LayoutWidgetReader::Button(p, *go, refs); });
  part("toggle", [&](LayoutFields& p) { LayoutWidgetReader::Toggle(p, *go, refs); });
  part("slider", [&](LayoutFields& p) { LayoutWidgetReader::Slider(p, *go, refs); });
  part("scroll", [&](LayoutFields& p) { LayoutWidgetReader::Scroll(p, *go, refs); });

  if (const nlohmann::json* kids = f.Raw("children")) {
    if (!kids->is_array())
      f.Error("children must be a list of nodes");
    else
      for (const auto& k : *kids) Node(k, &go->transform(), here, depth + 1);
  }
  std::string controller;
  if (f.String("controller", &controller) && !layouts_.AddController(controller, *go))
    f.Error("names the controller '" + controller + "', which is not registered");
  bool active = true;
  // Only false acts; true leaves an included layout that switched itself off as it is.
  if (f.Bool("active", &active) && !active) go->SetActive(false);
  f.Finish();
  return go;
}

// A match must be unique. Two below the owner give null without a wider search; with none below,
// the top node's own name wins, then a single match in the whole tree. root_ is set once Node
// returns to Build, so the wider search works only after that.
GameObject* LayoutBuilder::FindNear(GameObject& owner, const std::string& name) const {
  // Below the widget first, then anywhere in the layout.
  std::vector<GameObject*> found;
  CollectNamed(owner, name, found);
  if (found.empty() && root_) {
    if (root_->name() == name) return root_;
    CollectNamed(*root_, name, found);
  }
  return found.size() == 1 ? found.front() : nullptr;
}

void LayoutBuilder::ResolveReferences() {
  for (Ref& r : refs_) {
    GameObject* owner = r.owner.get();
    if (!owner) continue;
    GameObject* target = FindNear(*owner, r.target);
    if (!target) {
      errors_.push_back(r.where + ": there is no single widget named '" + r.target + "'");
      continue;
    }
    // apply returns an empty text on success, otherwise the end of the error sentence.
    std::string why = r.apply(*target);
    if (!why.empty()) errors_.push_back(r.where + ": the widget '" + r.target + "' " + why);
  }
  refs_.clear();
}

void LayoutBuilder::BindControllers(GameObject& root) {
  for (Component* c : root.GetComponentsInChildren<Component>(true)) {
    // LayoutBound is not a Component, so the cast goes sideways through the object's real type.
    auto* bound = dynamic_cast<LayoutBound*>(c);
    if (!bound) continue;
    WidgetBinder binder(c->gameObject(), source_ + ": " + WidgetBinder::Demangle(typeid(*c).name()));
    bound->BindWidgets(binder);
    errors_.insert(errors_.end(), binder.errors().begin(), binder.errors().end());
  }
}

}  // namespace fz
