// The tables behind the FEMWATER assignment dialogs: rows of the selection with the columns of the
// run type, and the edited rows back on the mesh (interior nodes skipped, absent columns removing
// values, small or steady-shown well values removing the well); the initial-condition file checks
// and the pressure heads of the generator; the title setters.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "FemwaterFixture.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/MeshNodeElevation.h"
#include "geom/scatter/ScatterSet.h"
#include "hexahedron_lattice.h"
#include "models/femwater/FemwaterBcTables.h"
#include "models/femwater/FemwaterInitialConditions.h"
#include "models/femwater/FemwaterTitles.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/XYSeries.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// Covers the round trip of the assignment tables on the lattice mesh: values are put on nodes,
// faces or wells, a table is built for a run type, cells are changed as a user would, and the
// table is applied with the same selection. The run type is 0 for flow, 1 for transport and 2 for
// both, and it decides which columns exist.
class FemwaterBcTablesTest : public FemwaterFixture {
 protected:
  void SetUp() override {
    FemwaterFixture::SetUp();
    // Two by two by two unit cubes: node 14 is the one interior node.
    buildHexahedronLattice(*mesh, 2, 2, 2);
    mesh->UpdateIds();
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
  }
  void TearDown() override {
    // Wells and values refer to the mesh, so they go before the base fixture is torn down.
    fwFreeBcData();
    FemwaterFixture::TearDown();
  }
  noderec* node(int id) {
    for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get())
      if (n->id == id) return n;
    return nullptr;
  }
  // Null for an interior node; the id itself must exist, since the lookup is not checked.
  bdnoderec* boundaryNode(int id) { return static_cast<bdnoderec*>(node(id)->boundaryLink); }
  // The well owns the values passed in, and a null one means that kind is absent. Applying a table
  // may delete the well, after which the returned pointer must not be used.
  fwwellrec* well(int at, std::unique_ptr<fwbcrec> rate, std::unique_ptr<fwbcrec> conc = nullptr) {
    fwwellrec* w = nullptr;
    fwNewWell(w);
    w->node = node(at);
    w->flow = std::move(rate);
    w->conc = std::move(conc);
    return w;
  }
  int wellCount() const {
    int n = 0;
    for (const fwwellrec* w = me3DMesh().fwWells; w; w = w->next) ++n;
    return n;
  }
  static int newCurve() { return xyNewSeries(XY_NO_LIST, std::vector<double>{0.0, 1.0}, {1.0, 2.0}, "q"); }
  // The three readers ignore whether the lookup succeeded and return their starting value if
  // nothing was stored.
  static std::string text(const EAttTable& t, int row, const char* column) {
    std::string s;
    t.GetStringValueByName(row, column, s);
    return s;
  }
  static double real(const EAttTable& t, int row, const char* column) {
    double d = -1.0;
    t.GetDoubleValueByName(row, column, d);
    return d;
  }
  static int integer(const EAttTable& t, int row, const char* column) {
    // Differs from 0, 1 and -1, which are real cell values here, -1 being the absence of a curve.
    // A failed read therefore cannot pass for one of them.
    int i = -99;
    t.GetIntValueByName(row, column, i);
    return i;
  }

  GlobalMesh mesh{me3DMesh()};
};

TEST_F(FemwaterBcTablesTest, NodeRowsTakeValuesOnlyOnBoundaryNodesAndDropConcentrationsOfAFlowRun) {
  boundaryNode(1)->concBc = fwNewConstantBc(0, 7.0);
  auto elevationHead = fwNewConstantBc(0, 2.5);
  // Set to a kind the table has no word for, so the checks can see it shown as a constant and
  // later stored as one.
  elevationHead->valueType = FW_ELEVATION_HEAD;
  boundaryNode(1)->headBc = std::move(elevationHead);
  const std::vector<noderec*> nodes{node(1), node(14)};

  EAttTable coupled = fwBuildNodeBcTable(nodes, 2);
  ASSERT_EQ(coupled.GetNumRows(), 2);
  EXPECT_EQ(integer(coupled, 0, fwcol::kNodeId), 1);
  EXPECT_EQ(integer(coupled, 1, fwcol::kNodeId), 14);
  EXPECT_EQ(text(coupled, 0, fwcol::kHeadValue), "Constant") << "an elevation head shows as a constant";
  EXPECT_EQ(real(coupled, 0, fwcol::kHeadConst), 2.5);
  EXPECT_EQ(integer(coupled, 0, fwcol::kConcBc), 1);
  // The interior node still gets a row, filled with the defaults for no value and no curve.
  EXPECT_EQ(integer(coupled, 1, fwcol::kHeadBc), 0);
  EXPECT_EQ(integer(coupled, 1, fwcol::kHeadTrans), -1);

  EAttTable flow = fwBuildNodeBcTable(nodes, 0);
  EXPECT_FALSE(flow.HasColumn(fwcol::kConcBc));
  // Both rows get a head, the interior node's included, so that applying the table has a value to
  // skip.
  for (int row : {0, 1}) {
    flow.SetIntValueByName(row, fwcol::kHeadBc, 1);
    flow.SetDoubleValueByName(row, fwcol::kHeadConst, 4.0);
  }
  // Rows carry over to nodes by position, so the vector must be the one the table was built from,
  // in the same order.
  ASSERT_TRUE(fwApplyNodeBcTable(flow, nodes));
  ASSERT_TRUE(boundaryNode(1)->headBc);
  EXPECT_EQ(boundaryNode(1)->headBc->valueType, FW_CONSTANT);
  EXPECT_EQ(boundaryNode(1)->headBc->value, 4.0);
  EXPECT_FALSE(boundaryNode(1)->concBc) << "a flow-only table removes the concentration";
  EXPECT_EQ(boundaryNode(14), nullptr) << "the interior node takes nothing";
}

TEST_F(FemwaterBcTablesTest, TransientWithoutCurveAndFaceKindsAreStoredAsChosen) {
  const std::vector<noderec*> nodes{node(1)};
  EAttTable nodeTable = fwBuildNodeBcTable(nodes, 0);
  nodeTable.SetIntValueByName(0, fwcol::kHeadBc, 1);
  // Only the kind is changed and no curve is picked, so the value is stored as transient with
  // curve -1.
  nodeTable.SetStringValueByName(0, fwcol::kHeadValue, kFwTransient);
  ASSERT_TRUE(fwApplyNodeBcTable(nodeTable, nodes));
  EXPECT_EQ(boundaryNode(1)->headBc->valueType, FW_TRANSIENT);
  EXPECT_EQ(boundaryNode(1)->headBc->curveId, -1);

  bdfacerec* face = mesh->boundaryFaces;
  face->flowBc = fwNewConstantBc(FW_RAIN_SEEP, 3.0);
  const std::vector<bdfacerec*> faces{face, face->next};
  EAttTable transport = fwBuildFaceBcTable(faces, 1);
  EXPECT_FALSE(transport.HasColumn(fwcol::kFlowBc));
  // Face kinds travel as text in the table and are turned back into the type constant when it is
  // applied.
  transport.SetStringValueByName(1, fwcol::kConcBc, "Flux gradient");
  transport.SetDoubleValueByName(1, fwcol::kConcConst, 0.25);
  ASSERT_TRUE(fwApplyFaceBcTable(transport, faces));
  EXPECT_FALSE(face->flowBc) << "a transport-only table removes the flow value";
  ASSERT_TRUE(face->next->concBc);
  EXPECT_EQ(face->next->concBc->bcType, FW_GRAD_FLUX);
  EXPECT_EQ(face->next->concBc->value, 0.25);

  const int curve = newCurve();
  face->next->flowBc = fwNewTransientBc(FW_FLUX, curve);
  EAttTable coupled = fwBuildFaceBcTable(faces, 2);
  // The first face lost its flow value to the transport table above, so its kind now reads NONE.
  EXPECT_EQ(text(coupled, 0, fwcol::kFlowBc), "NONE");
  EXPECT_EQ(text(coupled, 1, fwcol::kFlowBc), "Flux");
  EXPECT_EQ(text(coupled, 1, fwcol::kFlowValue), "Transient");
  EXPECT_EQ(integer(coupled, 1, fwcol::kFlowTrans), curve);
  // The index shown is the number stored in the face record, not the row.
  EXPECT_EQ(integer(coupled, 0, fwcol::kFaceIndex), face->face);
}

TEST_F(FemwaterBcTablesTest, WellsWithoutAPresentValueLeaveTheList) {
  struct Case {
    // The cut-off works on the size of the rate, whatever its sign: 5e-8 and -5e-8 are dropped,
    // while 1e-7 is kept.
    double flow;
    bool kept;
  } const cases[] = {{5e-8, false}, {-5e-8, false}, {1e-7, true}, {-2.0, true}};
  for (const Case& c : cases) {
    // Clears the well kept by the previous case; otherwise the count would add up over the loop.
    fwFreeWells();
    fwwellrec* w = well(1, nullptr);
    const std::vector<fwwellrec*> wells{w};
    // The well has no rate yet, so the two cells set below create the value whose size decides
    // whether it stays.
    EAttTable table = fwBuildWellBcTable(wells, 0, false);
    table.SetIntValueByName(0, fwcol::kFlowBc, 1);
    table.SetDoubleValueByName(0, fwcol::kFlowConst, c.flow);
    ASSERT_TRUE(fwApplyWellBcTable(table, wells));
    EXPECT_EQ(wellCount(), c.kept ? 1 : 0) << c.flow;
  }
}

TEST_F(FemwaterBcTablesTest, ASteadyRunShowsATransientWellRateAsZeroAndDropsTheWellOnOk) {
  fwwellrec* w = well(1, fwNewTransientBc(0, newCurve()));
  const std::vector<fwwellrec*> wells{w};
  EAttTable steady = fwBuildWellBcTable(wells, 0, false);
  EXPECT_FALSE(steady.HasColumn(fwcol::kFlowTrans));
  EXPECT_EQ(integer(steady, 0, fwcol::kFlowBc), 1);
  EXPECT_EQ(text(steady, 0, fwcol::kFlowValue), "Constant");
  EXPECT_EQ(real(steady, 0, fwcol::kFlowConst), 0.0);
  // Nothing was edited, but the zero shown in place of the curve counts as no rate, so accepting
  // the table removes the well.
  ASSERT_TRUE(fwApplyWellBcTable(steady, wells));
  EXPECT_EQ(wellCount(), 0);

  fwwellrec* kept = well(2, fwNewTransientBc(0, newCurve()));
  // With the transient argument true the curve columns are there and the rate survives the round
  // trip. The count of one is this well alone, as the first has gone.
  const EAttTable transient = fwBuildWellBcTable({kept}, 0, true);
  EXPECT_EQ(text(transient, 0, fwcol::kFlowValue), "Transient");
  ASSERT_TRUE(fwApplyWellBcTable(transient, {kept}));
  EXPECT_EQ(wellCount(), 1);
}

class FemwaterInitialConditionsTest : public FemwaterFixture {
 protected:
  std::string existing() {
    const std::string path = (folder / "here.phd").string();
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before anything looks for it.
    std::ofstream(path) << "x";
    return path;
  }
};

TEST_F(FemwaterInitialConditionsTest, TheFilesARunNeedsMustExist) {
  const std::string here = existing(), gone = (folder / "gone.phd").string();
  struct Case {
    int type;
    bool hot, headFile, concFile;
    std::string head, conc, flow;
    // The path expected back, or nothing when each file the run needs is there. A flow run looks
    // at the head file only for a hot start or when heads are read from a file. A transport run
    // needs its flow file in either case and the concentration file for a hot start.
    std::optional<std::string> missing;
  } const cases[] = {
      {0, false, true, false, gone, gone, gone, gone},
      {0, false, false, true, gone, gone, gone, std::nullopt},
      {0, true, false, false, here, gone, gone, std::nullopt},
      {1, false, false, false, gone, gone, gone, gone},
      {1, false, false, false, gone, gone, here, std::nullopt},
      {1, true, false, false, gone, gone, here, gone},
      {2, false, true, true, here, gone, here, gone},
  };
  for (const Case& c : cases) {
    // The fields are filled by position, so the order of the struct's members matters: four
    // settings, then the head, concentration and flow paths.
    const FwIcChoices choices{c.type, c.hot, c.headFile, c.concFile, c.head, c.conc, c.flow};
    EXPECT_EQ(fwFirstMissingIcFile(choices), c.missing) << c.type << c.hot << c.headFile << c.concFile;
  }
}

TEST_F(FemwaterInitialConditionsTest, PressureHeadsAreTheDepthBelowTheTableFlooredAtTheMinimum) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The first list is the water table, the second the node elevations: 10 - 4 = 6 stays, while 10
  // - 12 = -2 is raised to 0. An undefined table value must stay undefined, which depends on how
  // the floor is compared, because a comparison with NaN is false.
  const std::vector<float> heads = fwFloorPressureHeads({10.0f, 10.0f, 10.0f, nan}, {4.0f, 12.0f, 10.0f, 1.0f}, 0.0);
  ASSERT_EQ(heads.size(), 4u);
  EXPECT_EQ(heads[0], 6.0f);
  EXPECT_EQ(heads[1], 0.0f);
  EXPECT_EQ(heads[2], 0.0f);
  EXPECT_TRUE(std::isnan(heads[3]));
  // A minimum below zero lets suction through down to that limit: 1 - 5 = -4 becomes -2.
  EXPECT_EQ(fwFloorPressureHeads({1.0f}, {5.0f}, -2.0)[0], -2.0f);
}

TEST_F(FemwaterInitialConditionsTest, TheTitleSettersReplaceAllThreeLines) {
  // The empty middle line has to be stored like the others and not leave the former text in place.
  fwSetGeometryTitles("g1", "", "g3");
  fwSetModelTitles("m1", "m2", "m3");
  EXPECT_EQ(fwRecord().geometryTitles, (std::array<std::string, 3>{"g1", "", "g3"}));
  EXPECT_EQ(fwRecord().modelTitles, (std::array<std::string, 3>{"m1", "m2", "m3"}));
}

// Answers the save dialog with a name of another extension in the test's folder.
class SaveAs : public FileNameAsker {
 public:
  explicit SaveAs(std::string where) : folder_(std::move(where)) {}
  // Fills both outputs and returns true, as an accepted dialog would. The title is kept so that
  // the test can check what was asked.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    title = request.title;
    folder = folder_;
    names = {"heads.txt"};
    return true;
  }
  std::string title;

 private:
  std::string folder_;
};

TEST_F(FemwaterInitialConditionsTest, TheGeneratorWritesFlooredHeadsFromTheChosenStep) {
  GlobalMesh mesh{me3DMesh()};
  buildTetrahedron(mesh);  // node 4 at z 10, the others at z 0
  // The heads are the water table less the node elevation, so the mesh needs its elevations before
  // the generator runs.
  noBuildNodeElevationFunction(&*mesh);
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* set = scCreateScatterSet(list, false);
  EDataSetList::ScalarSteps table;
  table.name = "water table";
  // One value for each of two steps. They differ, so the result tells which step was used.
  table.values = {{1.0f}, {5.0f}};
  table.times = {0.0, 1.0};
  functionrec* water = set->points.scalars.NewScalarDataSet(5, table, nullptr, nullptr);
  ASSERT_TRUE(water);
  set->points.scalars.SetActive(water);
  // Starts on step 0 while step 1 is asked for below, so both the switch and the return to the
  // former step can be seen.
  water->SetCurrentTimestep(0);
  int stepSeen = -1;
  // Replaces the real interpolation: it reads the active scatter data at its current step, spreads
  // the first value over the four mesh nodes and makes that the active mesh data set, where the
  // generator picks it up.
  fwSetScatterToMeshInterpolation([&] {
    functionrec* active = set->points.scalars.GetActive(false);
    stepSeen = active->GetCurrentTimestep();
    std::vector<float> v;
    std::vector<unsigned char> flags;
    active->GetScalarValues(stepSeen, v, flags);
    EDataSetList::ScalarSteps onMesh;
    onMesh.name = "interpolated";
    onMesh.values = {std::vector<float>(4, v[0])};
    onMesh.times = {0.0};
    functionlisttype& meshSets = me3DMesh().nodes.scalarDataSets;
    meshSets.SetActive(meshSets.NewScalarDataSet(6, onMesh, nullptr, nullptr));
  });
  SaveAs chooser(modelFolder());
  // The asker is a local object known only by pointer, so it must be taken out again before the
  // test ends.
  setFileNameAsker(&chooser);
  fwRecord().modelFolder = modelFolder();
  std::string name = "old.phd";

  // A failed EXPECT does not leave the test, so the two resets below still run and no hook is left
  // pointing at dead locals.
  EXPECT_EQ(fwWriteInitialHeads(set, water, 1, 0.0, name), FwGenerateResult::Written);
  setFileNameAsker(nullptr);
  fwSetScatterToMeshInterpolation({});
  EXPECT_EQ(stepSeen, 1) << "the chosen step is interpolated";
  EXPECT_EQ(water->GetCurrentTimestep(), 0) << "and the set shows its former step again";
  EXPECT_EQ(chooser.title, "Select name and path of pressure head file:");
  // The dialog answered heads.txt; the extension is replaced and the folder put in front, and the
  // old name is overwritten.
  EXPECT_EQ(name, modelFolder() + "heads.phd");
  EXPECT_TRUE(std::filesystem::exists(folder / "heads.phd"));
  functionrec* heads = me3DMesh().nodes.scalarDataSets.GetActive(false);
  ASSERT_TRUE(heads);
  EXPECT_EQ(heads->GetName(), "Fem-Init-Heads");
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(heads->GetScalarValues(0, values, flags));
  // The table stands at 5: three nodes at z 0 get 5, and the node at z 10 would get -5 and is
  // raised to 0.
  EXPECT_EQ(values, (std::vector<float>{5.0f, 5.0f, 5.0f, 0.0f}));
  // The scatter list is global, so the set would otherwise still be there for later tests.
  scDeleteAllScatterSets(list);
}

}  // namespace
