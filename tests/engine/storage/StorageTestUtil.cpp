/*
 * Makes and removes temporary folders, reads and writes raw bytes, finds damaged copies, and
 * prepares a folder and a process for tests in which permission bits must count.
 * FolderForUnprivileged has to run while the process may still be root; BecomeUnprivileged follows
 * in a forked child, since the change cannot be undone. Both use kNobody, so the child owns the
 * folder.
 */
#include "StorageTestUtil.hpp"

#include <grp.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace eng::test {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device random;
  // The process id separates test programs running side by side, the counter separates folders
  // within one process, and the random number covers a process id that is used again.
  const std::string name = "wt-storage-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                           std::to_string(random());
  path_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Entries cannot be removed from a folder without write permission, so it is restored first. The
  // error_code overload below keeps the destructor from throwing.
  MakeWritable(path_);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void MakeWritable(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> copies;
  const std::string prefix = file.filename().string() + ".damaged-";
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    // SQLite's side files share the prefix, so a copy ending in "-wal" would otherwise count as a
    // second damaged database.
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm") &&
        !name.ends_with("-journal")) {
      copies.push_back(entry.path());
    }
  }
  return copies;
}

constexpr uid_t kNobody = 65534;

std::filesystem::path FolderForUnprivileged(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  if (geteuid() == 0 && chown(dir.c_str(), kNobody, kNobody) != 0) {
    std::fprintf(stderr, "cannot give %s to nobody\n", dir.c_str());
  }
  return dir;
}

void BecomeUnprivileged() {
  if (geteuid() != 0) return;
  // The order matters: once setuid has given up root, the process may no longer change its groups.
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
    std::fprintf(stderr, "cannot drop root to test permissions\n");
    _exit(2);
  }
}

}  // namespace eng::test
