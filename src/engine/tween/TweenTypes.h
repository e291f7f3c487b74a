#pragma once
// Small enumerations shared by the tween handles and the manager.
namespace fz {

// How a rotation tween reaches its angle: the shortest way round, or turning by the full
// difference (so 0 to 1080 makes three turns).
enum class RotateMode { Shortest, Full };

// Restart jumps back to the start at each loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace fz
