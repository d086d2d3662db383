#include "engine/assets/FileIO.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"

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
  FileFaults* faults = Devices().Get<FileFaults>();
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

std::string TooLarge(uintmax_t size, size_t limit) {
  return "is too large (" + std::to_string(size) + " bytes, at most " + std::to_string(limit) + ")";
}

// Whether a read from `fd` would give at least one more byte.
bool HasMore(int fd) {
  uint8_t probe;
  for (;;) {
    const ssize_t n = ::read(fd, &probe, 1);
    if (n >= 0 || errno != EINTR) return n > 0;
  }
}

// Reads at most `limit` bytes from the start of the file. With `refuseLarger` a file of more
// bytes is refused instead: judged by its size first, and again if it grows while being read.
std::optional<std::vector<uint8_t>> ReadAtMost(const std::filesystem::path& path, size_t limit,
                                               bool refuseLarger, std::string* error) {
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
  if (refuseLarger && info.st_size > 0 && static_cast<uintmax_t>(info.st_size) > limit) {
    SetError(error, TooLarge(static_cast<uintmax_t>(info.st_size), limit));
    return std::nullopt;
  }
  // Read straight into the buffer, sized as the file claims; a file that grows meanwhile (or a
  // device file that claims no size) is read on in chunks.
  std::vector<uint8_t> bytes(
      std::min(info.st_size > 0 ? static_cast<size_t>(info.st_size) : size_t{0}, limit));
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have >= limit) {
        // At the bound: a file that claimed less (or no size, like a device) may still go on.
        if (refuseLarger && HasMore(file.fd)) {
          SetError(error, TooLarge(have + 1, limit));
          return std::nullopt;
        }
        break;
      }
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

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::string* error,
                                                  size_t maxBytes) {
  return ReadAtMost(path, maxBytes, true, error);
}

std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes,
                                                 std::string* error) {
  return ReadAtMost(path, maxBytes, false, error);
}

namespace {

// Puts the finished temporary file in place under `path`, never over an existing file: a hard link
// fails if the name is taken. Without hard links, a rename once the name is seen free. -1 with
// errno set (EEXIST when the name is taken).
int LinkIntoPlace(const std::string& tempName, const std::filesystem::path& path) {
  if (::link(tempName.c_str(), path.c_str()) == 0) {
    ::unlink(tempName.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EMLINK && errno != ENOSYS && errno != EOPNOTSUPP && errno != EXDEV)
    return -1;
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::rename(tempName.c_str(), path.c_str());
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error, Existing existing) {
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
  if (existing == Existing::Keep) {
    if (Step(FileStep::Rename, path, [&] { return LinkIntoPlace(tempName, path); }) != 0) {
      if (errno != EEXIST) return fail("renaming it into place");
      fail("renaming it into place");
      SetError(error, kFileExistsError);
      return false;
    }
  } else if (Step(FileStep::Rename, path, [&] { return ::rename(tempName.c_str(), path.c_str()); }) != 0) {
    return fail("renaming it into place");
  }
  // The new name is only safe from a power cut once the folder is on the disk too. Some file
  // systems cannot flush a folder; the file itself is in place either way.
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
  FdCloser dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

bool IsTemporaryWriteName(const std::string& fileName) {
  // mkstemp's six characters are letters and digits.
  const std::string_view prefix = kTemporaryPrefix;
  if (fileName.size() != prefix.size() + 6 || !fileName.starts_with(prefix)) return false;
  return std::all_of(fileName.begin() + static_cast<std::ptrdiff_t>(prefix.size()), fileName.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

int RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  int removed = 0;
  auto sweep = [&](const fs::path& dir, bool descend) {
    std::error_code ec;
    std::vector<fs::path> subfolders;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      const fs::file_status status = it->symlink_status(typeError);
      if (typeError) continue;
      if (fs::is_directory(status)) {
        if (descend) subfolders.push_back(it->path());
        continue;
      }
      if (!fs::is_regular_file(status) || !IsTemporaryWriteName(it->path().filename().string())) continue;
      std::error_code removeError;
      if (fs::remove(it->path(), removeError)) {
        ++removed;
      } else if (removeError) {
        Log::Warning("Cannot remove the unfinished write " + it->path().string() + ": " +
                     removeError.message());
      }
    }
    return subfolders;
  };
  for (const fs::path& sub : sweep(folder, true)) sweep(sub, false);
  if (removed > 0)
    Log::Info("Removed " + std::to_string(removed) + " unfinished writes left in " + folder.string());
  return removed;
}

}  // namespace eng
