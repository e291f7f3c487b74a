#include "app/BotContext.h"

#include "app/BotTable.h"
#include "engine/core/Log.h"

namespace fz {

namespace {
// More taps of one thing in a row than any screen needs (a stone cell takes one per stone).
constexpr int kMostSamePresses = 12;
}  // namespace

BotResult BotContext::Tap(Vec2 at, const std::string& what) {
  if (what == memory_.lastPress) {
    if (++memory_.samePress > kMostSamePresses) {
      memory_.samePress = 0;
      return BotResult::Unknown;
    }
  } else {
    memory_.lastPress = what;
    memory_.samePress = 1;
  }
  Log::Debug("bot {:.1f} s: taps {} at ({:.0f}, {:.0f})", hands_.seconds(), what, at.x, at.y);
  hands_.Tap(at);
  return BotResult::Acted;
}

void BotContext::Note(const std::string& text) const { Log::Info("bot {:.1f} s: {}", hands_.seconds(), text); }

}  // namespace fz
