#pragma once
// The speech-bubble lines of the claw and of the creatures beside the machine.
#include <string>
#include <vector>

namespace fz {

struct BoxChatConfig {
  std::string getDouble = "Double!";
  std::string speedUp = "Speed Up!";
  std::string grabManyItem = "Perfect!";
  std::vector<std::string> fuzzletEatCarrotAndNotFulls{"Delicious!", "It's great~", "One more carrots", "Thankyou~",
                                                       "^v^~"};
  std::vector<std::string> fuzzletEatCarrotWhenFull{"I'm full",           "Boooo :<",   "Help me evolve",
                                                    "My experience maxed", "No foooood", "> _ < !"};
};

}  // namespace fz
