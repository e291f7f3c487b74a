// Layout files: a widget tree with names, rectangles, parts and references; controllers bound
// by name before they wake; and every kind of mistake failing the load with its name in the
// message and nothing left behind.
#include "engine/ui/Layouts.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBound.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetBinder.h"
#include "support/TempDir.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// A controller as a game popup would write one.
class NoticeController : public Component, public LayoutBound {
 public:
  // The type of each pointer states which kind of widget is wanted: a Text, a Button, or a plain
  // GameObject that needs no particular component. A missing name fails the load with Bind, but
  // not with BindOptional.
  void BindWidgets(WidgetBinder& b) override {
    b.Bind(txtTitle, "txtTitle");
    b.Bind(btnOk, "btnOk");
    b.Bind(panel, "Panel");
    b.BindOptional(tabs, "Tabs");
    b.BindOptional(badge, "Badge");
  }
  // Keeps what Awake saw. Once the build is done the pointers look the same whichever came first,
  // so this flag is the only trace of the order.
  void Awake() override { awakeSawTitle = txtTitle != nullptr; }
  Text* txtTitle = nullptr;
  Button* btnOk = nullptr;
  GameObject* panel = nullptr;
  GameObject* tabs = nullptr;   // optional, present
  GameObject* badge = nullptr;  // optional, absent
  bool awakeSawTitle = false;
};

// The layout the tests build and, through BuildEdited, break in one place at a time. The edits
// look for literal pieces of this text, spaces included, and change the first match, so rewording
// or reordering it can make an edit miss or hit another node.
const char* kNotice = R"({
  "name": "PopupNotice", "canvas": {}, "controller": "NoticeController",
  "children": [
    {"name": "Panel", "rect": {"anchor": "center", "size": [800, 500]},
     "image": {"sprite": "ui/popup", "type": "sliced", "color": "#FFF8EC"},
     "children": [
       {"name": "txtTitle", "rect": {"anchor": "stretch-top", "pivot": [0.5, 1], "pos": [0, -40], "size": [-80, 90]},
        "text": {"text": "Notice", "size": 64, "bold": true}},
       {"name": "btnOk", "rect": {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, 40], "size": [300, 140]},
        "image": {"sprite": "ui/button_primary", "type": "sliced"}, "button": {"pressedSprite": "ui/button_primary_pressed"}},
       {"name": "Tabs", "toggleGroup": {}, "children": [
         {"name": "a", "image": {}, "toggle": {"group": "Tabs", "isOn": true}},
         {"name": "b", "image": {}, "toggle": {"group": "Tabs"}}]},
       {"name": "level", "slider": {"max": 10, "value": 4, "fill": "fill"},
        "children": [{"name": "fill", "rect": {"anchor": "stretch"}, "image": {}}]}
     ]}
  ]})";

class LayoutsTest : public ::testing::Test {
 protected:
  // The name must equal the "controller" value in kNotice, or that layout fails as not registered.
  // The directory serves the tests that load layouts from files by name.
  LayoutsTest() {
    layouts().RegisterController<NoticeController>("NoticeController");
    layouts().SetDirectory(dir_.path());
  }
  Layouts& layouts() { return scene_.engine().Service<Layouts>(); }
  // Builds kNotice with one text replaced; returns the error (empty on success).
  std::string BuildEdited(const std::string& from, const std::string& to) {
    std::string json = kNotice;
    size_t at = json.find(from);
    // Without this check a stale search text would leave the layout unchanged and correct, and the
    // test would look for an error that cannot come.
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not leave the function, and std::string::replace throws when given npos as
    // its position.
    if (at != std::string::npos) json.replace(at, from.size(), to);
    Layouts::Result r = layouts().BuildFromText(json, "popup_notice");
    return r ? std::string() : r.error;
  }
  // Declared before the scene, so it is destroyed after it and the directory outlives the engine
  // that was pointed at it.
  test::TempDir dir_;
  test::UiTestScene scene_;
};

TEST_F(LayoutsTest, BuildsTheTreeAndBindsTheControllerBeforeItWakes) {
  Layouts::Result r = layouts().BuildFromText(kNotice, "popup_notice");
  ASSERT_TRUE(r) << r.error;
  auto* c = r.root->GetComponent<NoticeController>();
  ASSERT_NE(c, nullptr);
  // Shows that binding ran before Awake; the pointer checks below would pass in either order.
  EXPECT_TRUE(c->awakeSawTitle);
  EXPECT_EQ(c->txtTitle->text(), "Notice");
  EXPECT_EQ(c->btnOk->look().pressedSprite, "ui/button_primary_pressed");
  EXPECT_EQ(c->panel->GetComponent<Image>()->type(), Image::Type::Sliced);
  // The rectangle is relative to the pivot: with pivot {0.5, 0} a width of 300 starts at -150 and
  // the height of 140 starts at 0.
  EXPECT_EQ(RectTransform::Of(c->btnOk->gameObject()).rect(), (Rect{-150, 0, 300, 140}));
  // On a stretched axis the size is added to the parent's: 800 - 80 = 720.
  EXPECT_EQ(RectTransform::Of(c->txtTitle->gameObject()).rect().w, 720);
  auto* level = scene_.engine().Find("level")->GetComponent<Slider>();
  EXPECT_EQ(level->fillRect(), &RectTransform::Of(*scene_.engine().Find("level/fill")));
  // The slider shows its value through the fill's right anchor: 4 of 10 is 0.4.
  EXPECT_FLOAT_EQ(level->fillRect()->anchorMax().x, 0.4f);
  auto* b = scene_.engine().Find("Tabs/b")->GetComponent<Toggle>();
  // The toggle names its group by text, and loading must turn that into the component on the node
  // of that name.
  EXPECT_EQ(b->group(), scene_.engine().Find("Tabs")->GetComponent<ToggleGroup>());
  // An optional plain widget is bound when there and left null, without an error, when not.
  EXPECT_EQ(c->tabs, scene_.engine().Find("Tabs"));
  EXPECT_EQ(c->badge, nullptr);
}

TEST_F(LayoutsTest, AMissingOrMistypedWidgetFailsTheLoadNamingIt) {
  // Each case swaps one piece of kNotice for a faulty one. The fragments in says must all appear
  // in the message, typically the node or name at fault and the reason, so that an author can find
  // the mistake in the file.
  struct Case {
    const char* what;
    std::string from, to;
    std::vector<std::string> says;
  } cases[] = {
      {"widget renamed", "\"name\": \"btnOk\"", "\"name\": \"btnOK\"", {"'btnOk'", "Button", "there is none"}},
      {"widget of the wrong kind",
       R"("image": {"sprite": "ui/button_primary", "type": "sliced"}, "button": {"pressedSprite": "ui/button_primary_pressed"})",
       R"("image": {"sprite": "ui/button_primary"})",
       {"'btnOk'", "has no Button"}},
      {"two widgets of one name", "\"name\": \"b\"", "\"name\": \"txtTitle\"", {"'txtTitle'", "2 widgets"}},
      {"misspelt key", "\"pressedSprite\"", "\"pressSprite\"", {"btnOk", "unknown key 'pressSprite'"}},
      {"bad colour", "\"#FFF8EC\"", "\"cream\"", {"Panel", "color"}},
      {"reference to nothing", "\"fill\": \"fill\"", "\"fill\": \"bar\"", {"level", "'bar'"}},
      {"reference of the wrong kind",
       "\"group\": \"Tabs\", \"isOn\"",
       "\"group\": \"a\", \"isOn\"",
       {"'a'", "toggleGroup"}},
      {"unknown controller", "\"NoticeController\"", "\"NoticeControler\"", {"NoticeControler", "not registered"}},
      {"bad anchor", "\"anchor\": \"center\"", "\"anchor\": \"middle\"", {"Panel", "anchor"}},
      {"a node without a name", "{\"name\": \"a\", ", "{", {"Tabs", "needs a \"name\""}},
  };
  for (auto& c : cases) {
    // Counted anew for each case, so objects left behind by one failed build are reported against
    // that case alone.
    size_t before = scene_.engine().objects().size();
    std::string error = BuildEdited(c.from, c.to);
    EXPECT_FALSE(error.empty()) << c.what;
    for (auto& s : c.says) EXPECT_NE(error.find(s), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(scene_.engine().objects().size(), before) << c.what << ": nothing half-built stays";
  }
}

TEST_F(LayoutsTest, IncludesOtherLayoutsAndLoadsFilesByName) {
  ASSERT_TRUE(Files::WriteDurable(dir_ / "cell.json", R"({"name": "Cell", "rect": {"size": [100, 50]},
      "children": [{"name": "txtName", "text": {"text": "cell"}}]})"));
  // The first node includes the cell with a rect of its own, whose width of 200 wins over the
  // cell's 100. Both nodes go by the names given here instead of "Cell", and the cell's children
  // come along below them.
  ASSERT_TRUE(Files::WriteDurable(dir_ / "list.json", R"({"name": "List", "canvas": {}, "children": [
      {"name": "first", "layout": "cell", "rect": {"pos": [0, 100], "size": [200, 50]}},
      {"name": "second", "layout": "cell"}]})"));
  // A layout that includes itself would nest without end, so the build has to notice the
  // repetition and report it.
  ASSERT_TRUE(
      Files::WriteDurable(dir_ / "loop.json", R"({"name": "Loop", "children": [{"name": "x", "layout": "loop"}]})"));
  // Names come sorted and without the extension. The looping layout is listed too, so being listed
  // does not mean that a layout can be built.
  EXPECT_EQ(layouts().Names(), (std::vector<std::string>{"cell", "list", "loop"}));
  Layouts::Result r = layouts().Build("list");
  ASSERT_TRUE(r) << r.error;
  GameObject* first = scene_.engine().Find("List/first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(RectTransform::Of(*first).rect().w, 200);
  EXPECT_EQ(RectTransform::Of(*first).anchoredPosition(), (Vec2{0, 100}));
  EXPECT_NE(scene_.engine().Find("List/second/txtName"), nullptr);

  Layouts::Result loop = layouts().Build("loop");
  EXPECT_FALSE(loop);
  EXPECT_NE(loop.error.find("inside itself"), std::string::npos) << loop.error;
  Layouts::Result none = layouts().Build("nothing");
  // For a missing layout the message gives the file name that was looked for, not just the
  // layout's name.
  EXPECT_NE(none.error.find("nothing.json"), std::string::npos) << none.error;
}

TEST_F(LayoutsTest, AControllerAddedByCodeIsBoundLikeANamedOne) {
  // Has no "controller" key; the controller's type comes from the BuildWith call instead. It also
  // lacks Tabs and Badge, which is no error because both are optional.
  ASSERT_TRUE(Files::WriteDurable(dir_ / "bare.json", R"({"name": "Bare", "children": [
      {"name": "Panel", "children": [{"name": "txtTitle", "text": {}}, {"name": "btnOk", "image": {}, "button": {}}]}]})"));
  std::string error;
  auto* c = layouts().BuildWith<NoticeController>("bare", nullptr, &error);
  ASSERT_NE(c, nullptr) << error;
  EXPECT_NE(c->btnOk, nullptr);
  ASSERT_TRUE(
      Files::WriteDurable(dir_ / "short.json", R"({"name": "Short", "children": [{"name": "txtTitle", "text": {}}]})"));
  // The title is there but btnOk and Panel are not, so binding fails. The caller then gets null
  // instead of a half-bound controller, with the reason in error.
  EXPECT_EQ(layouts().BuildWith<NoticeController>("short", nullptr, &error), nullptr);
  EXPECT_NE(error.find("'btnOk'"), std::string::npos) << error;
}

}  // namespace
}  // namespace fz
