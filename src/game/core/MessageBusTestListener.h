#pragma once
// Test panel of the bus: listens to Signal and Announcement and writes a line for each into
// a text buffer (at most MAX_TEXT characters; the oldest text goes first). No game screen
// uses it. The panel's text field shows text() and is told through onTextChanged.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/BusSubscriptions.h"
#include "game/core/IMessage.h"

namespace fz {

class MessageBusTestListener : public Component {
 public:
  static constexpr size_t MAX_TEXT = 100000;

  const std::string& text() const { return text_; }
  std::function<void(const std::string&)> onTextChanged;

  void Start() override;
  void OnDestroy() override;
  void OnSignal(IMessage& msg);
  void OnAnnouncement(IMessage& msg);

 private:
  void Append(const std::string& line);

  std::string text_ = std::string();
  BusSubscriptions subscriptions_;
};

}  // namespace fz
