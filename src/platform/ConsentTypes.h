#pragma once
// Plain values the consent service speaks: the status of the player's advertising consent,
// the parameters of an update request, and an error.
#include <string>
#include <vector>

namespace fz {

// The numbers are the service's own.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

const char* ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  bool debugGeographyEnabled = false;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentError {
  int code = 0;
  std::string message;
};

}  // namespace fz
