#include "engine/assets/FileIO.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/core/ServiceSlot.hpp"

namespace eng {

namespace {

void SetError(std::string* error, const std::string& what) {
  if (error) *error = what;
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// Closes the descriptor on every path out of a function.
struct FdCloser {
  int fd = -1;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
  int Release() {
    const int r = ::close(fd);
    fd = -1;
    return r;
  }
};

// The errno a test wants `step` to fail with, or 0.
int InjectedFault(FileStep step, const std::filesystem::path& target) {
  FileFaults* faults = ServiceSlot<FileFaults>::Get();
  return faults ? faults->Inject(step, target) : 0;
}

// Runs one step of a write: the fault a test injected, else the system call. -1 with errno set
// on failure, as the system call gives.
template <class Call>
auto Step(FileStep step, const std::filesystem::path& target, Call call) {
  if (const int fault = InjectedFault(step, target)) {
    errno = fault;
    return static_cast<decltype(call())>(-1);
  }
  return call();
}

}  // namespace

namespace {

// Reads at most `limit` bytes from the start of the file.
std::optional<std::vector<uint8_t>> ReadAtMost(const std::filesystem::path& path, size_t limit,
                                               std::string* error) {
  FdCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    SetError(error, ErrnoText());
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    SetError(error, ErrnoText());
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    SetError(error, "is a folder");
    return std::nullopt;
  }
  // Read straight into the buffer, sized as the file claims; a file that grows meanwhile (or a
  // device file that claims no size) is read on in chunks.
  std::vector<uint8_t> bytes(
      std::min(info.st_size > 0 ? static_cast<size_t>(info.st_size) : size_t{0}, limit));
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have >= limit) break;
      bytes.resize(std::min(limit, have + 65536));
    }
    const ssize_t n = ::read(file.fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ErrnoText());
      return std::nullopt;
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::string* error) {
  return ReadAtMost(path, std::numeric_limits<size_t>::max(), error);
}

std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes,
                                                 std::string* error) {
  return ReadAtMost(path, maxBytes, error);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error) {
  if (path.filename().empty()) {
    SetError(error, "no file name");
    return false;
  }
  // The temporary file sits in the same folder so the final rename never crosses file systems. Its
  // name is hidden and does not contain the target's: a write cut off by a killed process must not
  // pass for one of the files the game lists by name (the doll gallery's pictures).
  std::string tempName = (path.parent_path() / ".writing-XXXXXX").string();
  FdCloser file{Step(FileStep::Create, path, [&] { return ::mkstemp(tempName.data()); })};
  if (file.fd < 0) {
    SetError(error, "creating a temporary file: " + ErrnoText());
    return false;
  }
  auto fail = [&](const char* step) {
    SetError(error, std::string(step) + ": " + ErrnoText());
    if (file.fd >= 0) file.Release();
    ::unlink(tempName.c_str());
    return false;
  };
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const size_t chunk = std::min(left, kFileWriteChunk);
    const ssize_t n = Step(FileStep::Write, path, [&] { return ::write(file.fd, p, chunk); });
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("writing");
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // mkstemp makes the file private to the owner; a kept picture is an ordinary user file.
  if (::fchmod(file.fd, 0644) != 0) return fail("setting its permissions");
  if (Step(FileStep::Sync, path, [&] { return ::fsync(file.fd); }) != 0)
    return fail("flushing it to the disk");
  if (Step(FileStep::Close, path, [&] { return file.Release(); }) != 0) return fail("closing it");
  if (Step(FileStep::Rename, path, [&] { return ::rename(tempName.c_str(), path.c_str()); }) != 0)
    return fail("renaming it into place");
  // The new name is only safe from a power cut once the folder is on the disk too. Some file
  // systems cannot flush a folder; the file itself is in place either way.
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
  FdCloser dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

}  // namespace eng
