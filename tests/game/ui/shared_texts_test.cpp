// The small shared rules of the popups: countdown texts, the reward description, and the
// colour of a price.
#include <gtest/gtest.h>

#include "game/ui/Constraints.h"
#include "game/ui/CountdownText.h"
#include "game/ui/RewardText.h"

namespace fz {
namespace {

// Checks pure functions on tables and single values, with no engine or popup: seconds become a
// clock text, a quantity and a name become a reward line, and a price gets its colour from what
// the player owns. Edge values matter most here: zero, negative amounts and exact equality.
TEST(CountdownText, HoursOnlyWhileAtLeastAnHourRemains) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Negative time is held at zero, and hours do not wrap into days: 3661 is 1 h, 1 min and 1 s,
  // while 90000 seconds give 25 hours.
  const Case cases[] = {
      {0, "00:00"},      {-5, "00:00"},        {9, "00:09"},         {65, "01:05"},
      {3599, "59:59"},   {3600, "01:00:00"},   {3661, "01:01:01"},   {90000, "25:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(CountdownText::Format(c.seconds), c.text) << c.seconds;
}

TEST(RewardText, QuantityOfZeroOrLessShowsOnlyTheName) {
  EXPECT_EQ(RewardText::Description(12, "Gold"), "12 Gold!");
  EXPECT_EQ(RewardText::Description(1, "Fire Stone"), "1 Fire Stone!");
  EXPECT_EQ(RewardText::Description(0, "Gold"), "Gold!");
  EXPECT_EQ(RewardText::Description(-3, "Gold"), "Gold!");
}

TEST(RewardText, WithoutACatalogTheArtNamesAreUsed) {
  EXPECT_EQ(RewardText::Of(ItemType::Diamond).icon, "item/diamond");
  EXPECT_EQ(RewardText::Of(ItemType::Diamond).name, "Diamond");
  EXPECT_EQ(RewardText::Of(StoneType::Fire).icon, "stone/Fire");
  EXPECT_EQ(RewardText::Of(StoneType::Fire).name, "Fire Stone");
}

TEST(Constraints, APriceIsWhiteOnlyWhenThePlayerCanPayIt) {
  constexpr Color c = Constraints::NOT_ENOUGH_MONEY_COLOR;
  EXPECT_FLOAT_EQ(c.r * 255, 255);
  // 95/255 has no exact float form, so this channel is compared with a tolerance.
  EXPECT_NEAR(c.g * 255, 95, 1e-3);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_FLOAT_EQ(c.a, 1);
  // Owning exactly the price is enough; one less, 99 of 100, turns it to the warning colour.
  EXPECT_EQ(Constraints::PriceColor(100, 100), Color::White());
  EXPECT_EQ(Constraints::PriceColor(99, 100), Constraints::NOT_ENOUGH_MONEY_COLOR);
  EXPECT_EQ(Constraints::PriceColor(0, 0), Color::White());
}

}  // namespace
}  // namespace fz
