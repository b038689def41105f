// The super file and the name file of a MODFLOW-2000 file set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/tree/FolderItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFixture.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solvers/ConvergenceOptions.h"

namespace {

// The convergence options, the package records and the current simulation are shared by the
// process, so they are reset around the tests. Most tests write from the fixture's own simulation,
// which is separate from the current one returned by mfSimulation(). Because the folder name holds
// only the process id, SetUp empties the folder before use.
class Mf2kSuperFile : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    // CellMaterialsAndDrying switches on preventCellDrying, which would add a NODRY card to the
    // files of later tests.
    mfConvergence() = {};
    mfPackages() = mfpackages{};
    folder = std::filesystem::temp_directory_path() / ("mf2k_sup_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    base = (folder / "site").string();
  }
  void TearDown() override {
    mfPackages() = mfpackages{};
    mfSimulation().reset();
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search moves on by one character after each hit, so overlapping matches would be counted
    // too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // The lines after the one starting with the card, up to the next line starting with a letter.
  static std::vector<std::string> linesAfter(const std::string& text, const std::string& card) {
    // A card may be given with a leading newline to tie it to the start of a line; "\nMAT\n" then
    // cannot match inside DMAT. That newline is skipped here, so the first getline below drops the
    // card's own line and not an empty one.
    std::istringstream in(text.substr(text.find(card) + (card[0] == '\n' ? 1 : 0)));
    std::vector<std::string> lines;
    std::string line;
    std::getline(in, line);
    // An empty line also ends the block, while a line starting with a blank, a digit or a minus
    // sign belongs to it. The cast is needed because isalpha is undefined for negative char
    // values.
    while (std::getline(in, line) && !line.empty() && !std::isalpha(static_cast<unsigned char>(line[0])))
      lines.push_back(line);
    return lines;
  }
  std::filesystem::path folder;
  std::string base;
  EMfSimulation simulation{"site"};
};

TEST_F(Mf2kSuperFile, OrientationRunMethodAndOneMaterial) {
  // The three signed axes become the IJK card: -2, 1, -3 are written as -y +x -z.
  build3D(3, 2, 4, -2, 1, -3);
  simulation.runMethod = 3;
  // With true as the last argument the card reads RUNMETHOD 0 although the simulation holds 3. The
  // second call below passes false and gets the 3.
  ASSERT_TRUE(mfWriteModel(simulation, base, true));
  const std::string text = read(base + ".mfs");
  EXPECT_EQ(text.rfind("MF2KSUP\nIJK -y +x -z\nNAME   99 \"site.mfn\"\nRUNMETHOD 0\n", 0), 0u) << text;
  EXPECT_EQ(text.find("MPARAM"), std::string::npos);
  // Layers of equal thickness are written as a single value, 10.0, with 0 after LAYER and no rows
  // of numbers.
  EXPECT_NE(text.find("\nLAYER   0 10.0 (10G15.6)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nDMAT 1\n"), std::string::npos);
  EXPECT_EQ(text.find("\nMAT\n"), std::string::npos);
  EXPECT_EQ(text.find("NODRY"), std::string::npos);
  EXPECT_NE(text.find("\nNOCONVSTP 0\n"), std::string::npos);
  EXPECT_NE(text.find("\nHDRYBOT 0\n"), std::string::npos);
  EXPECT_NE(text.find("\nREFTIME  s "), std::string::npos);
  EXPECT_NE(text.find("\nIEIG 1\n"), std::string::npos);

  ASSERT_TRUE(mfWriteModel(simulation, base, false));
  EXPECT_NE(read(base + ".mfs").find("\nRUNMETHOD 3\n"), std::string::npos);
}

TEST_F(Mf2kSuperFile, LayerThicknessRows) {
  const struct {
    int layers;
    std::vector<std::size_t> valuesPerRow;
  } cases[] = {{23, {10, 10, 3}}, {20, {10, 10}}};
  for (const auto& c : cases) {
    build3D(1, 1, c.layers);
    std::vector<double>& edges = ge3DGrid().edgesZ;
    // Layer i gets thickness i. Unequal layers force the form with rows of values, marked by 1
    // after LAYER.
    for (int i = 1; i <= c.layers; ++i) edges[i] = edges[i - 1] + i;
    ASSERT_TRUE(mfWriteModel(simulation, base, false));
    const std::string text = read(base + ".mfs");
    // This has to hold before linesAfter is called, which would pass a failed search on to substr
    // and throw.
    ASSERT_NE(text.find("\nLAYER   1 0.0 (10G15.6)\n"), std::string::npos) << text;
    const std::vector<std::string> rows = linesAfter(text, "LAYER");
    ASSERT_EQ(rows.size(), c.valuesPerRow.size()) << text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      std::istringstream in(rows[r]);
      std::size_t n = 0;
      for (double v; in >> v;) ++n;
      EXPECT_EQ(n, c.valuesPerRow[r]) << rows[r];
      // Each value takes 16 characters, ten to a row: 23 layers give rows of 160, 160 and 48
      // characters. With 20 layers there are two full rows and no empty third one.
      EXPECT_EQ(rows[r].size(), 16 * c.valuesPerRow[r]);
    }
    // The next case builds its own grid, so this one is deleted first.
    daDelete3DGridData(0);
  }
}

TEST_F(Mf2kSuperFile, CellMaterialsAndDrying) {
  // Two materials in the grid replace the DMAT card with a MAT block of one line for each of the 2
  // x 2 x 1 = 4 cells.
  const int materials[] = {1, 2, 1, 2};
  build3D(2, 2, 1, -2, 1, -3, 0, 0.0, materials);
  mfConvergence().preventCellDrying = true;
  ASSERT_TRUE(mfWriteModel(simulation, base, false));
  const std::string text = read(base + ".mfs");
  EXPECT_EQ(text.find("DMAT"), std::string::npos);
  EXPECT_EQ(linesAfter(text, "\nMAT\n").size(), 4u) << text;
  EXPECT_NE(text.find("\nNODRY 10.0\n"), std::string::npos) << text;
}

// The stochastic sets are written as the tree names them; a set that is gone, or none, as "Empty".
TEST_F(Mf2kSuperFile, StochasticSetsThatAreGoneAreWrittenAsEmpty) {
  build3D(1, 1, 1);
  ETreeItem* set = ptNewFolder(ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)), false);
  ASSERT_TRUE(set);
  const std::string path = ptGetItemNamePath(set);
  // The first path names a folder that exists in the tree, the second a child that was never made.
  simulation.stoObjects[0].text = path;
  simulation.stoObjects[1].text = path + "\\gone";
  ASSERT_TRUE(mfWriteModel(simulation, base, false));
  EXPECT_NE(read(base + ".mfs").find("\nSTO 0 0 50 1 \"" + path + "\" \"Empty\"\n"), std::string::npos)
      << read(base + ".mfs");
  // The simulation still holds the same path after the deletion. That "Empty" is written now shows
  // that the path is looked up in the tree at each write.
  ptDeleteItem(set, false);
  ASSERT_TRUE(mfWriteModel(simulation, base, false));
  EXPECT_NE(read(base + ".mfs").find("\nSTO 0 0 50 1 \"Empty\" \"Empty\"\n"), std::string::npos);
}

// The package set writer reports the files it could not write, once; these two stay silent.
TEST_F(Mf2kSuperFile, UnwritableFileFailsSilently) {
  build3D(1, 1, 1);
  RecordingUserInterface recorder;
  // The folder "no" is never created, so neither file can be opened. The recorder would catch a
  // message from either writer.
  const std::string missing = (folder / "no" / "site").string();
  EXPECT_FALSE(mfWriteModel(simulation, missing, false));
  EXPECT_FALSE(mfWriteNameFile(simulation, missing, -1, false));
  EXPECT_TRUE(recorder.messages.empty());
}

// Without a current simulation the name falls back to "untitled"; otherwise the extension is added
// to the simulation's name with its folder kept.
TEST_F(Mf2kSuperFile, SuperFileName) {
  mfSimulation().reset();
  EXPECT_EQ(mfGetSuperFileName(), "untitled.mfs");
  mfSimulation() = std::make_unique<EMfSimulation>("/models/site");
  EXPECT_EQ(mfGetSuperFileName(), "/models/site.mfs");
}

// The run number goes into the names of output files only. Input files such as site.dis are shared
// by all realisations, and the name file itself remains site.mfn. No basic record is set here, and
// the solver listed is then GMG.
TEST_F(Mf2kSuperFile, NameFileOfARealisation) {
  ASSERT_TRUE(mfWriteNameFile(simulation, base, 7, false));
  const std::string text = read(base + ".mfn");
  for (const char* line : {"GLOBAL        1 site007.glo\n", "LIST          2 site007.out\n",
                           "DATA(BINARY) 30 site007.hed\n", "SEN          56 site.snn\n",
                           "DIS          19 site.dis\n", "BAS6          3 site.ba6\n",
                           "LPF           4 site.lpf\n", "GMG          14 site.gmg\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  EXPECT_EQ(text.rfind("# MF2K NAME file\n#\n# Output Files\n", 0), 0u);
  EXPECT_EQ(text.find("ZONE"), std::string::npos);
  EXPECT_EQ(text.find("MULT"), std::string::npos);
  EXPECT_EQ(count(text, "site007"), 4u) << text;  // glo, out, hed, ccf
}

// A name with a blank goes between single quotes, as MODFLOW-2000 reads it, and reads back whole.
TEST_F(Mf2kSuperFile, NameFileOfASimulationWhoseNameHoldsABlank) {
  const std::string spaced = (folder / "my site").string();
  ASSERT_TRUE(mfWriteNameFile(simulation, spaced, -1, false));
  const std::string text = read(spaced + ".mfn");
  EXPECT_NE(text.find("\nDIS          19 'my site.dis'\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nLIST          2 'my site.out'\n"), std::string::npos) << text;
  mfnamefile table;
  ASSERT_TRUE(mfReadNameFile(spaced + ".mfn", table));
  mfnamefileentry dis;
  std::ofstream(spaced + ".dis") << "1 1 1 1 4 2\n";
  ASSERT_TRUE(mfFindNameFileEntry(table, dis, "DIS"));
  // The entry holds the bare name, without the quotes and without the folder.
  EXPECT_EQ(dis.fileName, "my site.dis");
}

// A realisation always lists the sensitivity file; its array files follow the array options, the
// unformatted one only in a sensitivity analysis, all under the input name.
TEST_F(Mf2kSuperFile, NameFileSensitivityArraysFollowTheirOptions) {
  // The same unformatted option is tried under methods 1, 0 and 2, and only method 1 lists _sar1.
  // The printed array follows its own option and is listed under method 2 as well.
  const struct {
    int runMethod, unformatted, printed;
    bool sar1, sar2;
  } cases[] = {{1, 1, 0, true, false}, {0, 1, 0, false, false}, {1, 0, 1, false, true}, {2, 1, 1, false, true}};
  for (const auto& c : cases) {
    simulation.runMethod = c.runMethod;
    simulation.sensitivityArrayUnit = c.unformatted;
    simulation.sensitivityArrayText = c.printed;
    ASSERT_TRUE(mfWriteNameFile(simulation, base, 3, false));
    const std::string text = read(base + ".mfn");
    EXPECT_NE(text.find("\nSEN          56 site.snn\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\nDATA(BINARY) 60 site._sar1\n") != std::string::npos, c.sar1) << c.runMethod << text;
    EXPECT_EQ(text.find("\nDATA         61 site._sar2\n") != std::string::npos, c.sar2) << c.runMethod << text;
    // Counting every "_sar" also catches an array file listed under a wrong name, such as one with
    // the run number 003 in it.
    EXPECT_EQ(count(text, "_sar"), (c.sar1 ? 1u : 0u) + (c.sar2 ? 1u : 0u)) << text;
  }
}

TEST_F(Mf2kSuperFile, NameFilePackagesAndSolver) {
  // The solver choice and the package switches are in the iunit table of the basic record, so the
  // record must exist before they are set.
  mfPackages().basic = std::make_unique<mfbasicrec>();
  mfbasicrec& basic = *mfPackages().basic;
  const mfiunitslots& slot = mfIunitSlots();
  basic.iunit[slot.riv1] = 1;
  // With both flags off the flow package is BCF6; the table turns HUF on for one case.
  simulation.usesLpf = simulation.usesHuf = false;
  const struct {
    // The solver number picks the package and its extension, while the unit stays 14. The flow
    // package likewise keeps unit 4 whether it is BCF6 or HUF2.
    int solver;
    bool huf;
    const char* solverLine;
    const char* flowLine;
  } cases[] = {{0, false, "SIP          14 site.sip", "BCF6           4 site.bc6"},
               {1, true, "PCG          14 site.pcg", "HUF2           4 site.huf"},
               {2, false, "SOR          14 site.sor", "BCF6           4 site.bc6"},
               {4, false, "LMG          14 site.lmg", "BCF6           4 site.bc6"}};
  for (const auto& c : cases) {
    basic.iunit[slot.slvr] = c.solver;
    simulation.usesHuf = c.huf;
    ASSERT_TRUE(mfWriteNameFile(simulation, base, -1, false));
    const std::string text = read(base + ".mfn");
    EXPECT_NE(text.find(c.solverLine), std::string::npos) << text;
    EXPECT_NE(text.find(c.flowLine), std::string::npos) << text;
    // The river package is listed because its slot was set above. The well package was never
    // switched on, and a run without a number in the default run method lists no sensitivity file.
    EXPECT_NE(text.find("RIV           8 site.riv"), std::string::npos);
    EXPECT_EQ(text.find("WEL"), std::string::npos);
    EXPECT_EQ(text.find("SEN"), std::string::npos);
  }
}

}  // namespace
