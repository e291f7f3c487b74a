#pragma once
// Test panel of the bus: its button posts an Announcement carrying the input field's text.
#include <string>

#include "engine/core/Component.h"

namespace fz {

class MessageBusTestDataSender : public Component {
 public:
  std::string inputText;  // what the panel's input field holds

  void OnClickSend();
};

}  // namespace fz
