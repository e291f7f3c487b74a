// A port of a holder service: the screen attached last answers, only it can take itself off,
// and with none attached callers get the quiet default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/PortSlot.h"

namespace fz {
namespace {

struct NamePort {
  virtual ~NamePort() = default;
  virtual std::string name() { return "default"; }
};
struct Screen : NamePort {
  explicit Screen(std::string n) : n(std::move(n)) {}
  std::string name() override { return n; }
  std::string n;
};

TEST(PortSlot, TheLatestScreenAnswersAndAnOlderOneGoingLeavesItOn) {
  PortSlot<NamePort> slot;
  Screen play("play"), menu("menu");
  struct Step {
    const char* what;
    Screen* screen;
    bool attach;
    const char* answer;
  };
  const Step steps[] = {
      {"play opens", &play, true, "play"},
      {"menu opens over it", &menu, true, "menu"},
      {"the play screen goes", &play, false, "menu"},
      {"the menu goes", &menu, false, "default"},
      {"a screen that is not attached goes again", &play, false, "default"},
  };
  EXPECT_EQ(slot->name(), "default");
  EXPECT_FALSE(slot.attached());
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.attach) slot.Attach(*s.screen);
    else slot.Detach(*s.screen);
    EXPECT_EQ(slot->name(), s.answer);
    EXPECT_EQ(slot.attached(), std::string(s.answer) != "default");
  }
}

}  // namespace
}  // namespace fz
