#include "platform/share/DesktopShareSheet.hpp"

#include <system_error>

#include "engine/core/Log.hpp"
#include "platform/process/DesktopProcessLauncher.hpp"

namespace platform {

DesktopShareSheet::DesktopShareSheet()
    : DesktopShareSheet([](const std::vector<std::string>& argv,
                           std::string* error) { return DesktopProcessLauncher::Start(argv, error); },
                        DesktopProcessLauncher::IsAvailable) {}

DesktopShareSheet::DesktopShareSheet(Starter start, Available available)
    : start_(std::move(start)), available_(std::move(available)) {}

bool DesktopShareSheet::Share(const std::filesystem::path& file, const std::string& subject,
                              const std::string& text) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  if (ec || !std::filesystem::is_regular_file(absolute, ec)) {
    eng::Log::Warning("Share: no file " + file.string());
    return false;
  }
  std::vector<std::string> argv;
  if (available_("xdg-email"))
    argv = {"xdg-email", "--utf8", "--subject", subject, "--body", text, "--attach", absolute.string()};
  else
    argv = {"xdg-open", absolute.string()};
  std::string error;
  if (!start_(argv, &error)) {
    eng::Log::Warning("Share: could not start " + argv[0] + ": " + error);
    return false;
  }
  return true;
}

}  // namespace platform
