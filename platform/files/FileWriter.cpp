/*
 * Sends whole-file writes to the writer installed in eng::Devices(), or straight to the engine's
 * atomic write when there is none.
 */
#include "platform/files/FileWriter.hpp"

#include "engine/assets/FileIO.hpp"
#include "engine/core/ServiceRegistry.hpp"

namespace platform {

bool DiskFileWriter::WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                     std::string* error, eng::Existing existing) {
  return eng::WriteFileAtomically(path, bytes, error, existing);
}

bool WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error,
               eng::Existing existing) {
  // Looked up on each call, so a writer installed or removed later takes effect at the next write.
  if (FileWriter* w = eng::Devices().Get<FileWriter>())
    return w->WriteAtomically(path, bytes, error, existing);
  return eng::WriteFileAtomically(path, bytes, error, existing);
}

}  // namespace platform
