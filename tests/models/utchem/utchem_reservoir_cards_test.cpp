// The reservoir description cards of the UTCHEM input file: flags, grid blocks, components, output
// options and reservoir properties, each against its card table on a small grid.
#include <gtest/gtest.h>

#include "UtchemFilesFixture.h"
#include "geom/grid/GridCellSizes.h"

namespace {

// Writes an input file from a simulation record and compares the line below a card header with the
// expected text. The header strings are the lookup keys, so they must match the written file to
// the letter. Each test changes the record first, then calls writeInput, and only then queries the
// result through after, has and count, where after answers "absent" for a header that was not
// written. Most expected lines are fixed-width, so their blanks matter as much as their numbers.
constexpr const char* kUtchemReservoirCardsFlags = "*----IMODE IMES IDISPC ICWM ICAP IREACT IBIO ICOORD ITREAC ITC IGAS IENG";
// The first number below this header, N, is the total that the name cards and the flags per
// component run over.
constexpr const char* kComponents = "*----N   NO  NTW NTA NGC  NG  NOTH";
constexpr const char* kUsed = "*----ICF(KC) FOR KC=1,N";

using UtchemReservoirCardsTest = UtchemFilesFixture;

// The record is reused from case to case, so each pass sets all five inputs anew.
TEST_F(UtchemReservoirCardsTest, TheFlagsFollowTheOptions) {
  chsimrec& sim = newSimulation(3, 2, 1);
  struct Case {
    int dispersionMethod;
    unsigned char restart;
    int autoTimeStep, itype;
    unsigned char gas;
    std::string flags;
  };
  // The stored dispersion method is not the number written as IDISPC: 0 gives 0, 1 gives 2, 2
  // gives 3, and 7 gives 2 as well.
  const std::vector<Case> cases{
      {0, 0, 0, 0, 1, "       1     1    0      0    0    0      0    1   0    0   1    0"},
      {1, 1, 0, 0, 1, "       2     1    2      0    0    0      0    1   0    0   1    0"},
      {2, 0, 5, 2, 0, "       1     2    3      0    0    0      1    1   0    0   0    0"},
      {7, 0, 0, 1, 1, "       1     1    2      0    0    0      0    1   0    0   1    0"},
  };
  for (const Case& c : cases) {
    sim.title.dispersionMethod = c.dispersionMethod;
    sim.title.restart = c.restart;
    // The quotes inside the path are written as they are, within the quotes that the card adds.
    sim.title.restartFile = "/runs/old \"a\".rst";
    sim.time.autoTimeStep = c.autoTimeStep;
    // ITYPE 2 on one species turns IBIO on; ITYPE 1 does not.
    sim.standard[CH_OIL].bio.ITYPE = c.itype;
    // The use of this component stands for gas: it sets IGAS and decides whether the gas
    // saturation and viscosity cards appear.
    sim.standard[CH_ALCOHOL2].ICF = c.gas;
    writeInput();
    EXPECT_EQ(after(kUtchemReservoirCardsFlags), c.flags) << c.dispersionMethod;
    EXPECT_EQ(after("*----RESTART FILE"), c.restart ? "  \"/runs/old \"a\".rst\"" : "absent");
    EXPECT_EQ(has("*----SGI"), c.gas != 0) << "gas saturation";
    EXPECT_EQ(has("*----VIS4  VSLOPG"), c.gas != 0) << "gas viscosity";
  }
}

TEST_F(UtchemReservoirCardsTest, GridBlocksStandTenALineAndTheLayersLastFirst) {
  gridcreaterec p;
  // Twelve cells in X are two more than a line holds, so the DX card needs a second line.
  p.numCellsX = 12, p.numCellsY = 2, p.numCellsZ = 3;
  // With a bias of 2 the length of 70 splits into 10 + 20 + 40. The depth expected below is origin
  // plus length, 5 + 70 = 75.
  p.lengthX = 120.0, p.lengthY = 20.0, p.lengthZ = 70.0, p.biasZ = 2.0, p.originZ = 5.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ASSERT_TRUE(chNewSimulation(true));
  chSetSuperFilePath((folder / "run.uts").string());
  chGetSimulation()->title.IUNIT = 1;
  writeInput();
  EXPECT_EQ(after("*----NX NY NZ IDXYZ IUNIT"), " 12  2  3  2  1");
  const std::string ten = "10.000000 10.000000 10.000000 10.000000 10.000000 10.000000 10.000000 10.000000 10.000000 "
                          "10.000000";
  EXPECT_EQ(after("*----DX(I) FOR I=1,NX"), ten);
  // The third argument picks the second line below the header, with the two cells left over from
  // the first ten.
  EXPECT_EQ(after("*----DX(I) FOR I=1,NX", 0, 2), "10.000000 10.000000");
  EXPECT_EQ(after("*----DY(I) FOR I=1,NY"), "10.000000 10.000000");
  // Layer 1 is the top one; from the bottom the cells grow 10, 20, 40.
  double dx = 0, dy = 0, top = 0;
  geGet3DCellSize(1, 1, 1, &dx, &dy, &top);
  ASSERT_DOUBLE_EQ(top, 40.0);
  // The grid counts its layers from the top and the card starts at the bottom, so the 40 of layer
  // 1 comes last.
  EXPECT_EQ(after("*----DZ(I) FOR I=1,NZ"), "10.000000 20.000000 40.000000");
  EXPECT_EQ(after("*----DEPTH(I)"), "   75");
  EXPECT_EQ(input[12], "CC GRID BLOCKS: 12 x 2 x 3");
}

// With standard components alone, N reaches to the last one in use: chloride is fifth, so N is 5
// and the unused ones before it are named "none". A further species makes all eight count, hence 8
// + 1 = 9.
TEST_F(UtchemReservoirCardsTest, TheComponentsAreThoseInUseOrAllWithFurtherSpecies) {
  chsimrec& sim = newSimulation(3, 2, 1);
  struct Case {
    const char* what;
    int napl;
    std::string counts, names, used;
    bool coi;
  };
  const std::vector<Case> cases{
      {"water, oil and chloride", 0, "     5   0   0   0   0   0   0", "water oil none none chloride",
       "  1  1  0  0  1", false},
      {"one NAPL species", 1, "     9   1   0   0   0   0   0",
       "water oil none none chloride none none none n1_nl", "  1  1  0  0  1  0  0  0  1", false},
      {"two NAPL species", 2, "     10   2   0   0   0   0   0",
       "water oil none none chloride none none none n1_nl n2_nl", "  1  1  0  0  1  0  0  0  1  1", true},
  };
  for (chspeciesrec& s : sim.standard) s.ICF = s.kind == CH_WATER || s.kind == CH_OIL || s.kind == CH_CHLORIDE;
  // An emptied array still gives a card, with 0.009 for all six cells.
  sim.standard[CH_CHLORIDE].aqueous.clear();
  for (const Case& c : cases) {
    sim.napl.clear();
    for (int n = 1; n <= c.napl; ++n) {
      sim.napl.emplace_back(chspeciesdef{"n" + std::to_string(n) + "_nl", CH_NAPL, 1});
      // One differing cell keeps the array from being uniform, and the card lists all six values,
      // with the last column's last row at the end.
      sim.napl.back().COI.assign(1, {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.25}});
    }
    writeInput();
    EXPECT_EQ(after(kComponents), c.counts) << c.what;
    std::string names;
    const int n = std::stoi(c.counts);
    // The names stand one to a line below a single header, so the line number runs from 1 to N.
    for (int i = 0; i < n; ++i) names += (i ? " " : "") + after("*----SPNAME", 0, i + 1);
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(after(kUsed), c.used) << c.what;
    EXPECT_EQ(after("*----IPRFLG(KC),KC=1,N"), c.used) << c.what;
    EXPECT_EQ(after("CC INITIAL chloride CONC IN AQUEOUS PHASE"), " 6*0.009000") << c.what;
    EXPECT_EQ(has("CC INITIAL none CONC IN AQUEOUS PHASE") || has("CC INITIAL surfact CONC IN AQUEOUS PHASE"), false);
    EXPECT_EQ(after("CC INITIAL n1_nl CONC IN AQUEOUS PHASE"), c.napl ? " 6*0.000000" : "absent") << c.what;
    EXPECT_EQ(has("*----ICOI"), c.coi) << c.what;
    // The COI cards start with the second NAPL species and then come once for each of them.
    EXPECT_EQ(count("*----COI(I)"), c.coi ? 2 : 0) << c.what;
    if (c.coi) {
      EXPECT_EQ(after("*----COI(I)"), "  0.500000  0.500000  0.500000  0.500000  0.500000  0.250000") << c.what;
    }
  }
}

TEST_F(UtchemReservoirCardsTest, TracersAndNamesWithLineEnds) {
  chsimrec& sim = newSimulation(3, 2, 1);
  // A line end inside a name would split its card in two, so the writer drops both characters.
  sim.waterTracers.emplace_back(chspeciesdef{"tr\r\n1_wo", CH_WATER_TRACER, 1});
  // With ICF 0 this species still counts in N and NOTH, 8 + 1 + 1 = 10, but its name is written as
  // "none".
  sim.otherSpecies.emplace_back(chspeciesdef{"bug_bo", CH_OTHER, 0});
  sim.title.title = {"first", "sec\nond", ""};
  writeInput();
  EXPECT_EQ(after(kComponents), "     10   0   1   0   0   0   1");
  EXPECT_EQ(after("*----SPNAME", 0, 9), "tr1_wo");
  EXPECT_EQ(after("*----SPNAME", 0, 10), "none");
  EXPECT_EQ(after("*----TITLE", 0, 2), "second");
  EXPECT_FALSE(has("CC INITIAL tr1_wo CONC IN AQUEOUS PHASE")) << "tracers get no aqueous card";
}

TEST_F(UtchemReservoirCardsTest, TheOutputOptionsAreWrittenAsStored) {
  chsimrec& sim = newSimulation(3, 2, 1);
  choutputrec& o = sim.output;
  o.IPRES = 0, o.IPCTOT = 1, o.ICKL = 1, o.ICSE = 1, o.IADS = 1, o.IPHSE = 1;
  // Unlike the options above, this one does not appear as stored: the 3 comes out as 1.
  sim.time.ICUMTM = 3;
  writeInput();
  EXPECT_EQ(after("*----ICUMTM ISTOP IOUTKVX"), "  1  0  1");
  EXPECT_EQ(after("*----IPRES IPSAT IPCTOT IPTRAC IPCAP IPGEL IPALK IPTEMP IPOBS IPBR"),
            "  0  1  1  0  0  0  0  0  0  0");
  EXPECT_EQ(after("*----ICKL IVIS IPER ICNM ICSE ihystp ifoamp inoneq"), "      1   0   0   0   1    0       0      0");
  EXPECT_EQ(after("*----IADS IVEL IRKF IPHSE"), "      1   0   0   1");
}

}  // namespace
