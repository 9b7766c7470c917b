// Fixture of the message-line, box and error-window tests: a fresh screen, keyboard, clock,
// speaker, windows and state block, and a key source that records the screen each time the
// routine under test takes a key, so that a box can be inspected while it is up.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/clock.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/windows.h"

namespace ts::test {

class RecordingKeys : public KeySource {
 public:
  RecordingKeys(std::deque<Key> keys, std::vector<ScreenImage>& shots)
      : keys_(std::move(keys)), shots_(shots) {}
  std::optional<Key> poll() override {
    if (keys_.empty()) return std::nullopt;
    return take();
  }
  Key wait() override {
    if (keys_.empty()) throw KeysExhausted();
    return take();
  }
  bool exhausted() const override { return keys_.empty(); }

 private:
  Key take() {
    shots_.push_back(screen().save());
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::deque<Key> keys_;
  std::vector<ScreenImage>& shots_;
};

class MsgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all();
    auto& block = state();
    block.NORMFG = 7;
    block.NORMBG = 1;
    block.HIFG = 14;
    block.HIBG = 4;
    block.FRAMEATTR = 0x1F;
    block.REVATTR = 0x70;
  }
  void TearDown() override { reset_all(); }

  // Keys in the notation of the key scripts; the screen is recorded as each one is taken.
  void keys(std::string_view script) {
    const ParsedScript parsed = parse_key_script(script);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    std::deque<Key> list;
    for (const ScriptItem& item : parsed.items) {
      if (item.kind == ScriptItem::Kind::kKey) list.push_back(item.key);
    }
    keyboard().set_source(std::make_unique<RecordingKeys>(std::move(list), shots));
  }

  // `length` characters of a row from a column, of the screen or of a recorded image.
  static std::string text_at(const ScreenImage& image, int row, int col, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
      text += static_cast<char>(
          image[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1) + i].ch);
    }
    return text;
  }
  static std::string text_at(int row, int col, std::size_t length) {
    return text_at(screen().cells(), row, col, length);
  }
  static std::uint8_t attr_at(const ScreenImage& image, int row, int col) {
    return image[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)].attr;
  }

  std::vector<ScreenImage> shots;
};

}  // namespace ts::test
