// The ART3D simulation file: the cards of each simulation type, the grid file beside it, the round
// trip, and files that are refused or cut short.
#include <gtest/gtest.h>

#include "Art3dFixture.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dTemplates.h"

namespace {

// Saves and reads simulation files in the fixture's scratch folder and compares their text, the
// resulting records and the messages shown. A test first calls newSimulation, which sets up the
// grid, the record and the save path; it then edits the shared record and saves it, or writes a
// file by hand and reads it. The second argument of artReadSimulation matters throughout: with
// false the grid file must be usable and the user may be asked about replacing the grid, while
// with true reading goes on with the grid in memory.
class Art3dFileTest : public Art3dFixture {
 protected:
  // A 10 x 10 x 4 mesh-centred grid with a new simulation of the template on it, named site.art.
  void newSimulation(int templateIndex) {
    buildMeshCentred(10, 10, 4);
    // A failed assertion leaves only this helper, before the save path is set; the calling test
    // still runs on.
    ASSERT_TRUE(artNewSimulationFromTemplate(templateIndex));
    artSetSimulationPath(path("site.art"));
  }
  // Uses EXPECT because ASSERT needs a function returning void. After a failed save the text
  // returned is whatever the file held before.
  std::string written() {
    EXPECT_TRUE(artSaveSimulationFile());
    return contents(path("site.art"));
  }
};

// The appended newline ties the match to the end of a line but not to its start. "PARAM retard
// 2.8" is therefore not found in "PARAM retard 2.8 2.6 3 1", which is how the short and long forms
// are told apart.
bool hasLine(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

TEST_F(Art3dFileTest, EachSimulationTypeWritesItsCards) {
  newSimulation(ART_ETHENES);
  struct Case {
    int simType;
    std::vector<std::string> present, absent;
  } cases[] = {
      {0,
       {"ART3D", "GRIDFILE \"site.3dg\"", "SOURCE 50 20", "NUMSPEC 4", "SPECNAMES \"PCE\" \"TCE\" \"DCE\" \"VC\" ",
        "0 0 0 0 ", "0.792 0 0 0 ", "TIME 1000 20", "UNITS \"ft\"\t\"d\"\t\"mg\"\t\"lb\"\t\"mg/l\"",
        "REFTIME d 0 1900 1 1 0 0 0", "SIMTYPE 0", "PARAM retard 2.8", "PARAM kPCE 2.3", "PARAM cPCE 100"},
       {"STOCH", "MAXITER"}},
      {1,
       {"MAXITER 250", "MAXFUNCALLS 300", "ABSTOL 0.001", "RELTOL 0.001", "PARAM retard 2.8 2.6 3 1",
        "PARAM kTCE 0.03 0 0 1"},
       {"STOCH"}},
      {2, {"STOCH 100", "PARAM velocity 1.5 1 2 1 0 0.15", "PARAM cVC 0 0 0 1 0 1"}, {"MAXITER"}},
  };
  for (const Case& c : cases) {
    // Only the type changes between passes. Type 0 writes a parameter's value alone, type 1 adds
    // two more numbers and a flag, and type 2 adds the distribution and deviation as well: retard
    // goes from "2.8" to "2.8 2.6 3 1".
    artSimulation().runOpts->simType = c.simType;
    const std::string text = written();
    for (const std::string& line : c.present) EXPECT_TRUE(hasLine(text, line)) << c.simType << ": " << line;
    for (const std::string& card : c.absent) EXPECT_EQ(text.find(card), std::string::npos) << c.simType << ": " << card;
  }
  EXPECT_TRUE(std::filesystem::exists(path("site.3dg")));
  // Searching backwards from position 0 can match only at the very start, so the ART3D card has to
  // be the first line.
  EXPECT_EQ(contents(path("site.art")).rfind("ART3D\n", 0), 0u);

  // The simulation type is still 2 from the last pass of the loop, so the parameter lines carry
  // the distribution and deviation checked here.
  artSimulation().species[0].sourceConc.distribution = 1;
  artSimulation().outputControl->refDate.valid = false;
  const std::string text = written();
  EXPECT_TRUE(hasLine(text, "PARAM cPCE 100 0 0 1 1 0")) << "a Linear distribution writes 0 for its deviation";
  EXPECT_TRUE(hasLine(text, "REFTIME d 0 -1 -1 -1 -1 -1 -1"));
}

TEST_F(Art3dFileTest, WhatIsWrittenIsReadBack) {
  newSimulation(ART_ETHANES);
  // A reference to the shared record, so the comparisons at the end see what was read. The
  // expected values are therefore copied out before the record is replaced.
  artSimulationRecord& s = artSimulation();
  s.runOpts->simType = 2;
  s.runOpts->sourceYs = 12.5, s.runOpts->numRuns = 7;
  s.runOpts->obsCoverage = "{0A1B2C3D-0000-0000-0000-000000000001}";
  s.outputControl->totalTime = 365.0, s.outputControl->numSteps = 12, s.outputControl->useDates = 1;
  s.outputControl->refDate = fnDateFromRefTime({2001, 4, 5, 6, 7, 8.0, true});
  // A Linear distribution has no deviation: the file carries 0 for it.
  s.parameters[ART_ALPHAX] = {20.0, 10.0, 30.0, false, 1, 0.0};
  s.species[2].decay = {0.25, 0.125, 0.5, true, 0, 0.0625};
  s.species[2].name = "New Species";  // its PARAM lines name "kNew Species" and "cNew Species"
  s.species[3].yields[0] = 0.5;
  const EArt3dRunOpts runOpts = *s.runOpts;
  const EArt3dOutputControl outputControl = *s.outputControl;
  const std::vector<EArt3dParam> parameters = s.parameters;
  const std::vector<EArt3dSpecies> species = s.species;
  ASSERT_TRUE(artSaveSimulationFile());

  // Overwrites the record with another template, so a read that changed nothing would fail the
  // comparisons.
  artNewSimulationFromTemplate(ART_USER_DEFINED);
  ASSERT_TRUE(artReadSimulation(path("site.art"), true));
  EXPECT_EQ(*s.runOpts, runOpts);
  EXPECT_EQ(*s.outputControl, outputControl);
  EXPECT_EQ(s.parameters, parameters);
  EXPECT_EQ(s.species, species);
  EXPECT_EQ(artGetSimulationPath(), path("site.art"));
}

TEST_F(Art3dFileTest, AForwardFileChangesOnlyTheValues) {
  newSimulation(ART_ETHENES);
  // Mixes the hard cases: CRLF line ends, parameters with one number only, and a PARAM name that
  // matches nothing and must not stop the MAXFUNCALLS card after it.
  write(path("short.art"),
        "ART3D\r\nGRIDFILE \"site.3dg\"\r\nNUMSPEC 1\r\nSPECNAMES \"A\"\r\nPARAM retard 4.5\r\nPARAM kA 0.5\r\n"
        "PARAM nothing 1 2 3\r\nMAXFUNCALLS 300\r\n");
  ASSERT_TRUE(artReadSimulation(path("short.art"), true));
  const artSimulationRecord& s = artSimulation();
  // Only the first number comes from the file; 2.6, 3.0 and the rest stay as the template set
  // them.
  EXPECT_EQ(s.parameters[ART_RETARD], (EArt3dParam{4.5, 2.6, 3.0, true, 0, 1.0}));
  ASSERT_EQ(s.species.size(), 1u);
  // NUMSPEC 1 replaces the template's four species. "kA" finds the new species by its name, and
  // the numbers the file does not give are defaults.
  EXPECT_EQ(s.species[0].decay, (EArt3dParam{0.5, 0.0, 0.0, true, 0, 1.0}));
  EXPECT_EQ(s.runOpts->maxFunCalls, 300);
  EXPECT_EQ(s.runOpts->absTol, 0.001);
}

TEST_F(Art3dFileTest, RefusedFilesKeepTheSimulationAndTheGrid) {
  newSimulation(ART_ETHENES);
  // This grid file exists but cannot be used, and it is expected to give the same message as a
  // missing one.
  write(path("bad.3dg"), "GRID3D\nTYPE 0\nDIM 2\n");
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"X.art", "ARTX\nGRIDFILE \"site.3dg\"\n", "This is not an ART3D simulation file."},
      {"empty.art", "", "This is not an ART3D simulation file."},
      {"nogrid.art", "ART3D\nGRIDFILE \"missing.3dg\"\n", "Grid file does not exist."},
      {"badgrid.art", "ART3D\nGRIDFILE \"bad.3dg\"\n", "Grid file does not exist."},
  };
  for (const Case& c : cases) {
    write(path(c.name), c.text);
    ui.messages.clear();
    // OK is ready for a question about the grid, so the grid must survive even when the user
    // agrees to replace it. Such a question may come first, which is why the last message is the
    // one compared.
    ui.queueAnswer(IDOK);
    EXPECT_FALSE(artReadSimulation(path(c.name), false)) << c.name;
    ASSERT_FALSE(ui.messages.empty()) << c.name;
    EXPECT_EQ(ui.messages.back().text, c.message) << c.name;
    EXPECT_TRUE(artSimulationExists()) << c.name;
    EXPECT_EQ(artSimulation().species.size(), 4u) << c.name;
    EXPECT_EQ(ge3DGrid().countX, 10) << c.name << ": the grid stays";
    EXPECT_EQ(artGetSimulationPath(), path("site.art")) << c.name << ": a save does not overwrite the refused file";
  }
  write(path("nocard.art"), "ART3D\nSOURCE 1 2\n");
  // Even with true, a file without any GRIDFILE card is refused.
  EXPECT_FALSE(artReadSimulation(path("nocard.art"), true));
  EXPECT_EQ(artSimulation().species.size(), 4u);
  EXPECT_EQ(artGetSimulationPath(), path("site.art"));
}

TEST_F(Art3dFileTest, ANewGridIsReadWhenTheUserAgrees) {
  newSimulation(ART_ETHENES);
  ASSERT_TRUE(artSaveSimulationFile());
  daDelete3DGridData(0);
  // The grid in memory now has 6 columns and the saved one 10, so countX tells which of them is in
  // place after the read.
  buildMeshCentred(6, 4, 2);
  ui.messages.clear();
  ui.queueAnswer(IDOK);
  ASSERT_TRUE(artReadSimulation(path("site.art"), false));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Only one 3D grid can be displayed; delete existing grid?");
  EXPECT_EQ(ge3DGrid().countX, 10);
  EXPECT_EQ(artSimulation().species.size(), 4u);

  ui.queueAnswer(IDCANCEL);
  daDelete3DGridData(0);
  buildMeshCentred(6, 4, 2);
  ASSERT_TRUE(artReadSimulation(path("site.art"), false));
  EXPECT_EQ(ge3DGrid().countX, 6) << "Cancel keeps the grid, and the simulation goes on it";
  EXPECT_EQ(artSimulation().species.size(), 4u);
}

TEST_F(Art3dFileTest, CardsBeforeTheGridAndImpossibleCountsAreNotApplied) {
  newSimulation(ART_USER_DEFINED);
  write(path("early.art"), "ART3D\nNUMSPEC 3\nSOURCE 1 2\nGRIDFILE \"x\"\nSOURCE 7 8\n");
  // Neither card ahead of GRIDFILE counts: no species are made from NUMSPEC 3, and the source
  // value is 7 from the later SOURCE card, not 1. The grid file "x" does not have to exist here.
  ASSERT_TRUE(artReadSimulation(path("early.art"), true));
  EXPECT_TRUE(artSimulation().species.empty());
  EXPECT_EQ(artSimulation().runOpts->sourceYs, 7.0);

  for (const char* count : {"-1", "100000"}) {
    write(path("count.art"), std::string("ART3D\nGRIDFILE \"x\"\nNUMSPEC ") + count + "\nSOURCE 3 4\n");
    ui.messages.clear();
    artReadSimulation(path("count.art"), true);
    ASSERT_EQ(ui.messages.size(), 1u) << count;
    EXPECT_EQ(ui.messages[0].text, std::string("NUMSPEC ") + count + " is out of range.");
    EXPECT_TRUE(artSimulation().species.empty()) << count;
    // The previous read left 7 here. Finding 50 shows that reading starts from default run options
    // and ends at the bad count, before SOURCE 3 4 is reached.
    EXPECT_EQ(artSimulation().runOpts->sourceYs, 50.0) << count << ": reading stops";
  }
}

}  // namespace
