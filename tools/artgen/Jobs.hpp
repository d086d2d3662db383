// A small pool that runs named generation jobs on a fixed number of threads.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Job {
  std::string name;
  std::function<void()> run;
};

// Runs every job; returns the names of the jobs that threw, with their messages.
std::vector<std::string> RunJobs(const std::vector<Job>& jobs, int threads);

}  // namespace artgen
