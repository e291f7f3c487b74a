#pragma once
// A bus message with no payload: only its kind.
#include "game/core/IMessage.h"

namespace fz {

class Message : public IMessage {
 public:
  explicit Message(MessageType msgType) : type(msgType) {}
  MessageType MsgType() const override { return type; }

  MessageType type;
};

}  // namespace fz
