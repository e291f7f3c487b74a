#pragma once
// Test panel of the bus: one button posts a Signal, the other posts the same Signal object
// numMessagesToSend times (a burst to watch the budget spread it over frames).
#include <memory>

#include "engine/core/Component.h"
#include "game/core/Message.h"

namespace fz {

class MessageBusTestSender : public Component {
 public:
  int numMessagesToSend = 500;

  void OnClickSendSignal();
  void OnClickSendMany();

 private:
  std::shared_ptr<Message> msgSignal_ = std::make_shared<Message>(MessageType::Signal);
};

}  // namespace fz
