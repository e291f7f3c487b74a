#pragma once
// The creature slots of whichever screen is open. The play screen's manager (PSGameManager)
// implements it; the default has no slots.
namespace fz {

class FuzzletInGameController;

class SlotPort {
 public:
  virtual ~SlotPort() = default;
  // Every slot shows its record again.
  virtual void RefreshFuzzlet() {}
  // One slot: hidden, then shown with its record.
  virtual void RefreshFuzzletAtIndex(int /*index*/) {}
  // 0 the first slot, 1 the second, anything else the third; null when there is none.
  virtual FuzzletInGameController* GetFuzzletAtIndex(int /*index*/) const { return nullptr; }
};

}  // namespace fz
