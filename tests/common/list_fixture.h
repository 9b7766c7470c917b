// Fixture of the itemised-list tests: a fresh DOS world (drive C: on a temporary folder), state
// block, screen and keyboard; a client base C:\CL\AB00001C; builders of overflow and list table
// files; and the texts of every message box shown, taken when the box waits for its key.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_files.h"
#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/windows.h"
#include "tests/platform/dos_fixture.h"
#include "tests/support/list_writer.h"

namespace ts::testing {

// Lines 1 to 4 of a message box (rows 10, 12, 13 and 14 inside the frame), trimmed.
using BoxTexts = std::vector<std::string>;

// Hands out Enter keys and notes the box on the screen each time one is taken.
class BoxRecorder : public KeySource {
 public:
  explicit BoxRecorder(std::vector<BoxTexts>& boxes) : boxes_(boxes) {}
  std::optional<Key> poll() override { return std::nullopt; }
  Key wait() override {
    BoxTexts box;
    for (int row : {10, 12, 13, 14}) {
      std::string text;
      for (int col = 15; col <= 65; ++col)
        text += static_cast<char>(
            screen().cells()[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)].ch);
      const auto first = text.find_first_not_of(' ');
      const auto last = text.find_last_not_of(' ');
      box.push_back(first == std::string::npos ? "" : text.substr(first, last - first + 1));
    }
    boxes_.push_back(box);
    return Key::ch(keys::kEnter);
  }
  bool exhausted() const override { return false; }

 private:
  std::vector<BoxTexts>& boxes_;
};

class ListTest : public DosTest {
 protected:
  void SetUp() override {
    reset_all();
    DosTest::SetUp();
    keyboard().set_source(std::make_unique<BoxRecorder>(boxes));
    std::filesystem::create_directories(host("c/CL"));
    state().CLIENTBASE = "C:\\CL\\AB00001C";
  }
  void TearDown() override {
    DosTest::TearDown();
    reset_all();
  }

  // Host path of a client file by its extension ("OVF").
  std::string client(std::string_view ext) const { return "c/CL/AB00001C." + std::string(ext); }

  // A record of a description list.
  static OVFREC entry(int list, std::int32_t next, std::int32_t previous,
                      std::string_view description, std::string_view amount,
                      std::string_view second = "") {
    OVFREC rec = list_entry(next, list, description, amount, second);
    rec.set_previous(previous);
    return rec;
  }
  void write_ovf(std::string_view ext, const std::vector<OVFREC>& records) const {
    std::string bytes;
    for (const OVFREC& r : records) bytes += r.bytes();
    write_host(client(ext), bytes);
  }
  OVFREC ovf_record(std::string_view ext, std::int32_t r) const {
    return OVFREC(read_host(client(ext)).substr(static_cast<std::size_t>(r - 1) * 150, 150));
  }
  std::int64_t ovf_count(std::string_view ext) const {
    return static_cast<std::int64_t>(read_host(client(ext)).size() / 150);
  }
  // Line k of a text file (from 1), without its CR LF.
  std::vector<std::string> lines(std::string_view ext) const {
    std::vector<std::string> out;
    const std::string text = read_host(client(ext));
    for (std::size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      out.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return out;
  }

  static BoxTexts reference_box(int list) {
    return {"List Reference Error", "Invalid record numbers for list  " + std::to_string(list),
            "Please exit return and try again.", "Press any key to continue"};
  }

  std::vector<BoxTexts> boxes;
};

}  // namespace ts::testing
