// Replays the fuzz corpora of the readers of outside files in every build: last year's client
// directory and client files, the K-1 party files, the depreciation input and asset files, the
// print front-ends' form list and a form page's files, each corpus through its target.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/corpus_replay.h"

int fuzz_client_directory(const std::uint8_t* data, std::size_t size);
int fuzz_prior_year_return(const std::uint8_t* data, std::size_t size);
int fuzz_form990_return(const std::uint8_t* data, std::size_t size);
int fuzz_party_files(const std::uint8_t* data, std::size_t size);
int fuzz_depreciation_input(const std::uint8_t* data, std::size_t size);
int fuzz_asset_file(const std::uint8_t* data, std::size_t size);
int fuzz_form_list(const std::uint8_t* data, std::size_t size);
int fuzz_print_page(const std::uint8_t* data, std::size_t size);

namespace {

struct Corpus {
  const char* name;
  ts::testing::FuzzTarget target;
};

const Corpus kCorpora[] = {
    {"client_directory", fuzz_client_directory},
    {"prior_year_return", fuzz_prior_year_return},
    {"form990_return", fuzz_form990_return},
    {"party_files", fuzz_party_files},
    {"depreciation_input", fuzz_depreciation_input},
    {"asset_file", fuzz_asset_file},
    {"form_list", fuzz_form_list},
    {"print_page", fuzz_print_page},
};

class FileReaderFuzzCorpus : public ::testing::TestWithParam<Corpus> {};

TEST_P(FileReaderFuzzCorpus, EveryInputIsReadSafely) {
  ts::testing::replay_corpus(GetParam().name, GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Readers, FileReaderFuzzCorpus, ::testing::ValuesIn(kCorpora),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
