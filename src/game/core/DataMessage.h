#pragma once
// A bus message that carries one payload (a flag, the input record, a text, a callback, a
// list of integers). The payload may be changed between posts of the same object.
#include <utility>

#include "game/core/Message.h"

namespace fz {

template <class T>
class DataMessage : public Message {
 public:
  DataMessage(MessageType msgType, T payloadData) : Message(msgType), payload(std::move(payloadData)) {}

  const T& PayloadData() const { return payload; }
  void SetPayloadData(T payloadData) { payload = std::move(payloadData); }
  // The message as a DataMessage<T>, or null when it carries another payload type.
  static const DataMessage* From(const IMessage& msg) { return dynamic_cast<const DataMessage*>(&msg); }

  T payload;
};

}  // namespace fz
