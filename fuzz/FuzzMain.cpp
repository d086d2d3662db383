// libFuzzer entry of one target, picked at build time by WT_FUZZ_TARGET (a function of
// FuzzTargets.hpp).
#include "fuzz/FuzzTargets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::WT_FUZZ_TARGET(data, size);
}
