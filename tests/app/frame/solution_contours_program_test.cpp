// The contours of the datasets of a run's solutions in the running program: the real MODFLOW-2000
// and MT3DMS run a small model, their heads and concentrations are read as Close of a run dialog
// reads them, and the layer contours drawn for each cross a row of the grid where the values of
// the solution, interpolated between the cells' centres, take the contour's value: right after the
// read and once the saved project is opened again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "ModflowProgramFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/contour/ContourList.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/mt3d/ui/CDlgMtWrapper.h"
#include "platform/process/FakeProgram.h"
#include "support/Simulators.h"

namespace {

constexpr int kFileSaveAs = 37451;
constexpr int kRows = 10, kColumns = 10;
// The row the crossings are taken on: through the transport source.
constexpr int kSourceRow = 5, kSourceColumn = 2;
enum { kReadSolution = 2246, kAbortClose = 2269 };

// Ten rows and columns of one layer, heads fixed at 10 on column 1 and 9 on column 10, the heads
// saved and the flows linked for the transport model.
void writeFlowModel(const std::string& folder) {
  std::ofstream(folder + "flow.nam") << "LIST 2 flow.lst\nDIS 11 flow.dis\nBAS6 12 flow.ba6\nLPF 13 flow.lpf\n"
                                        "PCG 14 flow.pcg\nOC 15 flow.oc\nLMT6 16 flow.lmt\nDATA(BINARY) 30 flow.hed\n";
  std::ofstream(folder + "flow.dis") << "1 10 10 1 4 2\n0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 10.0\n"
                                        "CONSTANT 0.0\n200.0 1 1.0 SS\n";
  std::string ibound, heads;
  for (int row = 0; row < kRows; ++row) {
    ibound += "-1 1 1 1 1 1 1 1 1 -1\n";
    heads += "10.0 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.0\n";
  }
  std::ofstream(folder + "flow.ba6") << "# fixed heads at both ends\nFREE\nINTERNAL 1 (FREE) 0\n"
                                     << ibound << "-999.0\nINTERNAL 1.0 (FREE) 0\n"
                                     << heads;
  std::ofstream(folder + "flow.lpf") << "0 -999.0 0\n0\n0\n1.0\n0\n0\nCONSTANT 10.0\nCONSTANT 10.0\n";
  std::ofstream(folder + "flow.pcg") << "50 30 1\n0.0001 0.0001 1.0 2 1 0 1.0\n";
  std::ofstream(folder + "flow.oc") << "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n    SAVE HEAD\n    PRINT BUDGET\n";
}

// A crossing of a contour line with the row's centre line.
struct Crossing {
  double value;  // the contour's
  double x;
};

class SolutionContoursProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    mtDeleteSimulation();
    mtSpecies().clear();
    for (bool& on : mtSimulation().packages) on = false;
    ModflowProgramFixture::TearDown();
  }

  // The transport model of one species fed at a fixed concentration of 100 in one cell.
  void buildTransportModel() {
    mtNewSimulation();
    mtSimulation().flavour = kMt3dms;
    mfModelData()->SetPeriodLength(0, 200.0);
    mfModelData()->SetNumTimeSteps(0, 1);
    for (int i = 1; i <= kRows; ++i)
      for (int j : {1, kColumns}) mfCellRecord(geGet3DCell(i, j, 1))->ibound = -1;
    mtSpecies() = {{"tracer", 1}};
    mtResetStartingConcentrations();
    for (gridcellrec* cell : ge3DGrid().cells) {
      mtCellRecord(cell)->prsity = 0.3;
      mtCellRecord(cell)->al = 5.0;
    }
    for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::gcg}) mtSimulation().packages[package] = true;
    mtSimulation().advection = std::make_unique<advectionrec>();
    mtInitAdvectionRec(*mtSimulation().advection);
    ASSERT_TRUE(mtInitializeDispersion());
    ASSERT_EQ(mtInitializeSourceSink(), 1);
    mtSetCellPointSource(0, kSourceRow, kSourceColumn, 1, 1, {{100.0}}, kPointSourceSpecifiedConc);
    ASSERT_TRUE(mtInitializeMt3dmsGCG());
    ASSERT_TRUE(mtWriteModel(4, -1, 0, (programs.folder() + "model").c_str()));
  }

  // MT3DMS run from its run dialog, closed with "Read solution" ticked as the run leaves it.
  void runTransport(const std::string& mt3dms) {
    CDlgMtWrapper dialog("MT3DMS", programs.folder() + "model.mts", mt3dms, 200.0);
    dialog.show();
    auto* close = qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, kAbortClose));
    ASSERT_TRUE(processUntil([&] { return close->text() == "Close"; }, std::chrono::seconds(60)));
    ASSERT_TRUE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    close->click();
    ASSERT_TRUE(processUntil([&] { return !dialog.isVisible(); }));
  }

  static functionrec* solutionDataset(const char* folderName, const char* name) {
    ETreeItem* folder = ptFindDescendantByNameAndKind(ptGetModuleRoot(MK_GRID3D), folderName, TI_SOLUTION);
    if (!folder) return nullptr;
    for (ETreeItemFunc* item : fnGetSolutionFunctions(folder))
      if (item->GetName() == name) return item->GetDataSet();
    return nullptr;
  }
  // As a click on its node in the explorer makes it current.
  static void activate(functionrec* dataset) {
    auto* item = dynamic_cast<ETreeItemFunc*>(dataset->GetTreeItem());
    ASSERT_NE(item, nullptr);
    item->MakeActive();
    ptActivateItem(item);
  }

  // The crossings of the contour lines drawn with the line y, chained or not (a point on the line
  // counts for the piece that leaves it downwards).
  std::vector<Crossing> drawnCrossings(double y) {
    settledPicture();
    std::vector<Crossing> crossings;
    const contourlistrec* list = ge3DGrid().contourList.get();
    if (!list) return crossings;
    const auto cross = [&](double value, const Point3d& a, const Point3d& b) {
      if ((a.y < y) != (b.y < y)) crossings.push_back({value, a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y)});
    };
    for (const contourvalueentry& entry : list->values)
      for (const contourlooprec& line : entry.loops) {
        for (std::size_t n = 1; n < line.points.size(); ++n) cross(entry.value, line.points[n - 1], line.points[n]);
        for (const contoursegmentrec& segment : line.segments) cross(entry.value, segment.start, segment.end);
      }
    return crossings;
  }

  // The dataset's values along the row, linear between the cells' centres (x lies between the first
  // and the last centre).
  static double rowValueAt(const std::vector<double>& centres, const std::vector<double>& values, double x) {
    for (std::size_t j = 1; j < centres.size(); ++j)
      if (x <= centres[j])
        return values[j - 1] + (values[j] - values[j - 1]) * (x - centres[j - 1]) / (centres[j] - centres[j - 1]);
    return values.back();
  }

  // The contours of the current dataset cross the source row where its values take their values,
  // each value at most maxCrossings times.
  void expectContoursFollowTheValues(functionrec* dataset, int maxCrossings, double tolerance) {
    ASSERT_EQ(ge3DGrid().scalarData.GetActive(false), dataset);
    std::vector<float> values;
    std::vector<unsigned char> active;
    ASSERT_TRUE(dataset->GetScalarValues(dataset->GetCurrentTimestep(), values, active));
    std::vector<double> centres, row;
    double y = 0.0;
    for (int j = 1; j <= kColumns; ++j) {
      Point3d centre;
      const int id = static_cast<int>(geGet3DCell(kSourceRow, j, 1)->id());
      geGet3DCellCentroid(&centre, id);
      centres.push_back(centre.x);
      row.push_back(values[static_cast<std::size_t>(id - 1)]);
      y = centre.y;
    }
    // Off the centre line a little, clear of the points the cells are cut into.
    const std::vector<Crossing> crossings = drawnCrossings(y + 0.37);
    ASSERT_FALSE(crossings.empty()) << dataset->GetName() << ": no contour crosses the row";
    // A line along the edges of the cells' triangles comes from the triangles on both sides of it.
    std::map<double, std::vector<double>> perValue;
    for (const Crossing& c : crossings) {
      std::vector<double>& xs = perValue[c.value];
      if (std::none_of(xs.begin(), xs.end(), [&](double x) { return std::abs(x - c.x) < 1e-6; })) xs.push_back(c.x);
      // In the outer halves of the end cells the values are extrapolated: only the count is checked.
      if (c.x < centres.front() || c.x > centres.back()) continue;
      EXPECT_NEAR(rowValueAt(centres, row, c.x), c.value, tolerance) << dataset->GetName() << " at x " << c.x;
    }
    for (const auto& [value, xs] : perValue)
      EXPECT_LE(static_cast<int>(xs.size()), maxCrossings) << dataset->GetName() << " " << value;
  }

  FakeProgramFolder programs;
};

TEST_F(SolutionContoursProgramTest, HeadsAndConcentrationsAreContouredFromTheirValuesAfterTheReadAndAfterAReopen) {
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  if (mt3dms.empty()) GTEST_SKIP() << "MT3DMS is not here: set ZELT_MT3DMS or run ../shared/sim/build mt3dms";
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({kColumns, kRows, 1, 100.0, 100.0, 10.0}));
  const std::string folder = programs.folder();
  writeFlowModel(folder);
  mfSimulation()->name = folder + "flow";
  ASSERT_TRUE(mfWriteLinkFile(folder + "flow", -1, true));
  ASSERT_EQ(std::system(("cd '" + folder + "' && echo flow.nam | '" + mf2k + "' > mf2k.txt 2>&1").c_str()), 0);
  ASSERT_NO_FATAL_FAILURE(buildTransportModel());

  // The heads as Close of the MODFLOW run dialog reads them.
  mfReadSolution(folder + "flow.mfs");
  functionrec* heads = solutionDataset("flow (MODFLOW)", "Head");
  ASSERT_NE(heads, nullptr);
  ASSERT_NO_FATAL_FAILURE(expectContoursFollowTheValues(heads, 1, 0.02));

  ASSERT_NO_FATAL_FAILURE(runTransport(mt3dms));
  functionrec* tracer = solutionDataset("model (MT3DMS)", "tracer");
  ASSERT_NE(tracer, nullptr);
  EXPECT_EQ(ge3DGrid().scalarData.GetActive(false), tracer) << "the first species is current";
  ASSERT_NO_FATAL_FAILURE(expectContoursFollowTheValues(tracer, 2, 10.0));

  // Saved and opened again.
  const std::string project = folder + "site.kvj";
  daSetProjectName(folder, "site");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* saveAs) { static_cast<QDialog*>(saveAs)->accept(); });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  setProjectModifiedFlags(PM_ALL, 0);
  mtDeleteSimulation();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
  stop();
  start({"zelt", "-f", project});
  ASSERT_TRUE(processUntil([] {
    return solutionDataset("flow (MODFLOW)", "Head") && solutionDataset("model (MT3DMS)", "tracer");
  }));
  for (const auto& [folderName, name, maxLines, tolerance] :
       {std::tuple{"flow (MODFLOW)", "Head", 1, 0.02}, std::tuple{"model (MT3DMS)", "tracer", 2, 10.0}}) {
    SCOPED_TRACE(name);
    functionrec* dataset = solutionDataset(folderName, name);
    ASSERT_NO_FATAL_FAILURE(activate(dataset));
    ASSERT_NO_FATAL_FAILURE(expectContoursFollowTheValues(dataset, maxLines, tolerance));
  }
}

}  // namespace
