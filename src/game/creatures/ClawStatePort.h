#pragma once
// Whether the claw of the screen that is open is busy (a grab or a refill under way): the
// slots open no popup then. The play screen's manager implements it; the default has no
// claw, so it is never busy.
namespace fz {

class ClawStatePort {
 public:
  virtual ~ClawStatePort() = default;
  virtual bool isClawBusy() { return false; }
};

}  // namespace fz
