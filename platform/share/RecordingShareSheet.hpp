// RecordingShareSheet: the test fake of the share sheet; it keeps every request and answers each
// with `answer` (shared at once, unless a test sets another).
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
  std::shared_ptr<ShareResult> Share(const std::filesystem::path& file, const std::string& subject,
                                     const std::string& text) override {
    requests.push_back({file, subject, text});
    return answer ? answer : ShareResult::Settled(true);
  }
  std::vector<Request> requests;
  std::shared_ptr<ShareResult> answer;  // none: every share succeeds at once
};

}  // namespace platform
