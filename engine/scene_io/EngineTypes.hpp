// Registers every component type of the engine by name, so that scene files can create
// them. Called once at start-up (the app and the test harnesses); safe to call again.
#pragma once

namespace eng {
void RegisterEngineTypes();
}
