// FaultyFileWriter: the test fake of the file writer. Its writes go to the disk through the
// engine's file layer (eng::WriteFileAtomically) with the fault it is told to inject at the step
// where a real disk fails: a full or broken disk while the bytes are written, a failed flush, a
// refused rename at the end. So the real temporary file, clean-up and error text are exercised.
// Every path asked for is kept.
#pragma once

#include <cerrno>
#include <string>

#include <vector>
#include "engine/assets/FileIO.hpp"

#include "engine/assets/FileIO.hpp"
#include "engine/core/ServiceRegistry.hpp"
#include "platform/files/FileWriter.hpp"

namespace platform {

class FaultyFileWriter : public FileWriter, private eng::FileFaults {
 public:
  enum class Fault { None, DiskFull, WriteError, SyncError, RenameFailed };

  bool WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error,
                       eng::Existing existing) override {
    paths.push_back(path);
    // Its faults apply to this write only; whatever was installed before is put back.
    auto previous = eng::Devices().Exchange<eng::FileFaults>(
        std::shared_ptr<eng::FileFaults>(std::shared_ptr<eng::FileFaults>{}, this));
    const bool written = eng::WriteFileAtomically(path, bytes, error, existing);
    eng::Devices().Exchange<eng::FileFaults>(std::move(previous));
    return written;
  }

  // The reason the failed write gives for `f`.
  static const char* Reason(Fault f) {
    switch (f) {
      case Fault::None:
        break;
      case Fault::DiskFull:
        return "writing: No space left on device";
      case Fault::WriteError:
        return "writing: Input/output error";
      case Fault::SyncError:
        return "flushing it to the disk: Input/output error";
      case Fault::RenameFailed:
        return "renaming it into place: Permission denied";
    }
    return "";
  }

  Fault fault = Fault::None;
  std::vector<std::filesystem::path> paths;

 private:
  int Inject(eng::FileStep step, const std::filesystem::path&) override {
    switch (fault) {
      case Fault::None:
        return 0;
      case Fault::DiskFull:
        return step == eng::FileStep::Write ? ENOSPC : 0;
      case Fault::WriteError:
        return step == eng::FileStep::Write ? EIO : 0;
      case Fault::SyncError:
        return step == eng::FileStep::Sync ? EIO : 0;
      case Fault::RenameFailed:
        return step == eng::FileStep::Rename ? EACCES : 0;
    }
    return 0;
  }
};

}  // namespace platform
