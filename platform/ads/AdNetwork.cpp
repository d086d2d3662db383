/*
 * Maps show results and ad errors to fixed upper-case names, returned as string literals that the
 * caller must not free.
 */
#include "platform/ads/AdNetwork.hpp"

namespace platform {

const char* ToString(ShowCompletionState state) {
  switch (state) {
    case ShowCompletionState::Completed:
      return "COMPLETED";
    case ShowCompletionState::Skipped:
      return "SKIPPED";
    case ShowCompletionState::Unknown:
      return "UNKNOWN";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast; without it the
  // function would end without a return value.
  return "UNKNOWN";
}

const char* ToString(AdError error) {
  switch (error) {
    case AdError::NotSupported:
      return "NOT_SUPPORTED";
    case AdError::NotInitialized:
      return "NOT_INITIALIZED";
    case AdError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case AdError::NoFill:
      return "NO_FILL";
    case AdError::NotReady:
      return "NOT_READY";
    case AdError::AlreadyShowing:
      return "ALREADY_SHOWING";
    case AdError::Internal:
      return "INTERNAL_ERROR";
  }
  return "INTERNAL_ERROR";
}

}  // namespace platform
