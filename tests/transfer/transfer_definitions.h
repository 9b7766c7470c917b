// What the per-client transfer tests share: the state of a ROSTENB run from C:\QRX93 into
// C:\TAX94, the keys that transfer the first clients of the list, DOS text lines, and the current
// year's definition files of a return type as the per-client transfer reads them,
// written by tests into the folder of the current directory: a file table without files, a form
// list of five forms (or `forms`) and an input definition sizing TVA to TVH.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/strings.h"
#include "tests/support/test_files.h"

namespace ts::testing {

inline const std::string kTransferState =
    R"({"SYSFLAG": -1, "TAXYEAR": "94", "FRAMEATTR": 31, "REVATTR": 112, "NEXTACT": 7,
  "DATAPATH": "C:\\", "WORKPATH": "C:\\TAX94", "DESTDIR": "C:\\TAX94", "RUNDATE": "01-15-1995",
  "RETHDR": "QRX RETURN 1994", "SETUP": {"4": "LPT2"}})";

// Marks the first `clients` rows of the browser, takes the destination C:\TAX94, confirms the
// check, answers no to the printout and leaves.
inline std::string transfer_keys(int clients) {
  std::string keys = "{Enter}";
  for (int i = 0; i < clients; ++i) keys += "{Enter}";
  return keys + "{F10}{Enter}{Esc}{Enter}{F10}{Wait 10}n{Esc}{Esc}";
}

// Lines ended by CR LF.
inline std::string dos_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

inline void write_type_definitions(const std::filesystem::path& dir, char type,
                                   const std::string& bounds = "3,5,5,5,5,5,5,5", int forms = 5) {
  const std::string t(1, type);
  testing_files::write_file(dir / (t + "00datfl.dat"),
                            "FILE TABLE\r\n1,2,3,4,5,6\r\n0\r\n0\r\n0\r\n");
  testing_files::write_file(dir / (t + "00FRMSL.dat"),
                            concat({"FORM LIST\r\n", std::to_string(forms), "\r\nx\r\n"}));
  testing_files::write_file(dir / (t + "00inp.dat"),
                            concat({"INPUT DEFINITION\r\n2\r\n3\r\n0\r\ncounts\r\n0\r\npy1\r\n0\r\n"
                                    "py2\r\n0\r\nbounds\r\n0\r\narrays\r\n",
                                    bounds, "\r\n"}));
}

}  // namespace ts::testing
