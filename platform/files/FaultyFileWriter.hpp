// FaultyFileWriter: the test fake of the file writer. It fails the writes it is told to fail
// with the reason a real disk would give, and passes the others to the disk; every call is kept.
#pragma once

#include <string>
#include <vector>

#include "platform/files/FileWriter.hpp"

namespace platform {

class FaultyFileWriter : public FileWriter {
 public:
  enum class Fault { None, DiskFull, WriteError, RenameFailed };

  bool WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                       std::string* error) override {
    paths.push_back(path);
    switch (fault) {
      case Fault::None:
        return disk.WriteAtomically(path, bytes, error);
      case Fault::DiskFull:
        if (error) *error = "No space left on device";
        return false;
      case Fault::WriteError:
        if (error) *error = "Input/output error";
        return false;
      case Fault::RenameFailed:
        if (error) *error = "rename: Permission denied";
        return false;
    }
    return false;
  }

  Fault fault = Fault::None;
  std::vector<std::filesystem::path> paths;

 private:
  DiskFileWriter disk;
};

}  // namespace platform
