// Sequential text files: INPUT #, LINE INPUT #, PRINT # and tab-to-column placement.
#include "platform/dos.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"

namespace ts {

namespace {
constexpr int kCR = '\r';
constexpr int kLF = '\n';
// The run time's longest string: a longer line or item is "String Too Long" (15), raised before
// it takes more memory.
constexpr std::size_t kMaxStringLength = 32767;
// Room for a printed line of the usual widths and its line end, made once per line.
constexpr std::size_t kPlacedLineReserve = 136;

void add_char(std::string& text, int c) {
  if (text.size() >= kMaxStringLength) raise_error(15);
  text += static_cast<char>(c);
}

bool line_end(int c) {
  return c == kCR || c == kLF;
}

// Consumes one line end (CR LF, LF or CR) if one is next.
void take_line_end(OpenFile& f) {
  const int c = f.peek_text();
  if (c == kCR) {
    f.next_text();
    if (f.peek_text() == kLF) f.next_text();
  } else if (c == kLF) {
    f.next_text();
  }
}

// One INPUT # item. Blanks before it are skipped, and so are line ends before a number; before
// a text a line end ends the item, so a line of blanks and the place after a comma that closes
// a line are texts of their own (empty ones).
std::string read_item(OpenFile& f, bool numeric) {
  int c = f.peek_text();
  while (c == ' ' || (numeric && line_end(c))) {
    f.next_text();
    c = f.peek_text();
  }
  if (c < 0) raise_error(62);
  std::string item;
  if (c == '"') {
    f.next_text();
    for (c = f.peek_text(); c >= 0 && c != '"' && !line_end(c); c = f.peek_text())
      add_char(item, f.next_text());
    if (c == '"') f.next_text();
    // whatever stands between the closing quote and the terminator is dropped
    for (c = f.peek_text(); c >= 0 && c != ',' && !line_end(c); c = f.peek_text()) f.next_text();
  } else {
    for (; c >= 0 && c != ',' && !line_end(c); c = f.peek_text()) add_char(item, f.next_text());
    const auto last = item.find_last_not_of(' ');
    item.resize(last == std::string::npos ? 0 : last + 1);
  }
  if (c == ',')
    f.next_text();
  else
    take_line_end(f);
  return item;
}

void advance_column(int& column, std::string_view text) {
  // A line end puts the column back to 1; the characters after the last one count from there.
  // Looked for from the end by hand: find_last_of searches its set once per character.
  for (std::size_t i = text.size(); i > 0; --i) {
    if (text[i - 1] == '\r' || text[i - 1] == '\n') {
      column = 1 + static_cast<int>(text.size() - i);
      return;
    }
  }
  column += static_cast<int>(text.size());
}

// TAB(column) at column `at`: blanks up to it, or past it a line end first; `at` follows.
void place_at(std::string& out, int& at, int column) {
  const int target = column < 1 ? 1 : column;
  if (at > target) {
    out += "\r\n";
    at = 1;
  }
  out.append(static_cast<std::size_t>(target - at), ' ');
  at = target;
}
}  // namespace

OpenFile& Dos::readable(int number) {
  OpenFile& f = files_.at(number);
  if (f.mode != FileMode::input) raise_error(54);
  check_fault(f.name);
  return f;
}

OpenFile& Dos::writable(int number) {
  OpenFile& f = files_.at(number);
  if (f.mode != FileMode::output && f.mode != FileMode::append) raise_error(54);
  check_fault(f.name);
  return f;
}

void Dos::write_seq(OpenFile& f, std::string_view bytes) {
  switch (f.device.kind) {
    case DeviceKind::printer:
      printers_.write(f.device.port, bytes);
      break;
    case DeviceKind::none:
      f.write_buffered(f.pos, bytes);
      f.pos += static_cast<std::int64_t>(bytes.size());
      break;
    case DeviceKind::null:
    case DeviceKind::console:
      break;
  }
  advance_column(f.column, bytes);
}

std::string Dos::input_item(int number) {
  return on_file(number, [&] { return read_item(readable(number), false); });
}

double Dos::input_number(int number) {
  return VAL(on_file(number, [&] { return read_item(readable(number), true); }));
}

Amount Dos::input_amount(int number) {
  return val_amount(on_file(number, [&] { return read_item(readable(number), true); }));
}

std::string Dos::line_input(int number) {
  return on_file(number, [&] {
    OpenFile& f = readable(number);
    if (f.peek_text() < 0) raise_error(62);
    std::string line;
    for (int c = f.peek_text(); c >= 0 && !line_end(c); c = f.peek_text())
      add_char(line, f.next_text());
    take_line_end(f);
    return line;
  });
}

void Dos::print(int number, std::string_view text) {
  on_file(number, [&] { write_seq(writable(number), text); });
}

void Dos::print_line(int number, std::string_view text) {
  on_file(number, [&] {
    std::string line(text);
    line += "\r\n";
    write_seq(writable(number), line);
  });
}

void Dos::write_line(int number, std::span<const std::string> items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += ',';
    line += items[i];
  }
  print_line(number, line);
}

void Dos::tab_to(int number, int column) {
  on_file(number, [&] {
    OpenFile& f = writable(number);
    std::string fill;
    int at = f.column;
    place_at(fill, at, column);
    write_seq(f, fill);
  });
}

void Dos::print_placed_line(int number, std::span<const PlacedText> items) {
  on_file(number, [&] {
    OpenFile& f = writable(number);
    std::string line;
    line.reserve(kPlacedLineReserve);
    int at = f.column;
    for (const PlacedText& item : items) {
      place_at(line, at, item.column);
      line += item.text;
      advance_column(at, item.text);
    }
    line += "\r\n";
    write_seq(f, line);
  });
}

int Dos::column(int number) const {
  return files_.at(number).column;
}

void Dos::set_unlimited_width(int number) {
  files_.at(number);
}

}  // namespace ts
