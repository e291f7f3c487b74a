/*
 * Gives the plain cover a fade that finishes without waiting, so the loader moves straight on.
 */
#include "game/core/SceneLoaderCover.h"

namespace fz {

Routine SceneLoaderCover::Fade(std::string) { co_return; }

}  // namespace fz
