// The entry point of a fuzz target. Built as a libFuzzer binary it is LLVMFuzzerTestOneInput;
// in test_fuzz, where several targets live side by side, each keeps the name it is given.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef TAXSUITE_LIBFUZZER
#define TS_FUZZ_TARGET(name) \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
#define TS_FUZZ_TARGET(name) int name(const std::uint8_t* data, std::size_t size)
#endif
