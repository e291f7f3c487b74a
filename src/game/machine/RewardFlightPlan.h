#pragma once
// The numbers behind the reward flights: how many icons a reward shows and the points each
// icon flies through. Pure rules over a seeded Random, so the tests and the flights agree on
// every count and every draw. Positions are world units; times are seconds of game time.
#include <array>

#include "engine/core/Math.h"

namespace fz {

class Random;

class RewardFlightPlan {
 public:
  // Gold, diamond and star flights: a handful always, a shower for big rewards.
  static int ItemIconCount(int quantity);
  // Gem flight: one diamond per diamond up to 10, then the same shower; none for nothing.
  static int GemIconCount(int quantity);
  // Stone flight: one stone per stone.
  static int StoneIconCount(int quantity);

  // Four points of one item icon: a scatter around the start, two wobbling mid points,
  // a small scatter around the target.
  static std::array<Vec3, 4> ItemPath(Vec3 start, Vec3 target, Random& random);
  // Three points of one gem; the scatter at the start widens with the icon count.
  static std::array<Vec3, 3> GemPath(Vec3 start, Vec3 target, int iconCount, Random& random);
  // Three points of one stone flying into the bag button.
  static std::array<Vec3, 3> StonePath(Vec3 start, Vec3 bag, Random& random);
  // Three points of the creature flying into the creature bag (a curve through them).
  static std::array<Vec3, 3> CreatureToBagPath(Vec3 start, Vec3 bag, Random& random);

  // The carrot's turning point: a little toward the slot, lifted by a sixth of the drop.
  static Vec3 CarrotMidPoint(Vec3 start, Vec3 slot);
  // Whole degrees the carrot turns: clockwise from the left half, counter-clockwise else.
  static float CarrotTurn(Vec3 start, Random& random);

  // Experience pieces: how many, when each starts and how it scatters first.
  static constexpr int kExpPieces = 30;
  struct ExpScatter {
    Vec3 point;     // end of the first leg
    float turn;     // whole degrees over the whole flight
  };
  // halfWidth: half the visible width in world units.
  static ExpScatter ExpPieceScatter(Vec3 start, float halfWidth, Random& random);
  // Half the visible width of the world camera for a screen of these pixels.
  static float HalfVisibleWidth(float screenWidth, float screenHeight);
  // Extra wait of the second leg of piece j among `flying` pieces still in the air: the
  // last to scatter is the first to go home.
  static float ExpHomeDelay(int j, int flying);

  // Seconds a floating text waits so that texts start at least `spacing` apart.
  static double TextDelay(double lastStart, double spacing, double now);
};

}  // namespace fz
