/*
 * Brings a device's art copies back under its limit after a frame. The caller keeps the copies,
 * and its callbacks measure, date and drop them, so the held bytes are asked for again after each
 * drop. The warning state carries over from frame to frame.
 */
#include "engine/render/ArtBudget.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace eng {

namespace {

// Frames of fitting after which art dropped while in use is reported again.
constexpr long long kQuietFrames = 600;

std::string MiB(size_t bytes) {
  return std::to_string((bytes + (size_t{1} << 19)) >> 20) + " MiB";
}

}  // namespace

size_t ArtBudget::ForMemory(size_t memoryBytes) {
  if (memoryBytes == 0) return kDefaultBytes;
  // An eighth, kept within the bounds: 1 GiB gives 128 MiB, 256 MiB gives 64 MiB.
  return std::clamp(memoryBytes / 8, kSmallestBytes, kDefaultBytes);
}

void ArtBudget::Enforce(long long frame, const std::function<size_t()>& held,
                        const std::function<std::optional<long long>()>& oldest,
                        const std::function<void()>& dropOldest) {
  if (warned_ && frame - lastInUseFrame_ > kQuietFrames) warned_ = false;
  size_t bytes = held();
  if (bytes <= limit_) return;
  const size_t before = bytes;
  long long inUse = 0;
  while (bytes > limit_) {
    const std::optional<long long> last = oldest();
    if (!last) break;
    // Oldest first, so reaching this frame's number means that no older copy is left to drop.
    if (*last >= frame) ++inUse;
    dropOldest();
    ++evicted_;
    bytes = held();
  }
  if (inUse == 0) return;
  evictedInUse_ += inUse;
  lastInUseFrame_ = frame;
  if (warned_) return;
  warned_ = true;
  Log::Warning(device_ + ": art memory budget of " + MiB(limit_) + " exceeded (" + MiB(before) +
               " held) by the art of the frame just drawn; art still in use is dropped and decoded again "
               "when next drawn");
}

}  // namespace eng
