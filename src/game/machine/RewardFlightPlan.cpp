/*
 * Turns a reward's size and its start and target points into icon counts, flight points, turns and
 * waits. Every function is stateless: the random ones advance only the Random they are handed, so
 * the same seed and the same order of calls give the same flight. Each draw has its own statement
 * or is the only one in its expression, which fixes the draw order; merging draws into one
 * argument list would leave that order to the compiler.
 */
#include "game/machine/RewardFlightPlan.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/CameraView.h"

namespace fz {

namespace {
// Three icons per unit, held between 40 and 60: 11 gives 40, 15 gives 45, and 20 or more gives 60.
int Shower(int quantity) { return std::clamp(3 * quantity, 40, 60); }
}  // namespace

// Zero or negative quantities still get ten icons, unlike the gem and stone counts.
int RewardFlightPlan::ItemIconCount(int quantity) { return quantity <= 10 ? 10 : Shower(quantity); }

int RewardFlightPlan::GemIconCount(int quantity) {
  if (quantity <= 0) return 0;
  return quantity <= 10 ? quantity : Shower(quantity);
}

int RewardFlightPlan::StoneIconCount(int quantity) { return std::max(quantity, 0); }

std::array<Vec3, 4> RewardFlightPlan::ItemPath(Vec3 start, Vec3 target, Random& random) {
  float r1 = random.Range(-1.0f, 1.0f);
  float r2 = random.Range(-1.0f, 1.0f);
  Vec3 p0 = start + Vec3(r1, r2, 0);
  float r3 = random.Range(-0.15f, 0.15f);
  float r4 = random.Range(-0.15f, 0.15f);
  Vec3 p3 = target + Vec3(r3, r4, 0);
  float t1 = random.Range(0.2f, 0.3f);
  float r5 = random.Range(-0.5f, 0.5f);
  Vec3 p1 = p0 + (p3 - p0) * t1 + Vec3(r5, 0, 0);
  float t2 = random.Range(0.5f, 0.7f);
  float r6 = random.Range(-0.5f, 0.5f);
  Vec3 p2 = p0 + (p3 - p0) * t2 + Vec3(r6, 0, 0);
  return {p0, p1, p2, p3};
}

std::array<Vec3, 3> RewardFlightPlan::GemPath(Vec3 start, Vec3 target, int iconCount, Random& random) {
  // Ten icons scatter up to 0.25 units each way, sixty up to 1.5.
  float spread = static_cast<float>(iconCount) / 40.0f;
  float a = random.Range(-spread, spread);
  float b = random.Range(-spread, spread);
  Vec3 p0 = start + Vec3(a, b, 0);
  float c = random.Range(-0.15f, 0.15f);
  float d = random.Range(-0.15f, 0.15f);
  Vec3 p2 = target + Vec3(c, d, 0);
  // The bend sits a fifth of the way along and is pushed sideways only.
  Vec3 p1 = p0 + (p2 - p0) * 0.2f + Vec3(random.Range(-1.0f, 1.0f), 0, 0);
  return {p0, p1, p2};
}

std::array<Vec3, 3> RewardFlightPlan::StonePath(Vec3 start, Vec3 bag, Random& random) {
  float c = random.Range(-0.3f, 0.3f);
  float d = random.Range(-0.3f, 0.3f);
  Vec3 p2 = bag + Vec3(c, d, 0);
  Vec3 p1 = start + (p2 - start) * 0.2f + Vec3(random.Range(-2.0f, 2.0f), 0, 0);
  return {start, p1, p2};
}

std::array<Vec3, 3> RewardFlightPlan::CreatureToBagPath(Vec3 start, Vec3 bag, Random& random) {
  Vec3 p1 = start + (bag - start) * 0.2f + Vec3(random.Range(-2.0f, 2.0f), 0, 0);
  return {start, p1, bag};
}

Vec3 RewardFlightPlan::CarrotMidPoint(Vec3 start, Vec3 slot) {
  // The lift follows the drop: from y 3 to a slot at y -3 the point is at y 4.
  return {start.x + std::min(0.5f * slot.x - 0.5f * start.x, 0.5f), start.y + (start.y - slot.y) / 6.0f, start.z};
}

float RewardFlightPlan::CarrotTurn(Vec3 start, Random& random) {
  // [0, 1080) from the left, (-1080, 0] from the right.
  return static_cast<float>(start.x < 0 ? random.Range(0, 1080) : random.Range(0, -1080));
}

RewardFlightPlan::ExpScatter RewardFlightPlan::ExpPieceScatter(Vec3 start, float halfWidth, Random& random) {
  float s = random.Range(-2.0f, 2.0f);
  // The integer Range leaves out its upper bound.
  int v = random.Range(-1, 3);  // -1, 0, 1 or 2
  float lo = 0.4f - halfWidth, hi = halfWidth - 0.4f;
  // Keeps pieces 0.4 units inside both screen edges. When halfWidth is below 0.4 the bounds cross,
  // so the piece stays at start.x instead of being clamped to an inverted range.
  float x = lo <= hi ? math::Clamp(start.x + s, lo, hi) : start.x;
  float turn = static_cast<float>(s < 0 ? random.Range(0, 360) : random.Range(0, -360));
  return {{x, start.y + static_cast<float>(v), start.z}, turn};
}

float RewardFlightPlan::HalfVisibleWidth(float screenWidth, float screenHeight) {
  // Avoids dividing by zero; ExpPieceScatter then leaves x unscattered.
  if (screenHeight <= 0) return 0;
  return screenWidth * CameraView::kDefaultHeight / screenHeight * 0.5f;
}

float RewardFlightPlan::ExpHomeDelay(int j, int flying) {
  // With 30 flying, piece 29 waits 0 and piece 0 waits 0.725 seconds.
  return 0.05f * static_cast<float>(flying - 1 - j) * 0.5f;
}

double RewardFlightPlan::TextDelay(double lastStart, double spacing, double now) {
  // With the last start at 10.0, spacing 0.2 and now 10.05, the wait is 0.15; once the spacing has
  // passed it is 0.
  return std::max(lastStart + spacing - now, 0.0);
}

}  // namespace fz
