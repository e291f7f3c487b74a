/*
 * Both buttons post one shared object, so an unbroken burst of 500 needs one queue entry.
 */
#include "game/core/MessageBusTestSender.h"

#include "game/core/MessageBus.h"

namespace fz {

void MessageBusTestSender::OnClickSendSignal() { MessageBus::Dispatch(msgSignal_); }

void MessageBusTestSender::OnClickSendMany() {
  for (int i = 0; i < numMessagesToSend; ++i) MessageBus::Dispatch(msgSignal_);
}

}  // namespace fz
