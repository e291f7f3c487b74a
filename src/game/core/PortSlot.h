#pragma once
// One port of a holder service: the screen that owns the real thing attaches itself while it
// lives; until then (and after it goes) callers get the port's quiet default, so no caller
// checks for a missing screen.
namespace fz {

template <class Port>
class PortSlot {
 public:
  Port& get() { return current_ ? *current_ : quiet_; }
  Port* operator->() { return &get(); }
  // A newer screen replaces an older one; only the attached one can detach itself.
  void Attach(Port& port) { current_ = &port; }
  void Detach(Port& port) {
    if (current_ == &port) current_ = nullptr;
  }
  bool attached() const { return current_ != nullptr; }

 private:
  Port* current_ = nullptr;
  Port quiet_;
};

}  // namespace fz
