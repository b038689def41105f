// What the ART3D run dialogs read from the solver's lines: the varied parameters' heads, the
// stochastic run's run numbers, steps and drawn values, the estimation's values, objectives and
// summary lines; and the launcher that hands the output on in whole lines.
#include "models/art3d/Art3dRunLines.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "Art3dFixture.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dRedirect.h"
#include "models/art3d/Art3dTemplates.h"

namespace {

// Feeds single solver lines to the parsers of the run dialogs and checks the kind, numbers and
// texts they give back. For a stochastic run a value line yields a parameter head and a last
// column, and artFindHeadColumn looks such a head up among the heads of the varied parameters.
// Estimation value lines carry their column number themselves. The launcher joins pieces of output
// into lines and tells its owner when one can be taken. Set-up makes a four-species simulation,
// from which the heads are read.
class Art3dRunLinesTest : public Art3dFixture {
 protected:
  void SetUp() override {
    Art3dFixture::SetUp();
    buildMeshCentred(4, 2, 2);
    ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  }
};

TEST_F(Art3dRunLinesTest, OnlyVariedParametersHaveColumns) {
  artSimulationRecord& s = artSimulation();
  s.parameters[ART_VELOCITY].vary = false;
  // Everything per species is switched off first, so the two flags set next account for the k_ and
  // Co_ heads.
  for (EArt3dSpecies& species : s.species) species.decay.vary = species.sourceConc.vary = false;
  s.species[1].decay.vary = true;
  s.species[0].sourceConc.vary = true;
  const std::string k = "k_" + s.species[1].name, co = "Co_" + s.species[0].name;
  EXPECT_EQ(artVariedParameterHeads(false),
            (std::vector<std::string>{"retard", "alpha x", "alpha y / alpha x", "alpha z / alpha x", k, co}));
  // The flag changes the names of the two alpha ratios; the columns and their order stay the same,
  // decay rates before source concentrations.
  EXPECT_EQ(artVariedParameterHeads(true),
            (std::vector<std::string>{"retard", "alpha x", "alpha y", "alphazratio", k, co}));
}

TEST_F(Art3dRunLinesTest, StochasticLinesSayWhatTheDialogDoes) {
  using L = Art3dStochasticLine;
  const struct {
    const char* line;
    L::Kind kind;
    int run;
    const char* head;
    // The last column in which to look for the head: 4 or 5 for the general parameters, and 13 for
    // species, which matches 5 parameters plus 2 * 4 for the decay and source of four species.
    int lastColumn;
    double value;
  } cases[] = {
      {" Fortran Pause - Enter command", L::Prompt, 0, "", 0, 0},
      {"Press Enter to exit", L::Prompt, 0, "", 0, 0},
      {" Stochastic run number      12", L::RunNumber, 12, "", 0, 0},
      {"Stochastic run number 3", L::RunNumber, 0, "", 0, 0},  // "umber 3": no number in the last seven
      {"Stochastic run number", L::RunNumber, 0, "", 0, 0},
      {"  Solving timestep 4", L::TimeStep, 0, "", 0, 0},
      {"  Retard factor = 1.25", L::Value, 0, "retard", 4, 1.25},
      {"  Velocity = 0.5", L::Value, 0, "velocity", 4, 0.5},
      {"  Alpha x = 10.0", L::Value, 0, "alpha x", 4, 10.0},
      {"  Alpha y / Alpha x = 0.1", L::Value, 0, "alpha y / alpha x", 4, 0.1},
      {"  Alpha z / Alpha x = 0.01", L::Value, 0, "alpha z / alpha x", 5, 0.01},
      {"   k_TCE = 0.03", L::Value, 0, "k_TCE", 13, 0.03},
      {"   Co_PCE = 100.", L::Value, 0, "Co_PCE", 13, 100.0},
      // The value is the number from the first digit on, a digit of the name included.
      {"   k_DCE2 = 0.015", L::Value, 0, "k_DCE2", 13, 2.0},
  };
  for (const auto& c : cases) {
    const L parsed = artParseStochasticLine(c.line, 4);
    EXPECT_EQ(parsed.kind, c.kind) << c.line;
    EXPECT_EQ(parsed.run, c.run) << c.line;
    EXPECT_EQ(parsed.head, c.head) << c.line;
    EXPECT_EQ(parsed.lastColumn, c.lastColumn) << c.line;
    // The value is compared for value lines alone; for the other kinds the table's 0 is a filler.
    if (c.kind == L::Value) { EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.line; }
  }
  // Leading blanks go and trailing ones stay, so a line of blanks becomes empty.
  EXPECT_EQ(artParseStochasticLine("   plain text ", 4).text, "plain text ");
  EXPECT_EQ(artParseStochasticLine("     ", 4).text, "");
}

TEST_F(Art3dRunLinesTest, HeadsAreSearchedOnlyWithinTheirColumns) {
  const std::vector<std::string> heads{"retard", "alpha x", "alpha y / alpha x", "alpha z / alpha x", "k_A"};
  // Columns count from 1 and 0 means not found, so the head at index 3 is column 4.
  EXPECT_EQ(artFindHeadColumn(heads, "alpha z / alpha x", 5), 4);
  EXPECT_EQ(artFindHeadColumn(heads, "k_A", 4), 0) << "beyond the searched columns";
  EXPECT_EQ(artFindHeadColumn(heads, "velocity", 4), 0) << "not varied, no column";
  EXPECT_EQ(artFindHeadColumn(heads, "k_A", 99), 5);
  EXPECT_EQ(artFindHeadColumn(heads, "", 99), 0);
}

TEST_F(Art3dRunLinesTest, EstimationLinesSayWhatTheDialogDoes) {
  using L = Art3dEstimationLine;
  const struct {
    const char* line;
    L::Kind kind;
    int column;
    double value;
    // One solver line can give several texts to list, the first a blank spacer in the FUNCTION and
    // **** cases. The number 0.5E-01 is rewritten as 0.05.
    std::vector<std::string> texts;
  } cases[] = {
      {" Fortran Pause", L::Prompt, 0, 0, {}},
      {" VAL  1  2.5", L::Value, 1, 2.5, {}},
      {" VAL  x", L::Dropped, 0, 0, {}},
      {" RUN  3  1  0.125", L::Run, 0, 0.125, {}},
      {" FUNCTION  0.5E-01  RELDX  1.0E-03", L::Listed, 0, 0, {" ", "Final error: 0.05"}},
      {" FUNC. EVALS      25   GRAD. EVALS  20", L::Listed, 0, 0,
       {"Total Number Of Evaluations of Objective Function: 25"}},
      {" **** RELATIVE FUNCTION CONVERGENCE ****", L::Listed, 0, 0, {" ", " **** RELATIVE FUNCTION CONVERGENCE ****"}},
      {" NONDEFAULT VALUES", L::Dropped, 0, 0, {}},
      {"   1   0.5D+00", L::Dropped, 0, 0, {}},
      {"    iteration report", L::Listed, 0, 0, {"iteration report"}},
      {"    ", L::Dropped, 0, 0, {}},
  };
  for (const auto& c : cases) {
    const L parsed = artParseEstimationLine(c.line);
    EXPECT_EQ(parsed.kind, c.kind) << c.line;
    EXPECT_EQ(parsed.column, c.column) << c.line;
    // Compared for every kind, so a dropped line has to leave the value at 0.
    EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.line;
    EXPECT_EQ(parsed.texts, c.texts) << c.line;
  }
}

// The launcher's notifications, recorded as they come.
class LineRecorder : public CRedirectOwner {
 public:
  explicit LineRecorder(CRedirectPipe& pipe) : pipe(pipe) {}
  // The event carries no text; the line has to be taken from the pipe, one per notification.
  void OnRedirectNotify(int, ERedirectEvent event) override {
    RedirectLine line;
    if (event == REDIRECT_OUTPUT_LINE && pipe.TakeLine(line)) lines.push_back(line.text);
  }
  CRedirectPipe& pipe;
  std::vector<std::string> lines;
};

// Opens the two output handlers to the test, so text can be fed in without starting a process.
class FedRedirect : public CRedirectART3D {
 public:
  using CRedirectART3D::OnChildStdErr;
  using CRedirectART3D::OnChildStdOut;
};

TEST_F(Art3dRunLinesTest, OutputInPiecesBecomesWholeLinesAndErrorsAreNotShown) {
  FedRedirect redirect;
  LineRecorder owner(redirect);
  redirect.SetOwner(&owner);
  redirect.OnChildStdOut("  Sol");
  EXPECT_TRUE(owner.lines.empty()) << "no line before its line break";
  // The held "  Sol" is joined to what follows with its leading blanks kept, and the carriage
  // return after "Done" becomes a blank.
  redirect.OnChildStdOut("ving timestep 1\nDone\r\n");
  redirect.OnChildStdErr("forrtl: severe\n");
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"  Solving timestep 1", "Done "}));
}

}  // namespace
