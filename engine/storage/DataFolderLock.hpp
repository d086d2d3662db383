// DataFolderLock: one running game per data folder. Two copies on the same folder would each keep
// the settings in memory and write over each other's purchases, and number their photos alike, so
// the copy that comes second must find the folder taken and stop before it writes anything.
//
// The lock is the system's, held for as long as the DataFolderLock lives and freed by the system
// when the process ends in any way (a kill, a crash), so a leftover lock never keeps the game out.
// Each backend defines Take: the desktop holds flock on "<folder>/.lock" (DesktopDataFolderLock);
// the browser grants it (WebDataFolderLock), its tabs being kept apart by the page.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class DataFolderLock {
 public:
  enum class Outcome {
    Held,    // this process holds the folder
    InUse,   // another running process holds it
    NoLock,  // no lock could be made (a read-only folder): nothing here can be written anyway
  };

  // Takes the lock of `folder`, creating the folder if it is missing. Never blocks. `reason` says
  // why for InUse and NoLock. The returned lock (null unless Held) frees it when destroyed.
  static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome,
                                              std::string& reason);
  // The lock file's name in the folder (hidden, and never mistaken for a picture).
  static constexpr const char* kFileName = ".lock";

  virtual ~DataFolderLock() = default;
};

}  // namespace eng
