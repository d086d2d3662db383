// Registers every component type of the game by name, so that scene files can create them.
// Called once at start-up (the app and the test harness); safe to call again.
#pragma once

namespace game {
void RegisterGameTypes();
// The development commands of the wardrobe ("remove 116", "del prefs", ...).
void RegisterWardrobeDevCommands();
}  // namespace game
