#pragma once
// What the machine reads from the designer catalog: the sound clip names, the play-screen
// configuration, characters and stones. While no catalog is loaded (a bare scene in a test)
// it answers with the catalog's defaults, so the machine never meets a missing record.
namespace fz {

struct CMPlayScreenConfiguration;
struct GameCatalog;
struct SoundCollection;

class MachineCatalog {
 public:
  static const GameCatalog& catalog();
  static const SoundCollection& sounds();
  static const CMPlayScreenConfiguration& playScreenConfiguration();
};

}  // namespace fz
