// The browser's data folder lock: granted. The page's file system belongs to its tab; keeping two
// tabs of the game apart is the page's part.
#include "engine/storage/DataFolderLock.hpp"

namespace eng {
namespace {

class GrantedFolder final : public DataFolderLock {};

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path&, Outcome& outcome,
                                                     std::string& reason) {
  outcome = Outcome::Held;
  reason.clear();
  return std::make_unique<GrantedFolder>();
}

}  // namespace eng
