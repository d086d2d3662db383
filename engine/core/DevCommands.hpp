// DevCommands: development commands, run by hand under a label ("del prefs", "scale up"),
// never by the running game. Game code registers them; the app's --dev switch runs them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

class DevCommands {
 public:
  using Command = std::function<void(Engine&)>;
  static void Register(std::string label, Command command);
  // Runs the command with that label; false if there is none.
  static bool Run(std::string_view label, Engine& engine);
  static std::vector<std::string> Labels();
};


}  // namespace eng
