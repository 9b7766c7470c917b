// Whole runs of the command line with programs registered only by the depreciation tests, on
// asset files and rate tables the tests write, and the asset records they are made of.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/state_block.h"
#include "depreciation/asset_record/asset_record.h"
#include "depreciation/calculator/calculator.h"
#include "depreciation/rate_table/rate_table.h"
#include "depreciation/schedule/schedule.h"
#include "platform/dos.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {

using FieldValues = std::initializer_list<std::pair<AssetField, std::string_view>>;

// A 5-year machine of activity "C01" placed in service on 1 July 1993, cost 10,000, regular set
// method 1, fully in business use; the state and minimum-tax sets left blank. `values` change or
// add fields.
inline ASSETREC asset(FieldValues values = {}) {
  ASSETREC r;
  namespace f = asset_field;
  for (const auto& [field, text] : {std::pair<AssetField, std::string_view>{f::activity, "C01"},
                                    {f::description, "MACHINE"},
                                    {f::type, "N"},
                                    {f::placed, "070193"},
                                    {f::regular.cost, "10000"},
                                    {f::regular.method, "1"},
                                    {f::regular.period, "5"},
                                    {f::credit_code, " "},
                                    {f::business_pct, "100"}}) {
    r.set(field, text);
  }
  for (const auto& [field, text] : values) r.set(field, text);
  return r;
}

inline std::string records(const std::vector<ASSETREC>& list) {
  std::string bytes;
  for (const ASSETREC& r : list) bytes += r.bytes();
  return bytes;
}

// Hex digits (blanks ignored) as bytes.
inline std::string hex_bytes(std::string_view hex) {
  std::string bytes;
  int high = -1;
  for (const char c : hex) {
    if (c == ' ' || c == '\n') continue;
    const int v = (c >= '0' && c <= '9') ? c - '0' : (c | 0x20) - 'a' + 10;
    if (high < 0) {
      high = v;
    } else {
      bytes += static_cast<char>(high * 16 + v);
      high = -1;
    }
  }
  return bytes;
}

// The tax year of a run: the day before it (DATE3) and its last day (DATE2), MMDDYY.
struct TaxYear {
  std::string before;
  std::string end;
};
inline const TaxYear kCalendar1993{"123192", "123193"};

inline Amount dollars(double value) {
  return Amount::from_double(value);
}

inline std::vector<Amount> money(std::initializer_list<double> values) {
  std::vector<Amount> out;
  for (const double v : values) out.push_back(dollars(v));
  return out;
}

// The runs of the statement tests (a folder of the test's own, its registry and outputs).
class DepreciationRunTest : public StatementRunTest {
 protected:
  // Registers `body` as program DEPR, which runs it with ASSETS.DAT open as file 101, and runs
  // it on a state file with the tax year `y` and the further members `extra`.
  int run_with_assets(const std::function<void()>& body, const TaxYear& y = kCalendar1993,
                      const std::string& extra = "") {
    registry_.add("DEPR", [body] {
      dos().open(state().ASSETFILE, FileMode::random, kAssetFile, kAssetRecordLength);
      body();
      dos().close(kAssetFile);
    });
    return run("DEPR", R"({"ASSETFILE": "C:\\ASSETS.DAT", "DATE3": ")" + y.before +
                           R"(", "DATE2": ")" + y.end + "\"" + extra + "}");
  }

  // ASSETDEPR over every record of `assets` in the tax year `y` as the schedule run calls it,
  // the rate table of the current directory loaded; `adjust` changes the arguments before each
  // call.
  using Adjust = std::function<void(AssetDeprArgs&)>;
  std::vector<AssetDeprArgs> depreciate(const std::vector<ASSETREC>& assets,
                                        const TaxYear& y = kCalendar1993,
                                        const Adjust& adjust = {}) {
    write_file(dir_ / "ASSETS.DAT", records(assets));
    std::vector<AssetDeprArgs> results;
    const int status = run_with_assets(
        [&] {
          ScheduleRun run;
          start_run(run, "C01", "");
          for (std::int16_t i = 1; i <= asset_count(); ++i) {
            ASSETREC r;
            ASSETGET(i, r);
            asset_args(run, r);
            if (adjust) adjust(run.args);
            ASSETDEPR(run.args);
            results.push_back(run.args);
          }
        },
        y);
    EXPECT_EQ(status, 0) << out_.str() << err_.str();
    return results;
  }
  AssetDeprArgs depreciate_one(const ASSETREC& r, const TaxYear& y = kCalendar1993,
                               const Adjust& adjust = {}) {
    const std::vector<AssetDeprArgs> all = depreciate({r}, y, adjust);
    return all.empty() ? AssetDeprArgs() : all.front();
  }

  // Book 1's depreciation of the asset in `years` calendar years from `first` (a four-digit
  // year) on, each year's prior depreciation the sum of the years before, as a return carried
  // from year to year would hold it.
  std::vector<Amount> yearly(const ASSETREC& r, int first, int years) {
    write_file(dir_ / "ASSETS.DAT", r.bytes());
    std::vector<Amount> amounts;
    const int status = run_with_assets([&] {
      ASSETREC record;
      ASSETGET(1, record);
      Amount prior = record.prior(AssetSet::regular);
      for (int year = first; year < first + years; ++year) {
        const auto yy = [](int y4) {
          const std::string digits = std::to_string(y4 % 100);
          return digits.size() < 2 ? "0" + digits : digits;
        };
        state().DATE3 = "1231" + yy(year - 1);
        state().DATE2 = "1231" + yy(year);
        ScheduleRun run;
        start_run(run, "C01", "");
        asset_args(run, record);
        for (int b = 1; b <= kBooks; ++b) run.args.PRIOR[b] = prior;
        ASSETDEPR(run.args);
        amounts.push_back(run.args.DEPR[1]);
        prior += run.args.DEPR[1];
      }
    });
    EXPECT_EQ(status, 0) << out_.str() << err_.str();
    return amounts;
  }
};

}  // namespace ts::testing
