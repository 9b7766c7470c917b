// The current year's definition files of a return type as the per-client transfer reads them,
// written by tests into the folder of the current directory: a file table without files, a form
// list of five forms (or `forms`) and an input definition sizing TVA to TVH.
#pragma once

#include <filesystem>
#include <string>

#include "platform/strings.h"
#include "tests/programs/test_files.h"

namespace ts::testing {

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
