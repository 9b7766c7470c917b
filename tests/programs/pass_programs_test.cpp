/*
 * Checks the table of calculation passes in two ways. The first test compares each pass's step
 * names and successor with a list written out here, without running anything. The others run the
 * registered passes from a first program and check the order in which they follow one another, up
 * to a successor that is not registered. Those runs work on the global state block, so the fixture
 * resets it around each test.
 */
#include "programs/calc/pass_programs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/runner_fixture.h"

namespace ts {
namespace {

struct Expected {
  std::vector<std::string> steps;
  std::string next;
};

TEST(PassPrograms, ProceduresInOrderAndSuccessorNames) {
  const std::map<std::string, Expected> expected = {
      {"CVORN1",
       {{"CVORN03", "CVORN04", "CALC4562", "CVORN16", "CVORN06", "CVORN05", "CVORN07"}, "CVORN2"}},
      {"CVORN2",
       {{"CALC6765", "CALC4255", "CALC5884", "CALC3468", "CALC8586", "CALC3800", "CALC4136"},
        "CVORN3"}},
      {"CVORN3", {{"CVORN08", "CVORN09", "CVORN10", "CALC7004", "CALC2220"}, "CVORN4"}},
      {"CVORN4",
       {{"CVORN11", "CVORN12", "CVORN13", "CVORN14", "CVORN15", "CALCTDF", "CVORN16", "DUEDATE"},
        "CVORN"}},
      {"SVORN1", {{"SVORN01", "SVORN09", "SVORN02"}, "SVORN2.EXE"}},
      {"SVORN2",
       {{"CALC6765", "CALC4255", "CALC4136", "CALC5884", "CALC8586", "CALC8271"}, "SVORN3.EXE"}},
      {"SVORN4",
       {{"SVORN06", "CALC7004", "CALC2220", "SVORN10", "SVORN07", "SVORN08", "SVORN11", "CALCTDF",
         "DUEDATE"},
        "SVORN.EXE"}},
      {"PVORN1", {{"PVORN01", "PVORN02", "CALCQRXF", "PVORN03"}, "PVORN2"}},
      {"PVORN2",
       {{"CALC6765", "CALC4255", "CALC4136", "CALC5884", "CALC8271", "CALC8586"}, "PVORN3"}},
  };
  // Equal counts catch a pass missing from the table; the lookup below catches one that has no
  // entry here.
  ASSERT_EQ(pass_programs().size(), expected.size());
  for (const PassProgram& pass : pass_programs()) {
    SCOPED_TRACE(std::string(pass.name));
    const auto it = expected.find(std::string(pass.name));
    // Must be an ASSERT, since the lines below dereference the iterator.
    ASSERT_NE(it, expected.end());
    std::vector<std::string> steps;
    for (const PassStep& step : pass.steps) steps.emplace_back(step.name);
    EXPECT_EQ(steps, it->second.steps);
    EXPECT_EQ(pass.next, it->second.next);
  }
}

class PassChains : public testing::RunnerFixture {
 protected:
  void SetUp() override {
    // Inputs set by a test go straight into the global state block, so leftovers from an earlier
    // test would change the amounts.
    reset_all();
    RunnerFixture::SetUp();
    register_pass_programs(registry_);
  }
  void TearDown() override {
    RunnerFixture::TearDown();
    reset_all();
  }
};

TEST_F(PassChains, Form1120ChainEndsAtTheFinalProgram) {
  StateBlock& s = state();
  s.TVC(1) = "010195";
  s.TVC(2) = "123195";
  s.TVD(3) = "100000";
  s.TVA(41) = "1";
  const RunOutcome out = run("CVORN1");
  EXPECT_EQ(trace_, (std::vector<std::string>{"CVORN1", "CVORN2", "CVORN3", "CVORN4"}));
  EXPECT_EQ(out.kind, RunOutcome::Kind::next);
  // No pass is registered under CVORN, so the run stops and reports it as the next program.
  EXPECT_EQ(out.name, "CVORN");
  // Taxable income of the first pass feeds its tax, and the tax feeds next year's estimate.
  EXPECT_EQ(state().AMOUNTS(20), Amount(100000));
  // The graduated corporate tax on 100000: 15% of 50000 is 7500, 25% of the next 25000 is 6250 and
  // 34% of the last 25000 is 8500, together 22250.
  EXPECT_EQ(state().AMOUNTS(55), Amount(22250));
  EXPECT_EQ(state().AMOUNTS(791), Amount(22250));
}

TEST_F(PassChains, Form1120SAndForm1065ChainsWithStandIns) {
  runner().add_stub("SVORN0", "SVORN1");
  runner().add_stub("SVORN3", "SVORN4");
  RunOutcome out = run("SVORN0");
  EXPECT_EQ(trace_, (std::vector<std::string>{"SVORN1", "SVORN2", "SVORN4"}));
  EXPECT_EQ(out.name, "SVORN.EXE");

  out = run("PVORN1");
  EXPECT_EQ(trace_, (std::vector<std::string>{"PVORN1", "PVORN2"}));
  EXPECT_EQ(out.name, "PVORN3");
}

}  // namespace
}  // namespace ts
