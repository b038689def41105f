// The package set of a simulation made by New Simulation: each file's content where the options
// change it, the order and naming of the set, and the one report of the files not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/units/Units.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "platform/UserInterface.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

// Each test works in a folder of its own, and base is the path in it without an extension. Tests
// append an extension to base to find a file, while names written inside the files carry only the
// last part, "site".
class Mf2kPackageSet : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    gnResetUnits();
    // The process id and the test's name together keep tests running at the same time out of each
    // other's folder. The folder is then removed and made anew, so a file left under the same name
    // cannot satisfy an exists check.
    folder = std::filesystem::temp_directory_path() /
             ("mf2k_set_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    base = (folder / "site").string();
  }
  // The slot writers and the units outlive a fixture object, so they are put back here for the
  // next test. The base class is torn down last, the reverse of SetUp.
  void TearDown() override {
    mfResetPackageFileWriters();
    gnResetUnits();
    std::filesystem::remove_all(folder);
    ModflowFixture::TearDown();
  }
  // New Simulation on the grid, named site in the folder; returns it.
  EMfSimulation& simulation(int nx, int ny, int nz) {
    // The name must be set after newSimulation, because it belongs to the simulation just made. It
    // is a full path without extension, from which the export builds its file names.
    newSimulation(nx, ny, nz);
    mfSimulation()->name = base;
    return *mfSimulation();
  }
  // A file that cannot be opened gives an empty string, so a missing file shows up as a failed
  // content check and not as an error here.
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // The search resumes one character after each match, so overlapping matches would count too.
  static int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  static void forCells(const std::function<void(gridcellrec&)>& change) {
    for (gridcellrec* cell : ge3DGrid().cells) change(*cell);
  }
  // Needs a cell that has a record. Tests that delete records check mfCellRecord first.
  static mfcellrec& record(gridcellrec& cell) { return *mfCellRecord(&cell); }
  // Returns a reference, so a test switches a package on by assigning to it. The solver slot holds
  // the number of the chosen solver instead of an on/off flag.
  int& iunit(int slot) { return mfPackages().basic->iunit[slot]; }

  std::filesystem::path folder;
  std::string base;
};

TEST_F(Mf2kPackageSet, ForwardRunWritesTheSetUnderOneBaseName) {
  simulation(3, 2, 3);
  forCells([](gridcellrec& c) {
    // Tops are 30, 20 and 10 and bottoms 20, 10 and 0 for layers 1 to 3, except for 12.5 in column
    // 1 of layer 2. That makes one array vary while the others stay uniform, so both the CONSTANT
    // and the INTERNAL form appear in one file.
    record(c).top = 30.0 - 10.0 * (c.k() - 1);
    record(c).bottom = c.k() == 2 && c.j() == 1 ? 12.5 : 20.0 - 10.0 * (c.k() - 1);
    record(c).ibound = c.k() == 3 && c.j() == 1 ? -1 : 1;
  });
  iunit(mfIunitSlots().slvr) = 1;
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_TRUE(ui.messages.empty());
  for (const char* extension : {".mfs", ".mfn", ".mfr", ".dis", ".ba6", ".oc", ".lpf", ".pcg"})
    EXPECT_TRUE(std::filesystem::exists(base + extension)) << extension;
  // The head file is named without its folder, relative to the place of the files that refer to
  // it.
  EXPECT_TRUE(has(read(base + ".mfr"), "HED \"site.hed\""));
  EXPECT_TRUE(mfFilesWritten());
  EXPECT_EQ(mfGetSuperFileName(), base + ".mfs");

  const std::string dis = read(base + ".dis");
  // Three layers, two rows, three columns and one period, then the time and length unit codes. The
  // line of zeros has one entry per layer.
  EXPECT_TRUE(has(dis, "# NLAY NROW NCOL NPER TIMEUNITS LENUNITS\n3 2 3 1 4 1\n0 0 0 \n")) << dis;
  EXPECT_TRUE(has(dis, "INTERNAL 1.0 (free) -1\n10.0 10.0 10.0 \nINTERNAL 1.0 (free) -1\n10.0 10.0 \n")) << dis;
  // Only layer 1's top is written (30.0), followed by the bottom of each layer from the top down.
  // The steady period closes the file.
  EXPECT_TRUE(has(dis, "\nCONSTANT 30.0\nCONSTANT 20.0\nINTERNAL 1.0 (free) -1\n12.5 10.0 10.0 \n12.5 10.0 10.0 \n"
                       "CONSTANT 0.0\n1.0 1 1.0 SS\n"))
      << dis;

  const std::string bas = read(base + ".ba6");
  // IBOUND is -1 only in column 1 of layer 3, so the first two layers shrink to CONSTANT 1 and the
  // third is listed row by row.
  EXPECT_TRUE(has(bas, "FREE\nCONSTANT 1\nCONSTANT 1\nINTERNAL 1 (free) -1\n-1 1 1 \n-1 1 1 \n-999.000000\n")) << bas;
  // The grid has 3 x 2 x 3 = 18 cells, too few for the Basic file to report progress.
  EXPECT_TRUE(ui.statusTexts.empty() || !has(ui.statusTexts.back().text, "Saving Basic file"));

  const std::string pcg = read(base + ".pcg");
  EXPECT_EQ(pcg.substr(0, pcg.find('\n')), "25 50 1");
  EXPECT_EQ(pcg[pcg.find('\n') + 1], ' ');

  const std::string lpf = read(base + ".lpf");
  EXPECT_EQ(lpf.substr(0, lpf.find('\n')).size(), 29u);  // item 1 padded for its rewrite
  // One CHANI value per layer. A negative one tells MODFLOW-2000 to read the horizontal anisotropy
  // as an array for that layer.
  EXPECT_TRUE(has(lpf, "\n-1.0 -1.0 -1.0 \n")) << lpf;
  for (const char* array : {"lpf1", "lpf9"}) EXPECT_FALSE(has(lpf, array));  // all CONSTANT here
  // Names ending in _999 belong to catch-all parameters, which are written only when a real
  // parameter is in play; this simulation has none.
  EXPECT_FALSE(has(lpf, "_999"));
}

// The writers' shared pass: a held kind is handed out once as the cells were when it was taken;
// asked again, or not held, it comes from the cells as they are. A cell without a MODFLOW record
// gives 0 (IBOUND 1), a whole row of them too.
TEST_F(Mf2kPackageSet, HeldCellArraysAreHandedOutOnce) {
  simulation(3, 2, 2);
  // In each cell i is the row and j the column, so the tops of layer 1 are 11, 12, 13 in both rows
  // and those of layer 2 are 21, 22, 23. IBOUND is -1 in row 2.
  forCells([](gridcellrec& c) { record(c).top = 10.0 * c.k() + c.j(), record(c).ibound = c.i() == 2 ? -1 : 1; });
  // Takes the records of layer 1's whole first row and of its column 2, leaving only row 2's
  // columns 1 and 3 with data.
  forCells([](gridcellrec& c) {
    if (c.k() == 1 && (c.i() == 1 || c.j() == 2)) mfDeleteCellRecord(&c);
  });
  std::vector<mfRealLayer> tops, heads;
  std::vector<double> multipliers;
  std::vector<mfIntLayer> ibound;
  {
    // The arrays must be taken before the cells change below; the old values seen afterwards prove
    // that they came from the holder. Starting heads are left out of the list on purpose for the
    // comparison.
    const mfHeldCellArrays held({kArrayTop}, true);
    forCells([](gridcellrec& c) {
      if (mfCellRecord(&c)) record(c).top = 0.5, record(c).ibound = 0;
    });
    mfImportedArrays wanted[] = {{kArrayTop, &tops, &multipliers}, {kArrayStartingHeads, &heads, &multipliers}};
    mfGetImportedArrays(wanted, 2, &ibound);
    ASSERT_EQ(tops.size(), 2u);
    // Row 2 still shows 11 and 13, the tops from before the change to 0.5, with 0 where the record
    // is gone.
    EXPECT_EQ(tops[0], (mfRealLayer{{0.0, 0.0, 0.0}, {11.0, 0.0, 13.0}}));
    EXPECT_EQ(tops[1], (mfRealLayer{{21.0, 22.0, 23.0}, {21.0, 22.0, 23.0}}));
    EXPECT_EQ(ibound[0], (mfIntLayer{{1, 1, 1}, {-1, 1, -1}}));
    EXPECT_EQ(heads[0][0], (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(heads[0][1][1], 0.0);
    // The second request for the tops finds the held copy used up and reads the cells, which now
    // hold 0.5.
    mfGetImportedArrays(kArrayTop, tops, multipliers);
    EXPECT_EQ(tops[1], (mfRealLayer{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}));
  }
  // With no real arrays wanted, only IBOUND is collected. The holder is gone by now, so cells with
  // a record give the changed 0 and the cells without one still give 1.
  mfGetImportedArrays(nullptr, 0, &ibound);
  EXPECT_EQ(ibound[0], (mfIntLayer{{1, 1, 1}, {0, 1, 0}}));
  EXPECT_EQ(ibound[1], (mfIntLayer{{0, 0, 0}, {0, 0, 0}}));
}

TEST_F(Mf2kPackageSet, DiscretizationOptions) {
  EMfSimulation& s = simulation(2, 2, 3);
  s.useBinary = true;
  forCells([](gridcellrec& c) {
    // Every bottom varies within its layer and so does the top of layer 1, which makes four
    // non-uniform arrays: one top and three bottoms. Those are the four .mbn files expected below.
    record(c).bottom = c.i() + c.j();
    record(c).top = c.k() == 1 ? 10.0 + c.i() : 0.0;
  });
  // The last number of the header is the length unit code. It is not the selection's index:
  // selection 0 is written as 1 and selection 1 as 0, while 2 and 3 stay as they are.
  const struct {
    int lengthUnits;
    const char* header;
  } cases[] = {{0, "3 2 2 1 4 1\n"}, {1, "3 2 2 1 4 0\n"}, {2, "3 2 2 1 4 2\n"}, {3, "3 2 2 1 4 3\n"}};
  for (const auto& c : cases) {
    gnSelectUnits(UNITS_LENGTH, c.lengthUnits);
    ASSERT_TRUE(mfExportCurrentSimulation());
    EXPECT_TRUE(has(read(base + ".dis"), c.header)) << c.header;
  }
  // This reads the file left by the last pass of the loop, as each export replaces the one before.
  const std::string dis = read(base + ".dis");
  for (const char* name : {"site_dis1.mbn", "site_dis2.mbn", "site_dis3.mbn", "site_dis4.mbn"}) {
    EXPECT_TRUE(has(dis, std::string("OPEN/CLOSE ") + name + " 1.0 (binary) -1\n")) << dis;
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  }
  // With uniform bottoms the three layers turn into CONSTANT lines even though binary output is
  // on. The top still varies and keeps its binary file, so one "(binary) -1" comes right before
  // them.
  forCells([](gridcellrec& c) { record(c).bottom = -5.0; });
  ASSERT_TRUE(mfExportCurrentSimulation());
  EXPECT_TRUE(has(read(base + ".dis"), "(binary) -1\nCONSTANT -5.0\nCONSTANT -5.0\nCONSTANT -5.0\n"));

  // Returns the length code to 1 after the loop left it at 3.
  gnResetUnits();
  s.steadyState = 0;
  mfModelData()->SetNumStressPeriods(2);
  // Periods are counted from 0, so index 1 is the second period, whose line must read "5.5 3 1.2
  // TR": length, steps, multiplier and the transient mark.
  mfModelData()->SetPeriodLength(1, 5.5);
  mfModelData()->SetNumTimeSteps(1, 3);
  mfModelData()->SetTimeStepMultiplier(1, 1.2);
  ASSERT_TRUE(mfExportCurrentSimulation());
  const std::string transient = read(base + ".dis");
  EXPECT_TRUE(has(transient, "3 2 2 2 4 1\n")) << transient;
  EXPECT_TRUE(has(transient, "\n5.5 3 1.2 TR\n")) << transient;
}

TEST_F(Mf2kPackageSet, DiscretizationWidthsAndASteadyStateRunWhateverItsPeriods) {
  EMfSimulation& s = simulation(3, 2, 1);
  // Rows are numbered from the largest y down, so MODFLOW's first row is the last of the grid's y.
  ge3DGrid().edgesX = {0.0, 1.0, 3.0, 6.0};
  // The edges give row widths of 4 and 5 from the smallest y upwards, so the file lists 5.0 before
  // 4.0. The column widths 1, 2 and 3 keep their order.
  ge3DGrid().edgesY = {0.0, 4.0, 9.0};
  // Two periods and a length of 5.5 are stored although the run is steady. The file must ignore
  // them and hold a single period of length 1.0.
  mfModelData()->SetNumStressPeriods(2);
  mfModelData()->SetPeriodLength(1, 5.5);
  ASSERT_EQ(s.steadyState, 1);
  ASSERT_TRUE(mfExportCurrentSimulation());
  const std::string dis = read(base + ".dis");
  EXPECT_TRUE(has(dis, "\n1 2 3 1 4 1\n")) << dis;
  EXPECT_TRUE(has(dis, "INTERNAL 1.0 (free) -1\n1.0 2.0 3.0 \nINTERNAL 1.0 (free) -1\n5.0 4.0 \n")) << dis;
  EXPECT_TRUE(dis.ends_with("\n1.0 1 1.0 SS\n")) << dis;
  // Counting both marks together catches an extra period of either kind.
  EXPECT_EQ(occurrences(dis, " SS\n") + occurrences(dis, " TR\n"), 1) << dis;
}

// A status-bar progress bar that only needs to exist.
class SilentProgress : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

// The two grids sit on either side of the limit: 10 x 10 x 5 is 500 cells and shows nothing, 501 x
// 1 x 1 is 501 and does.
TEST_F(Mf2kPackageSet, BasicFileProgressFromFiveHundredAndOneCells) {
  SilentProgress bar;
  utSetProgressWindow(&bar);
  const struct {
    int nx, ny, nz;
    bool progress;
  } cases[] = {{10, 10, 5, false}, {501, 1, 1, true}};
  for (const auto& c : cases) {
    simulation(c.nx, c.ny, c.nz);
    // Texts from the previous case would otherwise count for this one.
    ui.statusTexts.clear();
    ASSERT_TRUE(mfExportCurrentSimulation());
    bool shown = false;
    for (const auto& status : ui.statusTexts) shown = shown || has(status.text, "Saving Basic file");
    EXPECT_EQ(shown, c.progress) << c.nx * c.ny * c.nz;
    // Simulation and grid both go, since the next case builds a grid of another size.
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
  // The bar is a local object, so it is unregistered before it goes out of scope.
  utSetProgressWindow(nullptr);
}

TEST_F(Mf2kPackageSet, LayerPropertyDefaultParameters) {
  EMfSimulation& s = simulation(2, 2, 3);
  s.parameters.push_back(EMf2kParam("HKA", kParamHK, -5, 2.0));
  // A conductivity equal to a parameter's key stands for that parameter. Layers 1 and 2 hold the
  // key -5 of HKA, while layer 3 holds plain values, 11 in row 1 and 12 in row 2.
  forCells([](gridcellrec& c) { mfSetCellHorizontalConductivity(record(c), c.k() < 3 ? -5.0 : 10.0 + c.i()); });
  ASSERT_TRUE(mfExportCurrentSimulation());
  const std::string lpf = read(base + ".lpf");
  const std::string item1 = lpf.substr(0, lpf.find('\n'));
  // The third number is 2: HKA and the catch-all HK_999. Trailing blanks keep the line at 29
  // characters whatever the count.
  EXPECT_EQ(item1, "40   -888.0   2   0          ");  // the default parameter counted
  // The cell after a layer's first match flags the layer for the catch-all.
  EXPECT_TRUE(has(lpf, "HKA HK 2.0 2\n1 KHLAY1 KHLAY1 -5\n2 KHLAY2 KHLAY2 -5\nHK_999 HK 1.0 3\n1 KHLAY1 KHLAY1 -999\n"
                       "2 KHLAY2 KHLAY2 -999\n3 KHLAY3 KHLAY3 -999\n"))
      << lpf;
  EXPECT_FALSE(has(lpf, "HANI_999"));
  EXPECT_FALSE(has(lpf, "SS_999"));  // steady state: no storage
  const std::string zones = read(base + ".zon"), multipliers = read(base + ".mlt");
  // One zone array and one multiplier array for each of the three layers; the count is padded to a
  // fixed width like the first line of the LPF file.
  EXPECT_EQ(zones.substr(0, 10), "3        \n");
  EXPECT_EQ(multipliers.substr(0, 10), "3        \n");
  // No cell of layer 3 holds a parameter key, so its whole zone array is the catch-all zone -999.
  EXPECT_TRUE(has(zones, "KHLAY3\nCONSTANT -999\n")) << zones;
  EXPECT_TRUE(has(read(base + ".mfn"), "ZONE         20 site.zon"));
}

// A parameter marked by an earlier write that listed it loses the mark when no package lists it now.
TEST_F(Mf2kPackageSet, EachWriteMarksAfreshTheParametersItListed) {
  EMfSimulation& s = simulation(2, 2, 1);
  s.parameters.push_back(EMf2kParam("WELLS", kParamWELL, -7, 1.0));
  // The mark is set by hand as if an earlier write had left it. No well cell holds the key -7, so
  // this export has no reason to set it again.
  s.parameters.back().used = true;
  ASSERT_TRUE(mfExportCurrentSimulation());
  EXPECT_FALSE(s.parameters.back().used);
}

TEST_F(Mf2kPackageSet, LayerPropertyArraysByLayerType) {
  EMfSimulation& s = simulation(2, 2, 2);
  // A transient run, because the storage arrays are left out of a steady one.
  s.steadyState = 0;
  mfbcfrec& bcf = *mfBcfRecord();
  bcf.wettingAllowed = true;
  // Layer 1 is convertible and layer 2 confined, so only layer 1 gets secondary storage and
  // wet/dry arrays. LAYVKA 0 means that the vertical values are conductivities and not ratios.
  bcf.layers[0].laytyp = 1;
  bcf.layers[1].laytyp = 0;
  for (auto& layer : bcf.layers) layer.layvka = 0;
  forCells([](gridcellrec& c) {
    mfSetCellHorizontalConductivity(record(c), c.i() + c.j());  // not uniform: every array gets its own name
    mfSetCellVerticalConductivity(record(c), c.i() + 2 * c.j());
    mfSetCellPrimaryStorage(record(c), 1e-5 * (c.i() + c.j()));
    mfSetCellSecondaryStorage(record(c), 0.1 * (c.i() + c.j()));
    mfSetCellWetDry(record(c), c.i() - c.j());
  });
  ASSERT_TRUE(mfExportCurrentSimulation());
  const std::string lpf = read(base + ".lpf");
  // LAYTYP, LAYAVG, CHANI, LAYVKA, LAYWET; then WETFCT, IWETIT, IHDWET.
  EXPECT_TRUE(has(lpf, "\n1 0 \n0 0 \n-1.0 -1.0 \n0 0 \n1 0 \n1.0   1   0\n")) << lpf;
  // Layer 1: HK, HANI (a constant), VK, SS, SY, wet/dry; layer 2: HK, HANI, VK, SS.
  EXPECT_EQ(occurrences(lpf, "INTERNAL"), 8) << lpf;
  EXPECT_EQ(occurrences(lpf, "CONSTANT"), 2) << lpf;

  // A VANI parameter whose key is nowhere is not defined; the layers read their Kv through VK_999.
  s.parameters.push_back(EMf2kParam("VA", kParamVANI, -7, 1.0));
  ASSERT_TRUE(mfExportCurrentSimulation());
  const std::string withVani = read(base + ".lpf");
  EXPECT_TRUE(has(withVani, "\nVK_999 VK 1.0 2\n1 KVLAY1 KVLAY1 -999\n2 KVLAY2 KVLAY2 -999\n")) << withVani;
  EXPECT_FALSE(has(withVani, "VA VANI")) << withVani;
  // The count is 1, for VK_999 alone, since VA is left undefined.
  EXPECT_EQ(withVani.substr(0, withVani.find('\n')), "40   -888.0   1   0          ");
}

// Each layer's values of the n-th array (from 0) after the LPF's six layer lines, a constant
// spread over the layer's rows x columns cells, row by row.
std::vector<double> lpfArray(const std::string& lpf, int n, int cells) {
  // The six lines skipped are the first line of the file and then LAYTYP, LAYAVG, CHANI, LAYVKA
  // and LAYWET. The count holds only for a file without parameters and without a wetting line,
  // which would push the arrays down.
  std::istringstream in(lpf);
  std::string line;
  for (int skipped = 0; skipped < 6; ++skipped) std::getline(in, line);
  std::vector<double> values;
  for (int array = 0; array <= n && std::getline(in, line); ++array) {
    std::istringstream control(line);
    std::string kind;
    double value = 0.0;
    control >> kind >> value;
    // The number after the kind is the value itself for CONSTANT and a multiplier for INTERNAL.
    // The fill serves the first case, and the loop below overwrites it for the second.
    values.assign(static_cast<std::size_t>(cells), value);
    if (kind != "INTERNAL") continue;
    for (double& v : values) in >> v, v *= value;
    // Reading numbers stops before the end of the last row's line. The rest of it has to be
    // consumed, or the next pass would take it for a control line.
    std::getline(in, line);
  }
  return values;
}

// The horizontal anisotropy has one store, the cells: what the cell properties dialog and the map's
// coverage columns set there is the LPF file's HANI, and what the array editor sets is what the
// cells answer. A layer nobody edits keeps the 1.0 of a new simulation.
TEST_F(Mf2kPackageSet, HorizontalAnisotropyIsTheCellsInTheFileAndInTheEditor) {
  // With i the row and j the column, row 1 gives 1.5, 2.5, 3.5 and row 2 gives 2.0, 3.0, 4.0. No
  // two cells are equal, so swapped rows and columns would show.
  const auto anisotropy = [](int i, int j) { return 0.5 * (i + 2 * j); };
  const struct {
    const char* path;
    std::function<void()> set;
  } cases[] = {
      {"cell store", [&] {
         forCells([&](gridcellrec& c) {
           if (c.k() == 1) mfSetCellEighth(record(c), anisotropy(c.i(), c.j()));
         });
       }},
      {"array editor", [&] {
         // The editor's array is indexed by column first and row second, the opposite of
         // mfRealLayer, hence the outer loop over j. Indices start at 0 and anisotropy takes
         // numbers from 1.
         mfSetArrayEditors({[&](ArrayEditRequest& r) {
                              for (std::size_t j = 0; j < r.reals[0].size(); ++j)
                                for (std::size_t i = 0; i < r.reals[0][j].size(); ++i)
                                  r.reals[0][j][i] = anisotropy(int(i) + 1, int(j) + 1);
                              return true;
                            },
                            {}});
         ASSERT_EQ(mfEditArrayByCode(kArrayHorizontalAnisotropy, 1), 1);
         mfSetArrayEditors({});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    simulation(3, 2, 2);
    c.set();
    ASSERT_TRUE(mfExportCurrentSimulation());
    const std::string lpf = read(base + ".lpf");
    // Steady: HK, HANI and VKA of each layer.
    EXPECT_EQ(lpfArray(lpf, 1, 6), (std::vector<double>{1.5, 2.5, 3.5, 2.0, 3.0, 4.0})) << lpf;
    // With three arrays per layer, index 1 is the anisotropy of layer 1 and index 3 + 1 = 4 that
    // of layer 2, which neither way of editing touched.
    EXPECT_EQ(lpfArray(lpf, 4, 6), std::vector<double>(6, 1.0)) << lpf;
    forCells([&](gridcellrec& cell) {
      EXPECT_EQ(mfCellEighth(record(cell)), cell.k() == 1 ? anisotropy(cell.i(), cell.j()) : 1.0) << cell.id();
    });
    // The next case must start from the default of 1.0 and not from the values set here.
    mfDeleteSimulation(true);
  }
}

// The wetting line follows LAYWET only when some layer is wettable: MODFLOW-2000 reads it only then.
TEST_F(Mf2kPackageSet, WettingLineOnlyWithAWettableLayer) {
  const struct {
    int firstLayerType;
    const char* layerItems;
  } cases[] = {{0, "\n0 0 \n0 0 \n-1.0 -1.0 \n0 0 \n0 0 \nCONSTANT"},
               {1, "\n1 0 \n0 0 \n-1.0 -1.0 \n0 0 \n1 0 \n1.0   1   0\nCONSTANT"}};
  simulation(2, 2, 2);
  mfbcfrec& bcf = *mfBcfRecord();
  // Wetting is allowed in both cases and only the first layer's type changes. Type 0 leaves every
  // LAYWET at 0, so the arrays follow at once; type 1 gives "1 0" and the wetting line before
  // them.
  bcf.wettingAllowed = true;
  for (auto& layer : bcf.layers) layer.laytyp = layer.layvka = 0;
  for (const auto& c : cases) {
    bcf.layers[0].laytyp = c.firstLayerType;
    ASSERT_TRUE(mfExportCurrentSimulation());
    const std::string lpf = read(base + ".lpf");
    EXPECT_TRUE(has(lpf, c.layerItems)) << lpf;
  }
}

TEST_F(Mf2kPackageSet, FlowPackageAndSolverChoices) {
  EMfSimulation& s = simulation(2, 2, 1);
  const struct {
    bool lpf;
    int solver;
    const char* flowFile;
    const char* solverFile;
    const char* solverLine;
  } cases[] = {
      {false, 3, ".bc6", ".gmg", "GMG          14 site.gmg"},
      {true, 0, ".lpf", ".sip", "SIP          14 site.sip"},
      {true, 2, ".lpf", ".sor", "SOR          14 site.sor"},
      {true, 4, ".lpf", ".lmg", "LMG          14 site.lmg"},
  };
  for (const auto& c : cases) {
    // Empties the folder, so a file from an earlier case cannot pass for one this case should have
    // written.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    s.usesLpf = c.lpf;
    // In this slot 0 does not mean off: it picks SIP, with 2 for SOR, 3 for GMG and 4 for LMG.
    iunit(mfIunitSlots().slvr) = c.solver;
    ASSERT_TRUE(mfExportCurrentSimulation());
    EXPECT_TRUE(std::filesystem::exists(base + c.flowFile)) << c.flowFile;
    EXPECT_TRUE(std::filesystem::exists(base + c.solverFile)) << c.solverFile;
    const std::string names = read(base + ".mfn");
    EXPECT_TRUE(has(names, c.solverLine)) << names;
    // Checked in both directions: the BCF6 line is there without LPF and absent with it.
    EXPECT_EQ(has(names, "BCF6           4 site.bc6"), !c.lpf);
    if (c.solver == 2) { EXPECT_EQ(read(base + ".sor"), "50\n 1.0 0.001 0\n"); }
  }
}

TEST_F(Mf2kPackageSet, NumberedRealisationKeepsTheSuperFileName) {
  EMfSimulation& s = simulation(2, 2, 1);
  // Two old budget files, one under the numbered base name and one under the plain one. The export
  // must remove the first and leave the second.
  std::ofstream(base + "007.cbf") << "stale";
  std::ofstream(base + ".cbf") << "stale";
  std::string superFile;
  mfExportRequest request;
  // Index 7 is padded to three digits, which turns the base name "site" into "site007" for the
  // whole set.
  request.mode = 3;
  request.numbered = 1;
  request.index = 7;
  request.name = &superFile;
  ASSERT_TRUE(mfExportSimulation(s, request));
  EXPECT_EQ(superFile, base + "007.mfs");
  // The path of the numbered super file comes back only through the request; the simulation still
  // answers with its unnumbered name.
  EXPECT_EQ(mfGetSuperFileName(), base + ".mfs");
  for (const char* extension : {".mfs", ".mfn", ".dis", ".ba6", ".lpf"})
    EXPECT_TRUE(std::filesystem::exists(base + "007" + extension)) << extension;
  EXPECT_TRUE(has(read(base + "007.mfr"), "HED \"site007.hed\"")) << read(base + "007.mfr");
  EXPECT_FALSE(std::filesystem::exists(base + "007.cbf"));
  EXPECT_TRUE(std::filesystem::exists(base + ".cbf"));  // another base name's
  EXPECT_FALSE(std::filesystem::exists(base + ".mfs"));
  EXPECT_TRUE(has(read(base + "007.mfn"), "LIST          2 site007.out"));
  EXPECT_TRUE(has(read(base + "007.mfs"), "RUNMETHOD 0"));

  // Modes -1 and 5 are refused even though the rest of the request is still the one that
  // succeeded.
  for (int mode : {-1, 5}) {
    request.mode = mode;
    EXPECT_FALSE(mfExportSimulation(s, request));
  }
  // Mode 4 fails when the request has no string for the name.
  request.mode = 4;
  request.name = nullptr;
  EXPECT_FALSE(mfExportSimulation(s, request));
  // Without a simulation the export returns false.
  mfSimulation().reset();
  EXPECT_FALSE(mfExportCurrentSimulation());
}

TEST_F(Mf2kPackageSet, NameFileRunNumbersAndGages) {
  EMfSimulation& s = simulation(2, 2, 1);
  // The lake package must be on for its own lines and for the gage lines, one per lake, to enter
  // the name file.
  iunit(mfIunitSlots().lak3) = 1;
  mflakrec::Lakes lakes;
  lakes.names = {"north", "south", "east"};
  lakes.parents = {"", "", ""};
  lakes.initialStage = lakes.minimumStage = lakes.maximumStage = lakes.leakance = lakes.sillElevation = {0, 0, 0};
  // Three lakes with one value each; the same zeros serve all four flux lists.
  const std::vector<std::vector<double>> perLake(3, std::vector<double>(1, 0.0));
  lakes.fluxes = mflakfluxes{perLake, perLake, perLake, perLake};
  mfLakeRecord() = std::make_unique<mflakrec>(1);
  ASSERT_TRUE(mfLakeRecord()->SetLakes(lakes)) << "lake record";
  // Run number 5 changes only the listing file, to site005.out. The package files keep the plain
  // name, and the gage files take units from 201 upwards in the order of the lakes.
  ASSERT_TRUE(mfWriteNameFile(s, base, 5, false));
  const std::string names = read(base + ".mfn");
  for (const char* line : {"LIST          2 site005.out\n", "DIS          19 site.dis\n", "SEN          56 site.snn\n",
                           "DATA        201 site_north.gag\n", "DATA        202 site_south.gag\n",
                           "DATA        203 site_east.gag\n", "LAK          22 site.lak\n", "GAGE         23 site.gag\n"})
    EXPECT_TRUE(has(names, line)) << line << names;

  // The link file with standard headers cannot carry the lakes: said once, and the set is written.
  s.standardLinkHeader = true;
  // The export still returns true, because the header conflict is a warning and not a file that
  // failed.
  EXPECT_TRUE(mfExportCurrentSimulation());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ui.messages[0].text.rfind("The lake package requires the extended headers format to run MODFLOW", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(base + ".lmt"));
}

TEST_F(Mf2kPackageSet, HufFlowPackageWritesItsFileFromTheHufData) {
  EMfSimulation& s = simulation(2, 2, 2);
  s.usesLpf = false;
  s.usesHuf = true;
  // The failure names the .huf file without a system reason, since it comes from missing data and
  // not from the disk.
  EXPECT_FALSE(mfExportCurrentSimulation());  // no HUF data yet
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "These MODFLOW files could not be written:\n" + base + ".huf");
  // Sized for the two layers of the grid. One named unit is then enough for the file to be
  // written.
  mfhufrec* huf = mfNewHUFData(2);
  ASSERT_NE(huf, nullptr);
  huf->units.resize(1);
  huf->units[0].name = "all";
  ASSERT_TRUE(mfExportCurrentSimulation());
  // HUF2 takes unit 4, the same unit BCF6 gets when it is the flow package.
  EXPECT_TRUE(has(read(base + ".mfn"), "HUF2           4 site.huf")) << read(base + ".mfn");
  EXPECT_TRUE(has(read(base + ".huf"), "all    0    0\nMHANI_0 HANI ")) << read(base + ".huf");
  EXPECT_FALSE(std::filesystem::exists(base + ".lpf"));
}

TEST_F(Mf2kPackageSet, SlotsWriteTheirPackagesWhenSwitchedOn) {
  simulation(2, 2, 1);
  std::vector<std::string> called;
  // Builds a writer that logs its call and returns a fixed result. The log is captured by
  // reference so that all writers share it, but what and result are copied, as they end with this
  // call while the writer lives on.
  auto recordingSlot = [&](const char* what, bool result) {
    return [&called, what, result](EMfSimulation&, const std::string& path, int run, mfpackagesetstate&) {
      called.push_back(std::string(what) + " " + path.substr(path.rfind('/') + 1) + " " + std::to_string(run));
      return result;
    };
  };
  mfSetPackageFileWriter(kSlotRiv, recordingSlot("riv", true));
  mfSetPackageFileWriter(kSlotHfb, recordingSlot("hfb", false));
  // The well writer is registered but its slot stays off, so it must not appear among the calls.
  mfSetPackageFileWriter(kSlotWel, recordingSlot("wel", true));
  iunit(mfIunitSlots().riv1) = 1;
  iunit(mfIunitSlots().hfb1) = 1;
  EXPECT_FALSE(mfExportCurrentSimulation());
  // The writers run in the order riv, hfb and get the base path. The run number is -1 for a set
  // without a number.
  EXPECT_EQ(called, (std::vector<std::string>{"riv site -1", "hfb site -1"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "These MODFLOW files could not be written:\n" + base + ".hfb");
  EXPECT_TRUE(std::filesystem::exists(base + ".lmt"));  // the files after it were still written
}

TEST_F(Mf2kPackageSet, FilesThatCannotBeCreatedAreReportedOnce) {
  EMfSimulation& s = simulation(2, 2, 1);
  // The folder "missing" is never made, so no file of the set can be created.
  s.name = (folder / "missing" / "site").string();
  iunit(mfIunitSlots().slvr) = 1;
  // Recharge and evapotranspiration get their data first, so that their files fail for the same
  // reason as the others.
  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfInitializeET());
  for (int slot : {mfIunitSlots().rch1, mfIunitSlots().evt1, mfIunitSlots().riv1, mfIunitSlots().wel1}) iunit(slot) = 1;
  EXPECT_FALSE(mfExportCurrentSimulation());
  // Thirteen files fail, yet the user gets a single message that lists them.
  ASSERT_EQ(ui.messages.size(), 1u);
  const std::string& text = ui.messages[0].text;
  // Each file on a line of its own, with the system's reason.
  for (const char* extension : {".mfs", ".mfn", ".mfr", ".dis", ".ba6", ".oc", ".lpf", ".pcg", ".rch", ".evt", ".riv",
                                ".wel", ".lmt"})
    EXPECT_TRUE(has(text, "\n" + s.name + extension + " (No such file or directory)")) << extension << text;
}

}  // namespace
