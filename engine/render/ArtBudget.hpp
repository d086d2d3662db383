// ArtBudget: the most memory a draw device keeps in copies of art (prepared or uploaded
// textures, resampled quads). After each frame a device over its budget drops its least
// recently drawn copies until it fits again; a dropped copy is made again, from the texture's
// pixels (decoded again from the file if they were released), when its art is next drawn.
// When even the art of the frame just drawn does not fit, the device has to drop copies it
// will need again at once: that is logged as one warning, and once more only if it happens
// again after a while of fitting.
//
// The budget is set from the machine (ForThisMachine): an eighth of its memory, at least 64 MiB
// and at most kDefaultBytes, so that no set of pictures, however large or many, takes the game
// past what the machine can give it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace eng {

class ArtBudget {
 public:
  // 256 MiB: the shipped game draws its fullest screens with well under half of it.
  static constexpr size_t kDefaultBytes = size_t{256} << 20;
  static constexpr size_t kSmallestBytes = size_t{64} << 20;

  // The budget for this machine's memory (each backend says how much it has).
  static size_t ForThisMachine();
  // The budget for a machine of `memoryBytes` (0: unknown, the default).
  static size_t ForMemory(size_t memoryBytes);

  explicit ArtBudget(std::string device, size_t bytes = ForThisMachine())
      : device_(std::move(device)), limit_(bytes) {}

  void SetLimit(size_t bytes) { limit_ = bytes; }
  size_t limit() const { return limit_; }
  // Copies dropped to stay within the budget so far, and how many of them had been drawn in the
  // frame just finished.
  long long evicted() const { return evicted_; }
  long long evictedInUse() const { return evictedInUse_; }

  // Called once a frame is finished (its number `frame`): while `held()` bytes exceed the limit,
  // `oldest()` gives the frame the least recently drawn copy was last drawn in (none: nothing
  // left to drop) and `dropOldest()` drops it.
  void Enforce(long long frame, const std::function<size_t()>& held,
               const std::function<std::optional<long long>()>& oldest,
               const std::function<void()>& dropOldest);

 private:
  std::string device_;
  size_t limit_;
  long long evicted_ = 0, evictedInUse_ = 0;
  bool warned_ = false;
  long long lastInUseFrame_ = 0;
};

}  // namespace eng
