// Importing UTCHEM runs: what the writer writes reads back to the same files, and the reader's
// handling of the simulator's other card forms, unsupported options and malformed counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UtchemFilesFixture.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemImport.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/UtchemWellSeries.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"

namespace {

// Runs simulations through a write and import cycle and compares what comes back in memory, in the
// files and in the messages. goldenSimulation supplies a well-filled simulation, importEdited
// writes the current one, lets editInput replace chosen lines of run.utc, and imports the result
// through run.uts. A successful import replaces the simulation, so a reference taken before it
// must not be used afterwards; the tests call chGetSimulation again. Messages gather in ui, which
// import clears first, so that each check sees one import's messages.
class UtchemImportTest : public UtchemFilesFixture {
 protected:
  // Two NAPL species, a water tracer, a chemical and a biological species with a combination that
  // has an inhibitor, two wells over three periods, boundaries on both sides.
  chsimrec& goldenSimulation() {
    chsimrec& sim = newSimulation(3, 2, 2);
    sim.title.runNumber = "RUN7";
    sim.title.title = {"golden", "second line", "third"};
    sim.title.dispersionMethod = 1;
    sim.napl.emplace_back(chspeciesdef{"tce_nl", CH_NAPL, 1});
    sim.napl.emplace_back(chspeciesdef{"pce_nl", CH_NAPL, 1});
    sim.waterTracers.emplace_back(chspeciesdef{"bromide_wo", CH_WATER_TRACER, 1});
    sim.otherSpecies.emplace_back(chspeciesdef{"food_bo", CH_OTHER, 1});
    sim.otherSpecies.emplace_back(chspeciesdef{"bugs_bo", CH_OTHER, 1});
    // Must follow the adding of species and come before the single cell values below, which index
    // into arrays that have to be sized for this grid and these species.
    chFitSimulationArrays(sim);
    sim.waterTracers[0].TK = 0.5, sim.waterTracers[0].RDC = 0.125;
    sim.otherSpecies[0].bio = {1, 0.5, 0.25, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    sim.otherSpecies[1].bio = {2, 0.75, 0.5, {}, 1.5, 2e-5, 3e-6, 4, 0.1, 0.2, 5, 6, 7e-8};
    // The combination refers to species by id and not by position, so the species it names must
    // already be in their lists.
    chmetcomborec c;
    c.substrate = {sim.otherSpecies[0].id}, c.acceptor = {sim.standard[CH_CHLORIDE].id};
    c.biomass = {sim.otherSpecies[1].id};
    c.BRMAX = 1.5, c.YXS = 0.25;
    c.inhibitors = {{{sim.napl[0].id}, 0.5}};
    sim.biology.combinations = {c};
    sim.reservoir.POR[0][1][1] = 0.3;
    sim.reservoir.PERMX[1][2][0] = 250;
    sim.napl[1].COI[0][0][0] = 0.01;
    sim.physical.relPerm.S1RW[1][0][1] = 0.2;
    sim.time.TMAX = 40;
    // The durations 10, 5 and 5 add up to 20, less than the TMAX of 40, and only the second period
    // gets its own DT.
    sim.time.periods.assign(3, chinjperiodrec{});
    sim.time.periods[0].duration = 10, sim.time.periods[1].duration = 5, sim.time.periods[2].duration = 5;
    sim.time.periods[1].DT = 0.5;
    sim.boundaries.IBL = 1, sim.boundaries.IBR = 1;
    sim.wells.resize(2);
    sim.wells[0].WELLNAME = "inj", sim.wells[0].IW = 1, sim.wells[0].JW = 1;
    sim.wells[1].WELLNAME = "prod", sim.wells[1].type = 1, sim.wells[1].IW = 3, sim.wells[1].JW = 2;
    // Needs the wells, their types, the periods and the species in place, because the loop below
    // writes a value for each of the three periods into the series it prepares.
    chSyncWellSeries(sim);
    // xySetYValue takes the address of the value, so the numbers need named variables.
    const double rate = 100, concentration = 0.25, pressure = 14.5, head = 3;
    for (int f = 0; f < 3; ++f) {
      xySetYValue(sim.wells[0].QI[0].id(), f, &rate);
      xySetYValue(chInjectedSeries(sim.napl[1], 0, 0), f, &concentration);
      xySetYValue(sim.wells[1].PWF.id(), f, &pressure);
      xySetYValue(sim.boundaries.series[2].id(), f, &head);
    }
    return sim;
  }
  std::filesystem::path writeFile(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return folder / name;
  }
  // The written input file with the line at offset after the n-th line equal to marker replaced.
  struct edit {
    std::string marker;
    std::string line;
    // n counts the earlier equal markers to pass over, and offset says how far below the marker
    // the replaced line lies. The defaults 0 and 1 pick the line right after the first marker.
    int n = 0, offset = 1;
  };
  void editInput(const std::vector<edit>& edits) {
    // All edits work on one list of lines in the order given, and the file is rewritten only after
    // the last of them, so a failed assertion leaves it as the writer made it.
    std::vector<std::string> lines = linesOf(contents(folder / "run.utc"));
    for (const edit& e : edits) {
      // Counts down at each equal marker and ends at -1 only when the wanted one was found. With n
      // = 1 the first match lowers it to 0 and the second matches and lowers it to -1. The
      // assertion after the loop relies on this to report a missing marker.
      int n = e.n;
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == e.marker && n-- == 0) {
          ASSERT_LT(i + e.offset, lines.size()) << e.marker;
          lines[i + e.offset] = e.line;
          break;
        }
      ASSERT_LT(n, 0) << "no marker " << e.marker;
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    writeFile("run.utc", text);
  }
  // Writes the simulation, edits its input file and imports it into the same grid.
  bool importEdited(const std::vector<edit>& edits, int kind = kChSuperFileKind) {
    EXPECT_TRUE(chWriteSimulation());
    editInput(edits);
    return import(kind, folder / "run.uts");
  }
  // Imports the file, confirming the replacement of the simulation; the messages are the import's own.
  bool import(int kind, const std::filesystem::path& path) {
    // The import asks before it replaces a simulation, so an answer is queued only when there is
    // one to replace.
    if (chSimulationExists()) ui.queueAnswer(IDOK);
    ui.messages.clear();
    const bool imported = chImportSimulation(kind, path.string());
    // Dropping the confirmation lets the tests compare the whole message list, and expect an empty
    // one, whether or not a simulation existed.
    std::erase_if(ui.messages, [](const MessageBoxRequest& m) { return m.text == "Delete existing UTCHEM data?"; });
    return imported;
  }
  RecordingUserInterface ui;
};

TEST_F(UtchemImportTest, AWrittenSimulationImportsIntoAnEmptyProjectAndWritesTheSameFiles) {
  goldenSimulation();
  ASSERT_TRUE(chWriteSimulation());
  // The texts are kept in memory because the second write goes to the same file names.
  const std::string hdd = contents(folder / "run.hdd"), utc = contents(folder / "run.utc");
  // With both the simulation and the grid gone, the import has to rebuild them from the files
  // alone.
  chDeleteSimulation();
  daDelete3DGridData(0);
  ASSERT_FALSE(ge3DGrid().exists());
  ASSERT_TRUE(import(kChSuperFileKind, folder / "run.uts"));
  ASSERT_TRUE(chSimulationExists());
  EXPECT_EQ(chGetSuperFilePath(), (folder / "run.uts").string());
  // Removed so that the comparison below can only see an input file made by the second write.
  std::filesystem::remove(folder / "run.utc");
  ASSERT_TRUE(chWriteSimulation());
  EXPECT_EQ(contents(folder / "run.hdd"), hdd);
  EXPECT_EQ(contents(folder / "run.utc"), utc);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
}

// editInput compares whole lines, so this must equal the written heading character for character.
constexpr const char* kFlags = "*----IMODE IMES IDISPC ICWM ICAP IREACT IBIO ICOORD ITREAC ITC IGAS IENG";

TEST_F(UtchemImportTest, TheFlagsCardSetsRestartAndDispersionAndRefusesTracerReactions) {
  // The third flag is stored one lower, so IDISPC 3 becomes dispersion method 2. The first flag
  // sets restart: 1 gives 0 and 2 gives 1.
  const struct {
    const char* flags;
    unsigned char restart;
    int dispersion;
  } cases[] = {
      {"  1 1 2 0 0 0 0 1 0 0 0 0", 0, 1},
      {"  1 1 3 0 0 0 0 1 0 0 0 0", 0, 2},
      {"  1 1 1 0 0 0 0 1 0 0 0 0", 0, 0},
      {"  2 1 1 0 0 0 0 1 0 0 0 0", 1, 0},
  };
  newSimulation(3, 2, 1);
  for (const auto& c : cases) {
    ASSERT_TRUE(importEdited({{kFlags, c.flags}, {"*----ICUMTM ISTOP IOUTKVX", "  0  0  0"}})) << c.flags;
    const chsimrec& sim = *chGetSimulation();
    EXPECT_EQ(sim.title.restart, c.restart) << c.flags;
    EXPECT_EQ(sim.title.dispersionMethod, c.dispersion) << c.flags;
    EXPECT_TRUE(sim.title.restartFile.empty()) << "IOUTKVX 0 reads no restart file";
    EXPECT_EQ(sim.wells.size(), 0u);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{}) << c.flags;
  }
  // Set after the loop, where the imports left the name empty, to show that an unedited restart
  // simulation brings its file name back.
  chGetSimulation()->title.restart = 1, chGetSimulation()->title.restartFile = "prev.rst";
  chGetSimulation()->title.runNumber = "kept";
  ASSERT_TRUE(importEdited({}));
  EXPECT_EQ(chGetSimulation()->title.restartFile, "prev.rst");
  // The ninth flag, ITREAC, is 1 here, and that alone makes the import fail.
  EXPECT_FALSE(importEdited({{kFlags, "  1 1 3 0 0 0 0 1 1 0 0 0"}}));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"KVX does not support tracer reactions."});
  ASSERT_TRUE(chSimulationExists()) << "a refused file leaves the simulation as it was";
  EXPECT_EQ(chGetSimulation()->title.runNumber, "kept");
}

TEST_F(UtchemImportTest, TheSuperFileGivesOriginRotationAndReferenceTimeOnlyWhenOpenedThroughIt) {
  chsimrec& sim = newSimulation(3, 2, 1);
  ASSERT_TRUE(chWriteSimulation());
  // Replaces the written super file with one that carries placement and time cards; run.utc beside
  // it stays as written.
  writeFile("run.uts", "UTCHEM\nORIGIN 100 200 5\nROTZ  30\nREFTIME  s 1 2001 2 3 4 5 6\n");
  sim.title.runNumber = "direct";
  // Kind 0 reads the input file directly, so the cards in run.uts next to it have no effect.
  ASSERT_TRUE(import(0, folder / "run.utc"));
  EXPECT_EQ(ge3DGrid().originX, 0.0);
  EXPECT_EQ(ge3DGrid().rotation, 0.0);
  EXPECT_NE(chGetSimulation()->time.referenceTime.year, 2001);
  ASSERT_TRUE(import(kChSuperFileKind, folder / "run.uts"));
  EXPECT_EQ(ge3DGrid().originX, 100.0);
  EXPECT_EQ(ge3DGrid().originY, 200.0);
  EXPECT_EQ(ge3DGrid().rotation, 30.0);
  EXPECT_EQ(chGetSimulation()->time.referenceTime.year, 2001);
  EXPECT_EQ(chGetSimulation()->time.useRefTime, 1);
  // Changed in memory only, after the last write, so finding it again below proves that the
  // refused import did not touch the simulation.
  chGetSimulation()->title.runNumber = "kept";
  writeFile("run.uts", "not a super file\n");
  EXPECT_FALSE(import(kChSuperFileKind, folder / "run.uts"));
  EXPECT_EQ(ui.messageTexts().back(), "This is not a utchem superfile.");
  EXPECT_EQ(chGetSimulation()->title.runNumber, "kept");
}

TEST_F(UtchemImportTest, AGridCardOfTheSameCountsKeepsTheGridAndOtherCountsRebuildIt) {
  newSimulation(3, 2, 1);
  // Three widths of 5 would make the grid 15 long, but with equal counts the existing length of 30
  // stays.
  ASSERT_TRUE(importEdited({{"*----DX(I) FOR I=1,NX", "5 5 5"}}));
  EXPECT_EQ(ge3DGrid().lengthX, 30.0);
  // The group 2*2 stands for two widths of 2, so the widths 1, 2, 2, 3 put the edges at 0, 1, 3, 5
  // and 8.
  ASSERT_TRUE(importEdited({{"*----NX NY NZ IDXYZ IUNIT", " 4  2  1  2  0"}, {"*----DX(I) FOR I=1,NX", "1 2*2 3"}}));
  EXPECT_EQ(chGetGridCounts().nx, 4);
  EXPECT_EQ(ge3DGrid().edgesX, (std::vector<double>{0, 1, 3, 5, 8}));
  EXPECT_EQ(chGetSimulation()->reservoir.POR.size(), 1u);
  EXPECT_EQ(chGetSimulation()->reservoir.POR[0].size(), 4u) << "arrays fitted to the new grid";
  chGetSimulation()->title.runNumber = "kept";
  EXPECT_FALSE(importEdited({{"*----NX NY NZ IDXYZ IUNIT", " 40000  2  1  2  0"}}));
  EXPECT_EQ(chGetGridCounts().nx, 4) << "counts beyond the grid builder's limit change nothing";
  EXPECT_EQ(chGetSimulation()->title.runNumber, "kept");
}

TEST_F(UtchemImportTest, TheFourthComponentIsNeverUsedAndAMissingWellSectionKeepsTheRest) {
  chsimrec& sim = newSimulation(3, 2, 1);
  sim.time.TMAX = 7;
  ASSERT_TRUE(chWriteSimulation());
  std::string text = contents(folder / "run.utc");
  // Keeps all text before the well heading, so the sections ahead of it are complete and the
  // import still succeeds with one message.
  text = text.substr(0, text.find("CC  WELL DATA"));
  writeFile("run.utc", text);
  ASSERT_TRUE(import(kChSuperFileKind, folder / "run.uts"));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading well data."});
  EXPECT_EQ(chGetSimulation()->time.TMAX, 7.0);
  EXPECT_TRUE(chGetSimulation()->standard[CH_WATER].aqueous.empty()) << "a uniform 1.0 of water is the default";
  // All eight flags are set to 1 and the fourth name is rewritten four lines below its heading.
  // Polymer still comes back with ICF 0, while the second alcohol keeps its 1.
  ASSERT_TRUE(importEdited({{"*----ICF(KC) FOR KC=1,N", "  1  1  1  1  1  1  1  1"},
                            {"*----SPNAME", "polymer", 0, 4}}));
  EXPECT_EQ(chGetSimulation()->standard[CH_POLYMER].ICF, 0);
  EXPECT_EQ(chGetSimulation()->standard[CH_ALCOHOL2].ICF, 1);
}

TEST_F(UtchemImportTest, OnlyTheThirdYPermeabilityOptionIsReadAndTheZOptionStillIs) {
  newSimulation(3, 2, 1);
  // IPERMY is the third number, 0 here, which brings the message. IPERMZ is 3, and its factor 2.5
  // is read all the same.
  ASSERT_TRUE(importEdited({{"*----IPOR1 IPERMX IPERMY IPERMZ IMOD", "  2  2  0  3  0"}, {"*----FACTZ", "  2.5"}}));
  EXPECT_EQ(ui.messageTexts(),
            std::vector<std::string>{"KVX only supports IPERMY=3 option. (permeability dependant on X direction)"});
  EXPECT_EQ(chGetSimulation()->reservoir.FACTZ, 2.5);
}

TEST_F(UtchemImportTest, WellCardsBuildPeriodsRatesAndWarnings) {
  chsimrec& sim = goldenSimulation();
  sim.wells[1].type = 3;  // rate production: one rate for all phases
  // The series have to follow the changed well type before a rate is written into them.
  chSyncWellSeries(sim);
  const double rate = -50;
  xySetYValue(sim.wells[1].QI[0].id(), 1, &rate);
  // The 1 for IRO brings the radius model message. The second edit has n = 1, so it changes the
  // second well's card, whose id 3 does not follow on from 1.
  ASSERT_TRUE(importEdited({{"*----NWELL IRO ITIME NWREL", "  2  1  0  2"},
                            {"*----IDW IW JW IFLAG RW SWELL IDIR IFIRST ILAST IPRF", "  3  3  2  4  1  0  3  1  1  0", 1}}));
  const chsimrec& back = *chGetSimulation();
  ASSERT_EQ(back.time.periods.size(), 3u);
  EXPECT_EQ(back.time.periods[0].duration, 10.0);
  EXPECT_EQ(back.time.periods[1].duration, 5.0);
  EXPECT_EQ(back.time.periods[2].duration, 5.0);
  EXPECT_EQ(back.time.periods[1].DT, 0.5);
  ASSERT_EQ(back.wells.size(), 2u);
  // Only the first phase was given -50 before the write; the import puts the single rate into all
  // three.
  for (int phase = 0; phase < 3; ++phase) EXPECT_EQ(xyGetYValue(back.wells[1].QI[phase].id(), 1), -50.0) << phase;
  EXPECT_EQ(xyGetYValue(chInjectedSeries(back.napl[1], 0, 0), 2), 0.25);
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{
                                   "KVX only allows Peaceman equivalent well radius model.  The Babu and Odeh model "
                                   "will be changed to Peaceman.",
                                   "Non-consecutive well ID's not handled"}));
  // The second flag, IMES, is 3 here, which brings one message for each period. The other edit
  // reaches the second period's DT card, where 3*0.1 counts as three values and the last two
  // numbers become DTMAX and DTMIN.
  ASSERT_TRUE(importEdited({{kFlags, "       1     3    2      0    0    0      1    1   0    0   1    0"},
                            {"*----DT", "  0.25  3*0.1 1 1 1 1 1 2 4", 1}}));
  // Every period has its "DT" card; each names its own period.
  ASSERT_EQ(ui.messageTexts().size(), 3u);
  EXPECT_EQ(ui.messageTexts()[1],
            "KVX doesn't support IMES greater than 2.  Re-enter concentration tolerance for injection period2");
  EXPECT_EQ(chGetSimulation()->time.periods[1].DT, 0.25);
  EXPECT_EQ(chGetSimulation()->time.periods[1].DTMAX, 2.0);
  EXPECT_EQ(chGetSimulation()->time.periods[1].DTMIN, 4.0);
}

TEST_F(UtchemImportTest, LinesNamingNoWellOrBeyondTheirListAreDroppedWithAWarning) {
  chsimrec& sim = goldenSimulation();
  chmetcomborec second = sim.biology.combinations[0];
  second.substrate = {sim.napl[0].id}, second.inhibitors.clear();
  sim.biology.combinations.push_back(second);
  // Well 7 does not exist among the two wells. Components are numbered through all species lists
  // after the eight standard ones, so 9 is the first NAPL species, 12 is food_bo and 13 is
  // bugs_bo. The edits take the inhibitor count from the first combination and give the second a
  // count of 1.
  ASSERT_TRUE(importEdited({{"*----ID(M) PWF(M)", "  7  99"},
                            // The inhibitor line names the first combination, which announces none.
                            {"*----ISUB IEA  IBS  COMPBIO  NIHB  NPROD  NNUT  ICOMET", "     12   5   13  0  0  0  0  0", 0, 1},
                            {"*----ISUB IEA  IBS  COMPBIO  NIHB  NPROD  NNUT  ICOMET", "     9   5   13  0  1  0  0  0", 0, 2}}));
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Lines beyond the announced inhibitors were dropped.",
                                                         "A rate card names no well; its line was dropped."}));
  const chsimrec& back = *chGetSimulation();
  // The edit replaced the card of the first period, which would otherwise have brought back 14.5.
  EXPECT_EQ(xyGetYValue(back.wells[1].PWF.id(), 0), 0.0) << "no well took the rate";
  EXPECT_EQ(back.biology.combinations[0].inhibitors.size(), 0u);
  EXPECT_EQ(back.biology.combinations[1].inhibitors.size(), 0u);
}

TEST_F(UtchemImportTest, BiodegradationCombinationsAreToldApartByTheirBiologicalSpecies) {
  chsimrec& sim = goldenSimulation();
  sim.otherSpecies.emplace_back(chspeciesdef{"more_bo", CH_OTHER, 1});
  sim.otherSpecies.back().bio.ITYPE = 2;
  // The copy shares substrate and acceptor with the first combination, so only the biological
  // species can decide which of the two an inhibitor line belongs to.
  chmetcomborec other = sim.biology.combinations[0];
  other.biomass = {sim.otherSpecies.back().id}, other.BRMAX = 9, other.inhibitors.clear();
  sim.biology.combinations.push_back(other);
  // The added species needs its injection series before the simulation is written.
  chSyncWellSeries(sim);
  ASSERT_TRUE(importEdited({}));
  const auto& back = chGetSimulation()->biology.combinations;
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].inhibitors.size(), 1u);
  EXPECT_EQ(back[1].inhibitors.size(), 0u);
  EXPECT_EQ(chSpeciesRefName(*chGetSimulation(), back[1].biomass), "more_bo");
  EXPECT_EQ(back[1].BRMAX, 9.0);
  EXPECT_FALSE(chGetSimulation()->wells.empty());
  // The third number names component 12 as the biological species, but the combinations use 13 and
  // 14, so the line matches neither.
  ASSERT_TRUE(importEdited({{"*----ISUB  IEA   IBS   IHB  BSIHB", "     12   5   12  9   0.500000"}}));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"The id numbers for the ISUB, IEA, and IBS of the inhibitors "
                                                        "don't match the existing ids of the metabolic combinations."});
  EXPECT_EQ(chGetSimulation()->biology.combinations.size(), 2u) << "the combinations made stay";
  EXPECT_TRUE(chGetSimulation()->wells.empty()) << "the import stops at the failed section";
}

}  // namespace
