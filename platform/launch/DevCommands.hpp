// DevCommands: the development commands ("del prefs", "save image", ...), operations that a
// developer runs by hand under a label; the running game never calls them. Game code adds
// them, usually from a static registration next to the code they act on:
//
//   static const platform::DevCommandRegistration kDelPrefs{"del prefs", [] { eng::Prefs::DeleteAll(); }};
//   DevCommands::Register("dress me up", [](eng::Engine& engine) { ... });
//
// and the app runs the ones named with --dev on its engine once the first scene is up. Main
// thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace platform {

class DevCommands {
 public:
  // A command acts on the engine it is run on.
  using Command = std::function<void(eng::Engine&)>;

  // Adds (or replaces) the command under `label`.
  static void Register(const std::string& label, Command command);
  // A command that needs no engine.
  static void Register(const std::string& label, std::function<void()> command);
  static void Unregister(const std::string& label);
  static bool Has(const std::string& label);
  // Runs the command on `engine`; false if there is none under that label.
  static bool Run(const std::string& label, eng::Engine& engine);
  // Every label, sorted.
  static std::vector<std::string> Labels();
};

struct DevCommandRegistration {
  DevCommandRegistration(const std::string& label, DevCommands::Command command) {
    DevCommands::Register(label, std::move(command));
  }
  DevCommandRegistration(const std::string& label, std::function<void()> command) {
    DevCommands::Register(label, std::move(command));
  }
};

}  // namespace platform
