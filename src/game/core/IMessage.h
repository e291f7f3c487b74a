#pragma once
// What travels on the bus. Messages go by reference: the queue keeps the very object that
// was posted, so a sender may post one object again and again and change its payload in
// place; a handler sees the payload the object holds when it is delivered.
#include "game/core/MessageType.h"

namespace fz {

class IMessage {
 public:
  virtual ~IMessage() = default;
  // The same for the object's whole life.
  virtual MessageType MsgType() const = 0;
};

}  // namespace fz
