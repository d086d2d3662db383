/*
 * Threads take jobs from a shared list through an atomic index, and messages of caught exceptions
 * are gathered under a lock.
 */
#include "tools/artgen/Jobs.hpp"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace artgen {

std::vector<std::string> RunJobs(const std::vector<Job>& jobs, int threads) {
  std::atomic<size_t> next{0};
  std::mutex m;
  std::vector<std::string> failures;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run();
      } catch (const std::exception& e) {
        std::lock_guard lock(m);
        failures.push_back(jobs[i].name + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too, so a count of 0 or 1 still runs the jobs.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  return failures;
}

}  // namespace artgen
