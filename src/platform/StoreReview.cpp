/*
 * Maps review error codes to fixed names.
 */
#include "platform/StoreReview.h"

namespace fz {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::NotAvailable: return "NotAvailable";
    case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    case ReviewErrorCode::RequestFailed: return "RequestFailed";
    case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
  }
  // Reached only by a value outside the enumerators; the caller still gets a string, never null.
  return "NoError";
}

}  // namespace fz
