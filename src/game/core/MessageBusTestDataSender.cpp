/*
 * Each click queues a freshly made Announcement, so no two clicks share a queue entry.
 */
#include "game/core/MessageBusTestDataSender.h"

#include "game/core/DataMessage.h"
#include "game/core/MessageBus.h"

namespace fz {

void MessageBusTestDataSender::OnClickSend() {
  MessageBus::Dispatch(std::make_shared<DataMessage<std::string>>(MessageType::Announcement, inputText));
}

}  // namespace fz
