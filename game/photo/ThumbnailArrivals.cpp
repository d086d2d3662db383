/*
 * Queues decoded thumbnails and hands them out, oldest first, within a pixel budget per call.
 */
#include "game/photo/ThumbnailArrivals.hpp"

#include "engine/render/DecodeQueue.hpp"

namespace game {

void ThumbnailArrivals::Take(eng::DecodeQueue& decoder, const Give& give) {
  for (auto& t : decoder.TakeDecoded()) arrived_.push_back(std::move(t));
  int64_t pixels = 0;
  size_t handed = 0;
  // The budget is tested before each handover, so the last one may exceed it: with 100 pixels and
  // thumbnails of 60, two go out.
  for (; handed < arrived_.size() && pixels < pixelsPerFrame_; ++handed) {
    const std::shared_ptr<const eng::Texture>& t = arrived_[handed];
    if (give(t)) pixels += int64_t(t->fullWidth()) * t->fullHeight();
  }
  arrived_.erase(arrived_.begin(), arrived_.begin() + std::ptrdiff_t(handed));
}

}  // namespace game
