// Replays the fuzz corpus of the screen-library reader in every build.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/corpus_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(ScreenLibraryFuzzCorpus, EveryInputIsReadSafely) {
  ts::testing::replay_corpus("slb", LLVMFuzzerTestOneInput);
}

}  // namespace
