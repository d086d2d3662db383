#include "platform/launch/DevCommands.hpp"

#include <map>

namespace platform {

namespace {
// Built on first use, so registrations from static objects in any file find it ready.
std::map<std::string, DevCommands::Command>& Table() {
  static std::map<std::string, DevCommands::Command> table;
  return table;
}
}  // namespace

void DevCommands::Register(const std::string& label, Command command) {
  Table()[label] = std::move(command);
}

void DevCommands::Register(const std::string& label, std::function<void()> command) {
  if (!command) {
    Table()[label] = nullptr;
    return;
  }
  Table()[label] = [command = std::move(command)](eng::Engine&) { command(); };
}

void DevCommands::Unregister(const std::string& label) {
  Table().erase(label);
}

bool DevCommands::Has(const std::string& label) {
  return Table().count(label) > 0;
}

bool DevCommands::Run(const std::string& label, eng::Engine& engine) {
  auto it = Table().find(label);
  if (it == Table().end()) return false;
  // A copy: the command may register or remove commands while it runs.
  Command command = it->second;
  if (command) command(engine);
  return true;
}

std::vector<std::string> DevCommands::Labels() {
  std::vector<std::string> out;
  for (const auto& [label, command] : Table()) out.push_back(label);
  return out;
}

}  // namespace platform
