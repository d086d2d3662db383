// RecordingShareSheet: the test fake of the share sheet; it keeps every request.
#pragma once

#include <string>
#include <vector>

#include "platform/share/ShareSheet.hpp"

namespace platform {

class RecordingShareSheet : public ShareSheet {
 public:
  struct Request {
    std::filesystem::path file;
    std::string subject, text;
  };
  bool Share(const std::filesystem::path& file, const std::string& subject,
             const std::string& text) override {
    requests.push_back({file, subject, text});
    return true;
  }
  std::vector<Request> requests;
};

}  // namespace platform
