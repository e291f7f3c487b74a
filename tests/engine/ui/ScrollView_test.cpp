// The vertical scroll view: it clips its rows to the viewport, follows a drag, stops at its
// edges, glides after a release, and keeps short content at the top.
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

class ScrollViewTest : public ::testing::Test {
 protected:
  // A 400 x 300 viewport in the screen centre (y 810..1110) holding ten 100 px rows.
  void Make(int rows) {
    GameObject* canvas = scene_.MakeCanvas("Canvas");
    GameObject* view = scene_.MakeWidget("view", canvas, {0, 0}, {400, 300});
    view->AddComponent<Image>("")->SetColor(Color::Clear());
    view->AddComponent<RectMask>();
    content_ = &RectTransform::Of(*scene_.MakeWidget("content", view, {0, 0}, {0, 100.0f * rows}));
    content_->SetAnchors({0, 1}, {1, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetSizeDelta({0, 100.0f * rows});
    content_->SetAnchoredPosition({0, 0});
    for (int i = 0; i < rows; ++i) {
      GameObject* row = scene_.MakeWidget("row" + std::to_string(i), &content_->gameObject(), {0, 0}, {0, 90});
      RectTransform& rt = RectTransform::Of(*row);
      rt.SetAnchors({0, 1}, {1, 1});
      rt.SetPivot({0.5f, 1});
      rt.SetSizeDelta({0, 90});
      rt.SetAnchoredPosition({0, -100.0f * i});
      row->AddComponent<Image>("")->SetColor(Color::FromBytes(10, 20, static_cast<uint8_t>(i)));
    }
    scroll_ = view->AddComponent<ScrollView>();
    scroll_->SetContent(content_);
    scene_.Frames();
  }
  // Rows drawn this frame, by their blue channel, with the clip each one got.
  std::vector<int> DrawnRows(Rect* clip = nullptr) {
    DrawList list;
    scene_.renderer().BuildFrame(list);
    std::vector<int> rows;
    for (auto& it : list.items())
      if (it.color.r > 0) {
        rows.push_back(static_cast<int>(it.color.b * 255 + 0.5f));
        if (clip) *clip = it.clip;
        EXPECT_TRUE(it.clipped);
      }
    return rows;
  }
  test::UiTestScene scene_;
  RectTransform* content_ = nullptr;
  ScrollView* scroll_ = nullptr;
};

TEST_F(ScrollViewTest, ClipsItsRowsToTheViewport) {
  Make(10);
  Rect clip;
  EXPECT_EQ(DrawnRows(&clip), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(clip, (Rect{340, 810, 400, 300}));
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ScrollsByDragAndStopsAtItsEdges) {
  Make(10);
  scroll_->inertia = false;
  scene_.Drag({540, 1000}, {540, 750});  // up by 250 reference pixels
  EXPECT_NEAR(content_->anchoredPosition().y, 250, 0.01f);
  EXPECT_EQ(DrawnRows(), (std::vector<int>{2, 3, 4, 5}));
  scene_.Drag({540, 1100}, {540, 100}, 10);  // far past the bottom
  EXPECT_NEAR(content_->anchoredPosition().y, 700, 0.01f);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
  scene_.Drag({540, 820}, {540, 1900}, 10);  // far past the top
  EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollViewTest, GlidesAfterAFlickAndComesToRest) {
  Make(10);
  scene_.Drag({540, 1050}, {540, 950}, 2);  // 50 px per frame
  float released = content_->anchoredPosition().y;
  EXPECT_GT(scroll_->velocity().y, 0);
  scene_.Frames(30);
  float later = content_->anchoredPosition().y;
  EXPECT_GT(later, released);
  scene_.Frames(600);
  EXPECT_EQ(scroll_->velocity().y, 0);
  EXPECT_LE(content_->anchoredPosition().y, 700);
}

TEST_F(ScrollViewTest, AWheelOverTheViewMovesItWithinItsEdges) {
  Make(10);
  struct Step { Vec2 pointer; Vec2 wheel; float y; };
  const Step steps[] = {
      {{540, 900}, {0, 120}, 120},    // on down the list
      {{540, 900}, {0, -50}, 70},     // back up
      {{540, 1500}, {0, 120}, 70},    // outside the view: nothing
      {{540, 900}, {0, 5000}, 700},   // stops at the bottom edge
      {{540, 900}, {0, -5000}, 0},    // and at the top
  };
  for (const Step& s : steps) {
    scene_.input().InjectPointerMove(s.pointer);
    scene_.input().InjectScroll(s.wheel);
    scene_.Frames();
    EXPECT_NEAR(content_->anchoredPosition().y, s.y, 0.01f) << s.wheel.y;
    EXPECT_EQ(scroll_->velocity().y, 0);
  }
  scene_.Frames();
  EXPECT_EQ(scene_.input().scrollDelta(), (Vec2{0, 0}));  // one frame only
}

TEST_F(ScrollViewTest, ShortContentStaysAtTheTop) {
  Make(2);
  scene_.Drag({540, 1000}, {540, 800});
  EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.01f);
  scroll_->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.01f);
}

}  // namespace
}  // namespace fz
