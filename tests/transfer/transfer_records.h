// What the attachment tests of the per-client transfer share: last year's data file with its
// fields and list entries, last year's overflow and attachment records, the typed-variable
// layouts the tests write with the records they give, and a ROSTENB run from C:\QRX93 into
// C:\TAX94 with the new return's present flags.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/strings.h"
#include "programs/transfer/rostenb.h"
#include "tests/support/test_files.h"
#include "tests/transfer/transfer_definitions.h"
#include "tests/transfer/transfer_run_fixture.h"

namespace ts::testing {

// Last year's sequential data file: the name, fields 2 to `fields` (empty unless `values` gives
// them; no commas or quotes), the item not interpreted and the list entries given (first record,
// total, second value).
inline std::string prior_year_data(const std::string& name, int fields,
                                   const std::map<int, std::string>& lists,
                                   const std::map<int, std::string>& values = {}) {
  std::string out = name + "\r\n";
  for (int k = 2; k <= fields; ++k) {
    const auto it = values.find(k);
    if (it != values.end()) out += it->second;
    if (k < fields) out += ',';
  }
  out += "\r\n0\r\n";
  const int last = lists.empty() ? 0 : lists.rbegin()->first;
  for (int k = 1; k <= last; ++k) {
    const auto it = lists.find(k);
    out += (it == lists.end() ? "0" : it->second) + ",0,0\r\n";
  }
  return out;
}

// A record of last year's overflow file: the chain, the list character and the body at 21.
inline std::string old_record(std::size_t length, int next, int previous, int list,
                              const std::string& body) {
  std::string r(length, ' ');
  const std::string n = std::to_string(next);
  const std::string p = std::to_string(previous);
  r.replace(0, n.size(), n);
  r.replace(10, p.size(), p);
  r[20] = static_cast<char>(list);
  r.replace(21, body.size(), body);
  return r;
}

inline std::string field_text(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, std::min(width, text.size()));
  out.resize(width, ' ');
  return out;
}

// A description-view body: description (30), amount (10), second amount (10).
inline std::string description_body(const std::string& description, const std::string& amount,
                                    const std::string& second) {
  return field_text(description, 30) + field_text(amount, 10) + field_text(second, 10);
}

// A layout file of `fields` fields, "X,1" unless `types` names another type for the field.
struct Layout {
  std::string text;
  std::vector<std::size_t> widths;
};
inline Layout layout(int fields, const std::map<int, char>& types) {
  const std::map<char, std::size_t> width = {{'A', 1},  {'B', 5},  {'C', 7},  {'D', 15}, {'E', 21},
                                             {'F', 25}, {'G', 32}, {'H', 73}, {'X', 1}};
  Layout out;
  std::size_t length = 0;
  std::string lines;
  for (int k = 1; k <= fields; ++k) {
    const auto it = types.find(k);
    const char type = it == types.end() ? 'X' : it->second;
    lines += std::string(1, type) + ",1\r\n";
    out.widths.push_back(width.at(type));
    length += width.at(type);
  }
  out.text = concat({std::to_string(length), ",", std::to_string(fields), "\r\n", lines});
  return out;
}
// The record a layout gives to the values of `fields` (left-aligned, cut to the width).
inline std::string expected_record(const Layout& l, const std::map<int, std::string>& fields) {
  std::string out;
  for (std::size_t k = 0; k < l.widths.size(); ++k) {
    const auto it = fields.find(static_cast<int>(k + 1));
    out += field_text(it == fields.end() ? "" : it->second, l.widths[k]);
  }
  return out;
}
// An old attachment record: `length` blanks with texts at offsets.
inline std::string old_party(std::size_t length, const std::map<std::size_t, std::string>& at) {
  std::string r(length, ' ');
  for (const auto& [offset, text] : at) r.replace(offset, text.size(), text);
  return r;
}

class AttachmentsRunTest : public TransferRunTest {
 protected:
  void SetUp() override {
    TransferRunTest::SetUp();
    std::filesystem::create_directories(c("QRX93"));
    std::filesystem::create_directories(c("TAX94"));
  }
  void transfer(int clients) {
    ASSERT_EQ(run(ROSTENB_main, kTransferState, {"--keys", transfer_keys(clients)}), 0)
        << err_.str();
    ASSERT_EQ(out_.str(), "start T\nnext MAIN\n");
  }
  // The lines of a new return data file.
  std::vector<std::string> return_lines(const std::string& id) const {
    const std::string data = testing_files::read_file(c("TAX94/" + id));
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < data.size();) {
      const std::size_t end = data.find("\r\n", at);
      lines.push_back(data.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // The present flag of a form.
  std::string form_flag(const std::string& id, int form) const {
    return return_lines(id).at(12 + 2 * static_cast<std::size_t>(form) - 1);
  }
  // The present flags of forms 1 to 5.
  std::string present_flags(const std::string& id) const {
    std::string flags;
    for (int form = 1; form <= 5; ++form) flags += form_flag(id, form);
    return flags;
  }
};

}  // namespace ts::testing
