// The process-wide settings store for game code: static calls that forward to the store installed
// in eng::Devices() (by the app at start-up; by a test, with testing_support::ScopedService). While
// none is installed they act on an in-memory store, and the first such call logs a warning, so a
// test or tool without a file still runs.
// Behaviour of each call is that of SettingsStore. Main thread only.
#pragma once

#include <string>

#include "engine/storage/SettingsStore.hpp"

namespace eng {

class Prefs {
 public:
  // The installed store, or null.
  static SettingsStore* Installed();
  // The installed store, or the in-memory one the calls act on until one is installed.
  static SettingsStore& Store();

  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace eng
