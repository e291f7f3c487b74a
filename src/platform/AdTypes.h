#pragma once
// Plain values the video ads service speaks: a request (no targeting, no extras), a load or
// show error, the value an impression paid, and which kind of full-screen ad an ad is.
#include <cstdint>
#include <string>

namespace fz {

struct AdRequest {};

struct AdError {
  std::string message;
  const std::string& ToString() const { return message; }
};

// What an impression earned, in micros of the currency.
struct AdValue {
  int64_t value = 0;
  std::string currencyCode;
};

enum class AdKind { Interstitial, Rewarded };

}  // namespace fz
