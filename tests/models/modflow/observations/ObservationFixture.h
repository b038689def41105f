/*
 * Turns a bare simulation into one whose boundary cells and map features are tied together by map
 * identifiers, then reads back the text the observation writers leave on disk. A test first calls
 * simulation(), then builds a coverage with its points and arcs, and then puts entries in the cell
 * store under the key that arcKey() gives for an arc. That key is the link between the two sides,
 * so the arc must be complete before its key is taken. Coverages, attributes, series, hooks and
 * writers live outside the fixture object, which is why they are reset around each test.
 */
#pragma once
// A MODFLOW simulation on a small grid with observation and source/sink coverages under a MODFLOW
// conceptual model, boundary cells in the store and a scratch folder for the files written.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/TopologyLinks.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/modflow/observations/ObservationFiles.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "plots/series/XYSeries.h"

class ObservationFixture : public ModflowFixture {
 protected:
  // Type numbers for the cell store's boundary conditions, as passed to AddBcCells. They are not
  // the codes that the flow file writer takes.
  static constexpr int kRiver = 0, kDrain = 1, kChd = 5;

  void SetUp() override {
    ModflowFixture::SetUp();
    fcDeleteAllCoverageAtts();
    xyDeleteAllSeries();
    fcInstallAttributeLayer();
    mfInstallObservationWriters();
    // The process id and test name keep the folders of tests running side by side apart.
    // remove_all then clears what an aborted run with the same name may have left.
    folder = std::filesystem::temp_directory_path() /
             ("mfobs_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The coverages go first, while the attribute tables and hooks are still in place. The hooks
    // are cleared only after both, and the base class is torn down last.
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    xyDeleteAllSeries();
    feSetAttributeHooks(nullptr);
    mfSetObservationTests({});
    mfResetPackageFileWriters();
    std::filesystem::remove_all(folder);
    ModflowFixture::TearDown();
  }

  // A simulation of nx columns, ny rows and nz layers of 10 x 10 x 10 cells, layer 1 from 10 nz
  // down; transient with the periods (length, steps) when given.
  void simulation(int nx, int ny, int nz, const std::vector<std::pair<double, int>>& periods = {}) {
    newSimulation(nx, ny, nz);
    for (gridcellrec* cell : ge3DGrid().cells) {
      // Layers count from 1 at the top. With nz = 2, layer 1 spans 20 to 10 and layer 2 spans 10
      // to 0.
      mfCellRecord(cell)->top = 10.0 * (nz - cell->k() + 1);
      mfCellRecord(cell)->bottom = 10.0 * (nz - cell->k());
      mfCellRecord(cell)->ibound = 1;
      mfSetCellHorizontalConductivity(*mfCellRecord(cell), 1.0);
    }
    // Without periods the simulation stays as newSimulation() made it, and steadyState is not
    // touched.
    if (periods.empty()) return;
    mfSimulation()->steadyState = 0;
    // The number of periods is set before the loop fills them by zero-based index. The multiplier
    // of 1.0 makes the time steps within a period equally long.
    mfSetNumStressPeriods(static_cast<int>(periods.size()));
    for (int p = 0; p < static_cast<int>(periods.size()); ++p) {
      mfstressperiodrec r;
      r.length = periods[p].first;
      r.numTimeSteps = periods[p].second;
      r.multiplier = 1.0;
      mfSetStressPeriod(p, kCallerInitialisation, r);
    }
  }

  // The steady nx x ny x 2 model the runs use, written to base(): specified heads of 18 in the
  // first column and 14 in the last, 16 to start with between them, conductivity 10, solved by PCG2.
  void steadyRunModel(int nx, int ny) {
    simulation(nx, ny, 2);
    EMfSimulation& s = *mfSimulation();
    // The simulation takes the scratch path as its name, the same prefix that base() gives to
    // tests.
    s.name = base();
    s.computeObsFlow = 0;
    mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& c = *mfCellRecord(cell);
      mfSetCellHorizontalConductivity(c, 10.0);
      const bool west = cell->j() == 1, east = cell->j() == nx;
      // A negative ibound marks a specified head in MODFLOW, so the first and last columns hold
      // their starting heads through the run. With nx = 1 the single column counts as west and
      // gets 18.
      c.ibound = west || east ? -1 : 1;
      c.startingHead = west ? 18.0 : east ? 14.0 : 16.0;
    }
  }

  // A coverage of a conceptual model of the simulator with the chosen types.
  coveragerec* coverage(std::set<std::string> obs, std::set<std::string> bcs = {}, int obsOption = 0,
                        const std::string& simulator = "MODFLOW") {
    // Each call adds a conceptual model of its own under the map root, so two coverages of one
    // test never share a model.
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = simulator;
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, item);
    ECovAtts* atts = fcGetCoverageAtts(c);
    atts->m_obsOption = obsOption;
    atts->SetObsTypes(obs);
    atts->SetBcTypes(bcs);
    // The tables are rebuilt after the option and both type sets are in, so that they match these
    // choices when set(), setInt() and setType() look up columns by name.
    atts->RebuildTables();
    return c;
  }
  static ECovAtts& atts(coveragerec* c) { return *fcGetCoverageAtts(c); }

  // A free point of the type with the steady or series-valued observation.
  fpointrec* point(coveragerec* c, double x, double y, double z, const std::string& type = "obs. pt") {
    fpointrec* p = nullptr;
    const Point3d at{x, y, z};
    feNewFeaturePoint(c, &p, 'p', &at);
    EAttTable& table = *atts(c).GetTable(FK_POINT);
    // The row is found by the point's id, and nothing here adds it, unlike in arc(). A missing row
    // or column shows up as a failed expectation.
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(p->info->id), "Type", type));
    return p;
  }
  static void set(coveragerec* c, int kind, int id, const std::string& column, double value) {
    EXPECT_TRUE(atts(c).SetDoubleValue(kind, id, column, value)) << column;
  }
  static void setInt(coveragerec* c, int kind, int id, const std::string& column, int value) {
    EXPECT_TRUE(atts(c).SetIntValue(kind, id, column, value)) << column;
  }
  static void setType(coveragerec* c, int kind, int id, const std::string& type) {
    EAttTable& table = *atts(c).GetTable(kind);
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(id), "Type", type));
  }
  // An arc between two new nodes with its attribute row.
  farcrec* arc(coveragerec* c, double x0, double y0, double x1, double y1) {
    fpointrec *a = nullptr, *b = nullptr;
    const Point3d p{x0, y0, 0.0}, q{x1, y1, 0.0};
    feNewFeaturePoint(c, &a, 'n', &p);
    feNewFeaturePoint(c, &b, 'n', &q);
    farcrec* r = nullptr;
    feNewFeatureArc(c, &r);
    r->startNode = a;
    r->endNode = b;
    // The midpoint becomes part of the arc's key through arcKey(). An arc from (0, 5) to (30, 5)
    // is labelled at (15, 5).
    r->labelPoint = Point3d{(x0 + x1) / 2, (y0 + y1) / 2, 0.0};
    feLinkArcToNodes(r);
    // The attribute row must exist before setType() or set() is used on the arc, since both
    // address it by id.
    atts(c).AddFeatureRow(r->id, FK_ARC);
    return r;
  }
  static std::string arcKey(coveragerec* c, const farcrec* a) {
    return mfFeatureMapId(*c, "ARC", a->id, a->labelPoint.x, a->labelPoint.y);
  }
  // Layer, row and column count from 1, and the cell must exist because the result is
  // dereferenced.
  static int cellId(int layer, int row, int column) { return static_cast<int>(mfCellAt(layer, row, column)->id()); }

  // Drains in the cells, each with the map identifier.
  static void drains(int type, const std::vector<int>& cells, const std::vector<std::string>& mapIds) {
    const std::size_t n = cells.size();
    const BcCellSeries a(n, std::vector<double>(1, 1.0)), b(n, std::vector<double>(1, 2.0)),
        d(n, std::vector<double>(1, 0.0));
    ASSERT_TRUE(mfModelData()->AddBcCells(type, cells, mapIds, std::vector<std::string>(n), std::vector<double>(n, 1.0),
                                          std::vector<int>(n, 0), &a, &b, type == kRiver ? &d : nullptr));
  }
  void packageOn(int slot) { mfPackages().basic->iunit[slot] = 1; }

  std::string base() const { return (folder / "site").string(); }
  // A file that cannot be opened reads as an empty string, so exists() is needed to tell a missing
  // file from an empty one. Binary mode leaves line ends as written.
  std::string read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // The data lines: those after the comment block.
  static std::vector<std::string> dataLines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& l : lines(text))
      if (l.empty() || l[0] != '#') out.push_back(l);
    return out;
  }
  static std::vector<std::string> comments(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& l : lines(text))
      if (l.rfind("#KVXCOMMENT ", 0) == 0) out.push_back(l.substr(12));
    return out;
  }
  // Counts the messages whose whole text matches, so 0 can also mean that a message was worded
  // differently.
  int warnings(const std::string& text) const {
    int n = 0;
    for (const MessageBoxRequest& m : ui.messages) n += m.text == text;
    return n;
  }

  std::filesystem::path folder;
};
