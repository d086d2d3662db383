/*
 * A launcher thread loads the listed sprites, decodes their textures with a few helper threads and
 * stores the sprites in sprites_ as its last act. No lock guards sprites_, because Finish() reads
 * it only after Wait() has joined the launcher. Start() and the destructor both go through
 * Finish(), since assigning to or destroying a joinable std::thread terminates the program.
 */
#include "engine/assets/ArtPrefetch.hpp"

#include <algorithm>

#include "engine/assets/Resources.hpp"

namespace eng {

ArtPrefetch::~ArtPrefetch() {
  Finish();
}

void ArtPrefetch::Start(std::function<std::vector<std::string>()> listPaths, int threads) {
  Finish();
  // hardware_concurrency() may return 0 for unknown: 0 - 1 = -1 is raised to 1, while 16 cores
  // give 15, cut to 8.
  if (threads <= 0) threads = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 8);
  launcher_ = std::thread(
      [this, listPaths = std::move(listPaths), threads]() mutable { Run(std::move(listPaths), threads); });
}

void ArtPrefetch::Run(std::function<std::vector<std::string>()> listPaths, int threads) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const std::string& path : listPaths()) {
    if (auto s = Resources::LoadSprite(path); s && s->texture()) sprites.push_back(std::move(s));
  }
  // The largest first: the long decodes start at once and the small ones fill in around them.
  std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) {
    const auto area = [](const Sprite& s) {
      return size_t(s.texture()->fullWidth()) * size_t(s.texture()->fullHeight());
    };
    return area(*a) > area(*b);
  });
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < sprites.size();) sprites[i]->texture()->Load();
  };
  std::vector<std::thread> workers;
  // This thread decodes too, hence the - 1; with no sprites the result is -1 and no worker starts.
  const int extra = std::min<int>(threads, int(sprites.size())) - 1;
  for (int i = 0; i < extra; ++i) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();
  sprites_ = std::move(sprites);
}

void ArtPrefetch::Wait() {
  if (launcher_.joinable()) launcher_.join();
}

void ArtPrefetch::Finish() {
  Wait();
  count_ = sprites_.size();
  for (const auto& s : sprites_) s->texture()->Release();
  sprites_.clear();
}

}  // namespace eng
