// Replays the fuzz corpus of the help-library reader in every build.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/corpus_replay.h"

int fuzz_help_library(const std::uint8_t* data, std::size_t size);

namespace {

TEST(HelpLibraryFuzzCorpus, EveryInputIsReadSafely) {
  ts::testing::replay_corpus("help_library", fuzz_help_library);
}

}  // namespace
