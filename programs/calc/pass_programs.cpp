#include "programs/calc/pass_programs.h"

#include <array>

#include "calc/form1065/form1065.h"
#include "calc/form1120/form1120.h"
#include "calc/form1120s/form1120s.h"
#include "calc/shared/shared.h"

namespace ts {

namespace {

// Form 1120, first pass: balance sheet, income, Form 4562 totals, carryovers, taxable income,
// regular tax, alternative minimum tax.
constexpr std::array kCvorn1 = {
    PassStep{"CVORN03", CVORN03},    // balance sheet
    PassStep{"CVORN04", CVORN04},    // five-amount block
    PassStep{"CALC4562", CALC4562},  // Form 4562 totals and Section 179 limit
    PassStep{"CVORN16", CVORN16},    // loss and contribution carryovers
    PassStep{"CVORN06", CVORN06},    // income and taxable income
    PassStep{"CVORN05", CVORN05},    // regular tax
    PassStep{"CVORN07", CVORN07},    // alternative minimum tax
};

// Form 1120, second pass: credits.
constexpr std::array kCvorn2 = {
    PassStep{"CALC6765", CALC6765}, PassStep{"CALC4255", CALC4255}, PassStep{"CALC5884", CALC5884},
    PassStep{"CALC3468", CALC3468}, PassStep{"CALC8586", CALC8586}, PassStep{"CALC3800", CALC3800},
    PassStep{"CALC4136", CALC4136},
};

// Form 1120, third pass: totals, Form 7004, Form 2220 penalty.
constexpr std::array kCvorn3 = {
    PassStep{"CVORN08", CVORN08},   PassStep{"CVORN09", CVORN09},   PassStep{"CVORN10", CVORN10},
    PassStep{"CALC7004", CALC7004}, PassStep{"CALC2220", CALC2220},
};

// Form 1120, fourth pass: totals, next year's estimated tax, form count, carryovers, due date.
constexpr std::array kCvorn4 = {
    PassStep{"CVORN11", CVORN11}, PassStep{"CVORN12", CVORN12}, PassStep{"CVORN13", CVORN13},
    PassStep{"CVORN14", CVORN14}, PassStep{"CVORN15", CVORN15}, PassStep{"CALCTDF", CALCTDF},
    PassStep{"CVORN16", CVORN16}, PassStep{"DUEDATE", DUEDATE},
};

// Form 1120S, first pass.
constexpr std::array kSvorn1 = {
    PassStep{"SVORN01", SVORN01},
    PassStep{"SVORN09", SVORN09},
    PassStep{"SVORN02", SVORN02},
};

// Form 1120S, second pass: credits. PVORN2 runs the same procedures for Form 1065 with
// CALC8271 before CALC8586.
constexpr std::array kSvorn2 = {
    PassStep{"CALC6765", CALC6765}, PassStep{"CALC4255", CALC4255}, PassStep{"CALC4136", CALC4136},
    PassStep{"CALC5884", CALC5884}, PassStep{"CALC8586", CALC8586}, PassStep{"CALC8271", CALC8271},
};

// Form 1120S, fourth pass: taxes, Form 7004, Form 2220 penalty, totals, shareholder records,
// form count, due date.
constexpr std::array kSvorn4 = {
    PassStep{"SVORN06", SVORN06}, PassStep{"CALC7004", CALC7004}, PassStep{"CALC2220", CALC2220},
    PassStep{"SVORN10", SVORN10}, PassStep{"SVORN07", SVORN07},   PassStep{"SVORN08", SVORN08},
    PassStep{"SVORN11", SVORN11}, PassStep{"CALCTDF", CALCTDF},   PassStep{"DUEDATE", DUEDATE},
};

// Form 1065, first pass.
constexpr std::array kPvorn1 = {
    PassStep{"PVORN01", PVORN01},
    PassStep{"PVORN02", PVORN02},
    PassStep{"CALCQRXF", CALCQRXF},
    PassStep{"PVORN03", PVORN03},
};

// Form 1065, second pass: the 1120S second pass built again.
constexpr std::array kPvorn2 = {
    PassStep{"CALC6765", CALC6765}, PassStep{"CALC4255", CALC4255}, PassStep{"CALC4136", CALC4136},
    PassStep{"CALC5884", CALC5884}, PassStep{"CALC8271", CALC8271}, PassStep{"CALC8586", CALC8586},
};

// The 1120 and 1065 passes name their successor without ".EXE", the 1120S passes with it.
constexpr std::array kPasses = {
    PassProgram{"CVORN1", kCvorn1, "CVORN2"},     PassProgram{"CVORN2", kCvorn2, "CVORN3"},
    PassProgram{"CVORN3", kCvorn3, "CVORN4"},     PassProgram{"CVORN4", kCvorn4, "CVORN"},
    PassProgram{"SVORN1", kSvorn1, "SVORN2.EXE"}, PassProgram{"SVORN2", kSvorn2, "SVORN3.EXE"},
    PassProgram{"SVORN4", kSvorn4, "SVORN.EXE"},  PassProgram{"PVORN1", kPvorn1, "PVORN2"},
    PassProgram{"PVORN2", kPvorn2, "PVORN3"},
};

}  // namespace

std::span<const PassProgram> pass_programs() {
  return kPasses;
}

void run_pass(const PassProgram& pass) {
  for (const PassStep& step : pass.steps) {
    if (step.run) step.run();
  }
  start_program(pass.next);
}

void register_pass_programs(ProgramRegistry& registry) {
  for (const PassProgram& pass : kPasses) {
    registry.add(pass.name, [&pass] { run_pass(pass); });
  }
}

}  // namespace ts
