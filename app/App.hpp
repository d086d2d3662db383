// App: the wardrobe-town program. It applies the command line (folders, log, ads mode,
// seed), opens the settings store, finds the content, registers the scenes (0 = menu,
// 1 = game), picks the backend (a window with sound, or --headless: frames drawn in memory,
// no window, no sound), starts in the chosen scene and runs the frame loop with the input
// script and the development commands.
//
// Exit codes: 0 normal end; 1 the game could not run (no content, no window, its data folder in
// use by another running copy) or an input script failed or was left unfinished; 2 bad command
// line (see AppOptions).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/AppOptions.hpp"
#include "app/Script.hpp"
#include "app/StartupTimes.hpp"

namespace eng {
class DataFolderLock;
}

namespace app {

class GameRuntime;

inline constexpr int kExitFailure = 1;

class App {
 public:
  App(AppOptions options, std::filesystem::path executable);
  ~App();

  // Runs the game to its end; returns the exit code.
  int Run();

 private:
  // Checks and applies what the command line asks for before anything starts; returns an
  // exit code (kExitBadArguments) with one line on stderr, or 0.
  int Prepare();
  void RunDevCommands() const;
  // Takes the data folder for this run; false (told to the player, logged) when another running
  // copy of the game has it. Then removes what killed runs left half-written.
  bool ClaimDataFolder();

  AppOptions options_;
  std::filesystem::path executable_;
  std::filesystem::path contentRoot_;
  std::optional<Script> script_;
  std::unique_ptr<eng::DataFolderLock> dataLock_;  // outlives runtime_: its last settings write
  std::unique_ptr<GameRuntime> runtime_;
  StartupTimes startup_;  // logged once the first frame is shown
};

}  // namespace app
