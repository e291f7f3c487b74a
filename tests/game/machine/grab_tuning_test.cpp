/*
 * Plays up to fifty grabs on one machine with a fixed seed, each aimed at a randomly picked prize,
 * and prints every result and the totals. Only the first fill is asserted, so the figures are for
 * reading and cannot fail the run. A claw that does not come back ends the loop.
 */
#include <cstdio>
#include <cmath>
#include "MachineRig.h"
#include "engine/physics/Rigidbody2D.h"

namespace fz::test {
TEST(GrabTuning, Fifty) {
  MachineRig rig(RigOptions().Seed(7).Fill());
  ASSERT_TRUE(rig.WaitForMachine());
  int touched = 0, success = 0, stuck = 0, escaped = 0, taken = 0;
  for (int g = 0; g < 50; ++g) {
    auto& list = rig.logic().activeModelList;
    if (list.size() < 6) { rig.logic().RefreshMachine(); rig.WaitForMachine(); }
    auto& m = list[static_cast<size_t>(rig.engine().random().Range(0, (int)list.size()))];
    // Aims within -5 to 5, so a prize lying at 5.3 is approached from 5.0.
    float target = std::clamp(m->transform().position().x, -5.0f, 5.0f);
    float dx = target - rig.claw().transform().position().x;
    rig.Drag(dx);
    rig.Frames(30);
    bool ok = rig.Grab();
    if (!ok) { ++stuck; printf("stuck at grab %d phase %d\n", g, (int)rig.claw().CurrentMovementState); break; }
    bool contact = rig.claw().isClamped;
    int won = rig.logic().lastWonCount();
    taken += won;
    if (won > 0) ++success;
    touched += 1;
    (void)contact;
    rig.Frames(60);
    for (auto& p : rig.logic().activeModelList) {
      Vec3 q = p->transform().position();
      // Checked after each grab, so a prize that stays outside is counted again every time.
      if (std::fabs(q.x) > 5.35f || q.y < -7.1f || q.y > 9) { ++escaped; printf("escape at %.2f %.2f\n", q.x, q.y); }
    }
    printf("grab %d x=%.2f won=%d left=%zu\n", g, rig.claw().transform().position().x, won, list.size());
  }
  printf("success %d/%d taken %d escaped %d stuck %d\n", success, touched, taken, escaped, stuck);
}
}
