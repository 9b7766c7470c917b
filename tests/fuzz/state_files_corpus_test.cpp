// Replays the fuzz corpora of the state-file loader and of the client files in every build.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/corpus_replay.h"

int fuzz_state_json(const std::uint8_t* data, std::size_t size);
int fuzz_client_files(const std::uint8_t* data, std::size_t size);

namespace {

TEST(StateFileFuzzCorpus, EveryInputIsReadSafely) {
  ts::testing::replay_corpus("state_json", fuzz_state_json);
}

TEST(ClientFilesFuzzCorpus, EveryInputIsReadSafely) {
  ts::testing::replay_corpus("client_files", fuzz_client_files);
}

}  // namespace
