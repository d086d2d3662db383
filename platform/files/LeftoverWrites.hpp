// The game's own unfinished writes: a write cut off by a killed process leaves its hidden
// temporary file (".writing-XXXXXX", see eng::WriteFileAtomically) in the target's folder. Nothing
// lists or reads them, but they would pile up; the game removes them at start, once it holds its
// data folder (eng::DataFolderLock), so that no other running copy is still writing them.
#pragma once

namespace platform {

// Removes them from the folders the game writes into: the data folder, the cache folder (with the
// doll gallery's small copies below it) and the device gallery's album. Returns how many.
int RemoveLeftoverWrites();

}  // namespace platform
