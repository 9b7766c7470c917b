/*
 * Asks for a printer port and a font path, then copies the matching font files to the printer in
 * raw records. SOFTFONT fills the fields, runs the edit loop and turns the outcome into the entry
 * code, while Download does the copying and reports whether Esc stopped it. Only a path without
 * matches starts the editing again. The other outcomes, except the error for a bad port, pass
 * through the tail that stores a changed path and updates PRTWORD2.
 */
#include <string>
#include <vector>

#include "common/message_line.h"
#include "common/scoped_file.h"
#include "common/screen_attr.h"
#include "common/screen_library.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/keyboard.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "printctl/printer_setup/field_screen.h"
#include "printctl/printer_setup/printer_setup.h"

namespace ts {

namespace {

constexpr std::size_t kFontRecord = 255;
constexpr int kBarWidth = 44;
// Short neutral titles of the companion programs that call the download too.
constexpr std::string_view kLaserFormsTitle = "Laser Forms Printing";
constexpr std::string_view kPlannerTitle = "    Financial Planner Print   ";  // 30 characters

// PROGID is tested before RETTYPE, so the two named programs get their own title whatever the
// return type is.
void title_lines() {
  const auto& s = state();
  const auto frame = screen_attr(s.FRAMEATTR);
  std::string title;
  if (s.PROGID == "GLIMVAT")
    title = kLaserFormsTitle;
  else if (s.PROGID == "BATCH")
    title = "Batch Printing";
  else if (s.RETTYPE == "C" || s.RETTYPE == "S" || s.RETTYPE == "P" || s.RETTYPE == "N" ||
           s.RETTYPE == "B")
    title = "Company: " + RTRIM(s.TVH(1));
  else if (s.RETTYPE == "F")
    title = "Name: " + RTRIM(s.TVH(1));
  else
    title = "Name: " + RTRIM(s.TVD(2));
  screen().print_at(3, 1, title, frame);
  // The title is centred on column 40: 30 characters start at 40 - 15 = 25.
  if (s.PROGID == "ZODKEM" || s.PROGID == "NORFLEX")
    screen().print_at(2, 40 - static_cast<int>(kPlannerTitle.size()) / 2, kPlannerTitle, frame);
}

enum class Sent { done, halted };

// The download of every file to the open device `device`.
class Download {
 public:
  Download(const LayoutField& path_field, int device) : field_(path_field), device_(device) {}

  // `total` covers all the files and done_ runs on from one file to the next, so the bar shows the
  // whole download, not the single file.
  Sent send(const std::vector<std::string>& files, std::int64_t total, int port) {
    total_ = total;
    const auto& s = state();
    for (const std::string& name : files) {
      screen().paint_row(field_.row, field_.col - 1, field_.length + 2, screen_attr(s.REVATTR));
      FIXLINE();
      FLASHMSG(" Downloading " + name + " to LPT" + NUMSTR(port) + "  ");
      const ScopedFile font(name, FileMode::random, kFontRecord);
      const std::int64_t size = dos().lof(font.number());
      // A file of 1000 bytes gives 3 full records (765 bytes) and a rest of 235.
      const std::int64_t records = size / static_cast<std::int64_t>(kFontRecord);
      std::string image(kFontRecord, '\0');
      for (std::int64_t r = 1; r <= records; ++r) {
        dos().get_record(font.number(), r, image);
        dos().print(device_, image);
        // Drawn before the record is counted, so the bar trails by one record until the call after
        // the loop.
        bar();
        done_ += static_cast<std::int64_t>(kFontRecord);
        // The waiting count is tested first so that read_key is not called without a key. A key
        // other than Esc is used up and the download goes on; records already sent stay sent.
        if (keyboard().KEYSWAITING() > 0 && keyboard().read_key() == Key::ch(keys::kEsc))
          return Sent::halted;
      }
      const std::int64_t rest = size % static_cast<std::int64_t>(kFontRecord);
      if (rest != 0) {
        dos().get_record(font.number(), records + 1, image);
        // Only the first `rest` bytes go out, since the remainder of the buffer is not part of the
        // file.
        dos().print(device_, std::string_view(image).substr(0, static_cast<std::size_t>(rest)));
        done_ += rest;
      }
      bar();
    }
    return Sent::done;
  }

 private:
  // The bar: done / total of 44 blanks two rows below the path. With every file empty there is
  // nothing to measure and no bar.
  void bar() {
    if (total_ <= 0) return;
    // Multiplying first matters in whole numbers: 500 of 1000 bytes gives 500 * 44 / 1000 = 22,
    // while 500 / 1000 would already be 0.
    const auto width = static_cast<int>(done_ * kBarWidth / total_);
    screen().print_at(field_.row + 2, 18, std::string(static_cast<std::size_t>(width), ' '),
                      screen_attr(state().FRAMEATTR));
  }

  // Held by reference: the field must outlive the download.
  const LayoutField& field_;
  int device_;
  std::int64_t total_ = 0;
  std::int64_t done_ = 0;
};

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void SOFTFONT(std::int16_t& port, std::int16_t& entry) {
  auto& s = state();
  std::vector<LayoutField> fields = read_screen_layout("softFont.dat");
  // Makes sure that fields 1 to 3 exist. It must come before the references below, because a
  // resize can move the elements.
  if (fields.size() < 4) fields.resize(4);
  LayoutField& answer = fields[1];
  LayoutField& port_field = fields[2];
  LayoutField& path_field = fields[3];
  if (entry == 99) {
    answer.value = std::string("Y");
    entry = 0;
  } else {
    // PRTWORD2 0 gives code 89, "Y", and -1 gives 78, "N", so the question defaults to no once the
    // fonts were sent or declined.
    answer.value = std::string(1, static_cast<char>(89 + 11 * s.PRTWORD2));
  }
  if (port < 1 || port > 3) port = 1;
  port_field.value = NUMSTR(port);
  path_field.value = RTRIM(s.SETUP(26));
  screen().show_cursor(false);
  SLBSHOW(0, 0, "PRINT7");
  title_lines();
  show_fields(fields);

  const auto rev = screen_attr(s.REVATTR);
  const auto frame = screen_attr(s.FRAMEATTR);
  FieldScreen editor{fields,
                     {},
                     [&](int i, bool on) {
                       if (i == 2) screen().paint_row(14, 55, 6, on ? rev : frame);
                     },
                     [](int i) { return i == 2 ? std::string("3") : std::string(); }};
  for (;;) {
    if (editor.run() == FieldsExit::esc) {
      entry = 27;
      break;
    }
    // Only an answer beginning with a capital N declines; a blank one goes on to the download.
    if (TRIM(answer.value).starts_with('N')) {
      entry = 0;
      break;
    }
    const std::string path = TRIM(path_field.value);
    const std::int16_t chosen = CINT(VAL(port_field.value));
    // The port is a parallel port 1 to 3; nothing is opened for any other number.
    if (chosen < 1 || chosen > 3) raise_error(68);
    port = chosen;
    // Only regular files of the one directory that the path names (the file list holds no
    // devices or directories and stays on its drive).
    const std::vector<std::string> names = FLIST(path);
    if (names.empty()) {
      FIXLINE();
      std::string key;
      ERRWAIT(" No Font Files Found - Check Path ", kMessageRow, key, 3);
      entry = 0;
      // Puts the user back on the last field of the layout, which is the path when there are
      // three.
      editor.current = static_cast<int>(fields.size()) - 1;
      continue;
    }
    const std::string directory = directory_of(path);
    std::vector<std::string> files;
    std::int64_t total = 0;
    for (const std::string& name : names) {
      files.push_back(directory + RTRIM(name));
      // A negative size counts as 0, so it can't shrink the total that the bar divides by.
      total += std::max<std::int64_t>(0, FILESIZE(files.back()));
    }
    const ScopedFile device("LPT" + NUMSTR(port) + ":BIN", FileMode::output);
    dos().set_unlimited_width(device.number());
    if (Download(path_field, device.number()).send(files, total, port) == Sent::halted) {
      FIXLINE();
      std::string key;
      ERRWAIT(" Operation Halted ", kMessageRow, key, 3);
      entry = 27;
      // Makes the next question default to "Y" again and lets AUTOFONT offer the download again.
      s.PRTWORD2 = 0;
      break;
    }
    entry = -1;
    s.PRTWORD2 = -1;
    break;
  }
  if (RTRIM(path_field.value) != RTRIM(s.SETUP(26))) {
    s.SETUP(26) = RTRIM(path_field.value);
    s.SCRFLAG = -1;
  }
  // Declining counts like sending here, so AUTOFONT does not ask again. Esc in the editor leaves
  // PRTWORD2 as it was.
  if (entry != 27) s.PRTWORD2 = -1;
}

}  // namespace ts
