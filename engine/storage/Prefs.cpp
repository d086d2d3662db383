/*
 * Each static call looks up the store in effect through one helper and passes its arguments
 * straight on, so no setting is cached here.
 */
#include "engine/storage/Prefs.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"

namespace eng {
namespace {

SettingsStore& Current() {
  // Looked up afresh on each call, so a newly installed store takes over at once; values already
  // in the fallback are not copied to it.
  if (SettingsStore* installed = Devices().Get<SettingsStore>()) return *installed;
  // Built on first need only, hence a single warning; it then lives until exit, keeping its values
  // between calls.
  static const std::unique_ptr<SettingsStore> fallback = [] {
    Log::Warning("No settings store installed; settings are kept in memory for this run");
    return SettingsStore::InMemory();
  }();
  return *fallback;
}

}  // namespace

SettingsStore* Prefs::Installed() {
  return Devices().Get<SettingsStore>();
}
SettingsStore& Prefs::Store() {
  return Current();
}

int Prefs::GetInt(const std::string& key, int def) {
  return Current().GetInt(key, def);
}
void Prefs::SetInt(const std::string& key, int value) {
  Current().SetInt(key, value);
}
float Prefs::GetFloat(const std::string& key, float def) {
  return Current().GetFloat(key, def);
}
void Prefs::SetFloat(const std::string& key, float value) {
  Current().SetFloat(key, value);
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
  return Current().GetString(key, def);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Current().SetString(key, value);
}
bool Prefs::HasKey(const std::string& key) {
  return Current().HasKey(key);
}
void Prefs::DeleteKey(const std::string& key) {
  Current().DeleteKey(key);
}
// Empties only the store in effect now, not a fallback hidden behind an installed one.
void Prefs::DeleteAll() {
  Current().DeleteAll();
}

}  // namespace eng
