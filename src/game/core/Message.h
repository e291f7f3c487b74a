#pragma once
// A bus message with no payload: only its kind, fixed for the object's life (the queue
// reads it once per object).
#include "game/core/IMessage.h"

namespace fz {

class Message : public IMessage {
 public:
  explicit Message(MessageType msgType) : type(msgType) {}
  MessageType MsgType() const override { return type; }

  const MessageType type;
};

}  // namespace fz
