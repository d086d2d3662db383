/*
 * Runs Texture::Load on worker threads that serve a frame's batch before pictures wanted later.
 * One mutex guards the job list, the queues and the stop flag, and is not held while a picture
 * loads or a callback runs. Workers report batch pictures as indices into the job list, so it must
 * stay unchanged until Decode has handed out the last one. Decode therefore takes one caller at a
 * time.
 */
#include "engine/render/DecodeQueue.hpp"

#include "engine/core/CoreCount.hpp"
#include "engine/render/ThreadPriority.hpp"

#include <algorithm>

namespace eng {

namespace {

size_t PictureBytes(const Texture& t) {
  return size_t(t.fullWidth()) * size_t(t.fullHeight()) * sizeof(Color32);
}

}  // namespace

DecodeQueue::DecodeQueue(int threads, Priority priority) {
  // One core is left for the caller; a single core still gets one worker.
  if (threads <= 0) threads = std::clamp(UsableCores() - 1, 1, kMaxThreads);
  threads = std::clamp(threads, 1, kMaxThreads);
  for (int i = 0; i < threads; ++i) {
    try {
      workers_.emplace_back([this, priority] {
        if (priority == Priority::Background) LowerThisThreadPriority();
        Work();
      });
    } catch (const std::system_error&) {
      break;  // fewer threads; with none the caller decodes
    }
  }
}

DecodeQueue::~DecodeQueue() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a worker about to sleep cannot miss it. Waiting pictures are
    // dropped; one being loaded is finished before the join returns.
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void DecodeQueue::Decode(std::vector<const Texture*> textures, size_t maxBytes,
                         const std::function<void(const Texture&)>& done) {
  // Largest first spreads the work best over the threads.
  std::stable_sort(textures.begin(), textures.end(),
                   [](const Texture* a, const Texture* b) { return PictureBytes(*a) > PictureBytes(*b); });
  size_t total = 0;
  // A picture that does not fit is skipped, but smaller ones after it may still go in: with room
  // for 96, sizes 64, 40 and 20 keep 64 and 20.
  std::erase_if(textures, [&](const Texture* t) {
    if (total + PictureBytes(*t) > maxBytes) return true;
    total += PictureBytes(*t);
    return false;
  });
  if (textures.empty()) return;
  if (workers_.empty() || textures.size() == 1) {
    for (const Texture* t : textures) t->Load(), done(*t);
    return;
  }
  std::unique_lock lock(mutex_);
  jobs_ = std::move(textures);
  next_ = 0;
  ready_.clear();
  wake_.notify_all();
  for (size_t handed = 0; handed < jobs_.size();) {
    finished_.wait(lock, [this] { return !ready_.empty(); });
    std::vector<size_t> batch;
    // Taken in one go, so the workers can add more while `done` runs unlocked.
    batch.swap(ready_);
    lock.unlock();
    for (size_t i : batch) done(*jobs_[i]);
    handed += batch.size();
    lock.lock();
  }
  // next_ has reached the old size by now, so with the list empty the workers see no batch work.
  jobs_.clear();
}

void DecodeQueue::DecodeLater(std::shared_ptr<const Texture> texture) {
  if (!texture) return;
  {
    std::lock_guard lock(mutex_);
    later_.push_back(std::move(texture));
  }
  wake_.notify_one();
}

std::vector<std::shared_ptr<const Texture>> DecodeQueue::TakeDecoded() {
  std::unique_lock lock(mutex_);
  std::vector<std::shared_ptr<const Texture>> out;
  out.swap(laterDone_);
  if (workers_.empty() && !later_.empty()) {
    // No threads: one picture a call, on the caller's thread, so that no one frame decodes them all.
    std::shared_ptr<const Texture> t = std::move(later_.front());
    later_.pop_front();
    lock.unlock();
    t->Load();
    out.push_back(std::move(t));
  }
  return out;
}

void DecodeQueue::CancelLater() {
  std::lock_guard lock(mutex_);
  later_.clear();
}

void DecodeQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || next_ < jobs_.size() || !later_.empty(); });
    if (stop_) return;
    if (next_ >= jobs_.size()) {
      // Nothing of a frame's batch is waiting: a picture wanted later.
      std::shared_ptr<const Texture> t = std::move(later_.front());
      later_.pop_front();
      lock.unlock();
      t->Load();
      lock.lock();
      laterDone_.push_back(std::move(t));
      continue;
    }
    // Claimed under the lock, so no two workers load the same picture.
    const size_t i = next_++;
    const Texture* t = jobs_[i];
    lock.unlock();
    t->Load();
    lock.lock();
    ready_.push_back(i);
    finished_.notify_one();
  }
}

}  // namespace eng
