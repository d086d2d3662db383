// The desktop's data folder lock: flock on a lock file in the folder. The kernel ties the lock to
// the open file and drops it when the process ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/storage/DataFolderLock.hpp"

namespace eng {
namespace {

class FlockedFolder final : public DataFolderLock {
 public:
  explicit FlockedFolder(int fd) : fd_(fd) {}
  ~FlockedFolder() override { ::close(fd_); }  // closing the file frees the lock

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, Outcome& outcome,
                                                     std::string& reason) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // Nothing is ever written into the file: it only carries the lock.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    outcome = Outcome::NoLock;
    reason = "cannot open " + file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    ::close(fd);
    outcome = error == EWOULDBLOCK ? Outcome::InUse : Outcome::NoLock;
    reason = error == EWOULDBLOCK ? folder.string() + " is in use by another running copy of the game"
                                  : "cannot lock " + file.string() + ": " + std::strerror(error);
    return nullptr;
  }
  outcome = Outcome::Held;
  reason.clear();
  return std::make_unique<FlockedFolder>(fd);
}

}  // namespace eng
