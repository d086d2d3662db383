/*
 * Keeps labelled commands in one table and runs them on request.
 */
#include "engine/core/DevCommands.hpp"

#include <map>

#include "engine/core/Log.hpp"

namespace eng {
namespace {
// Built on first use, so static initialisers can register in any order.
std::map<std::string, DevCommands::Command, std::less<>>& Table() {
  static std::map<std::string, DevCommands::Command, std::less<>> table;
  return table;
}
}  // namespace

// A label registered again replaces the earlier command.
void DevCommands::Register(std::string label, Command command) { Table()[std::move(label)] = std::move(command); }

bool DevCommands::Run(std::string_view label, Engine& engine) {
  auto it = Table().find(label);
  if (it == Table().end()) return false;
  Log::Info("Development command: " + std::string(label));
  it->second(engine);
  return true;
}

// Labels come out sorted, as the map is ordered.
std::vector<std::string> DevCommands::Labels() {
  std::vector<std::string> out;
  for (auto& [k, v] : Table()) out.push_back(k);
  return out;
}

}  // namespace eng
