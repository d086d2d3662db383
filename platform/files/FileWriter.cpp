/*
 * Both ways to write a file end in eng::WriteFileAtomically, unless a writer in the service slot
 * handles it differently.
 */
#include "platform/files/FileWriter.hpp"

#include "engine/assets/FileIO.hpp"
#include "engine/core/ServiceSlot.hpp"

namespace platform {

bool DiskFileWriter::WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                     std::string* error) {
  return eng::WriteFileAtomically(path, bytes, error);
}

bool WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error) {
  // Looked up on each call, so a changed slot takes effect at the next write.
  if (FileWriter* w = eng::ServiceSlot<FileWriter>::Get()) return w->WriteAtomically(path, bytes, error);
  return eng::WriteFileAtomically(path, bytes, error);
}

}  // namespace platform
