// The menus' dialogs that the other dialog fit tests leave, each opened from its command twice in the
// running program on a 1280 x 800 screen, with a small project holding what the command asks for
// (boreholes joined by cross sections, selected contacts, nodes and cells, a T-PROGS simulation,
// sections through the solids, the mesh and the grid, ADH sets, UTCHEM species, an ART3D simulation,
// stream cells, a FEMWATER well, sample and grid datasets, a GIS map, a coverage with an arc and a
// polygon, conceptual models, an image, a drawing, a grid frame, a display theme, a flow budget file
// and solution datasets), from a main menu or from the menu of one or several selected nodes in the
// explorer: it fits the screen's free area, shows its buttons, cuts none of its controls and opens
// again where it was left. A wizard is left through its Cancel; the file dialogs are Qt's own; the
// run dialogs run a stand-in simulator.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DialogFitChecks.h"
#include "app/frame/ModflowProgramFixture.h"
#include "app/solid/SolidPrimitives.h"
#include "app/solid/ui/DlgPrism.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/FileBackedDataSets.h"
#include "data/NodeList.h"
#include "data/tree/ImageRegistration.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/themes/DisplayTheme.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/SolidPicking.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridFrameItem.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/GaussOptions.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSection.h"
#include "gis/images/ImageList.h"
#include "gis/map/AddData.h"
#include "gis/map/LayerCommands.h"
#include "gis/shapefile/OgrFiles.h"
#include "io/datafiles/image/ImageOpening.h"
#include "map/bhxsect/BhXSect.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/edit/ArcCreation.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/PolygonBuilding.h"
#include "models/adh/AdhSets.h"
#include "models/adh/AdhSimulation.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dTemplates.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterParticlesAtWells.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/solution/CcfFileWriter.h"
#include "models/modflow/solution/CcfFunction.h"
#include "data/DataSet.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/SolutionQueries.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashSimulation.h"
#include "platform/process/FakeProgram.h"
#include "support/EventWaits.h"
#include "support/Flat2DGrid.h"
#include "support/HufSimulation.h"
#include "support/SmallObjectFiles.h"
#include "wingui/output/PrintWindow.h"

namespace {

struct menudialogrow {
  const char* name;
  int module;
  int id;
  std::vector<QString> buttons;
  // What the command asks for beyond the small project (a selection, say); empty for nothing.
  std::function<void()> prepare = {};
  bool modal = true;
  // How the dialog opens when not from the command alone; empty for the command.
  std::function<void()> open = {};
};

// Prism traces its polygon with the mouse before its dialog comes: the dialog opens as after a trace.
void openMenuFitPrismDialog() {
  QTimer::singleShot(0, [] {
    PrismValues values;
    spRunPrismDialog(values);
  });
}

// A borehole of three contacts, one horizon each, its water table and two samples, as a user digitises one.
void addMenuFitBorehole(const char* name, double x, double y) {
  boreholerec* hole = nullptr;
  bhNewBorehole(bhGetBoreholeList(), hole, true, nullptr, nullptr, false);
  hole->SetName(name, false);
  hole->hasWaterTable = 1;
  hole->waterTableElevation = 7.0;
  hole->samplePoints = {{x, y, 8.0}, {x, y, 2.0}};
  hole->sampleValues = {1.0f, 2.0f};
  bhAddContact(hole, x, y, 10.0, 1, 1, 1);
  bhAddContact(hole, x, y, 5.0, 2, 2, 2);
  bhAddContact(hole, x, y, 0.0, 3, 3, 3);
  bhSetEndPoints(hole);
}

void selectFirstContact() {
  seClearSelectedInterfaces(true);
  seInsertInterfaceIntoSelectedInterfaces(bhGetBoreholeList()->contacts, false);
}

// Auto-Create refuses while sections exist.
void deleteMenuFitBoreholeSections() {
  while (!bxGetXSectList().empty()) bxDeleteXSect(&bxGetXSectList().front());
}

void selectFirstBoreholeSection() {
  bxClearSelectedXSects();
  bxInsertXSectIntoSelected(&bxGetXSectList().front(), false);
}

void selectFirst2DMeshNode() { seSelectMeshNodeById(me2DMesh(), 1); }
void selectFirst3DMeshNode() { seSelectMeshNodeById(me3DMesh(), 1); }
// The boundary lists are built as the boundary tools build them, and a node of them selected.
void selectFirst3DBoundaryNode() {
  meshrec& mesh = me3DMesh();
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  bdUpdateBoundaryVisibility(mesh.boundaryNodes, mesh.boundaryFaces);
  seSelectBoundaryNodeById(1);
}
// A string of two neighbouring nodes along the 2D mesh's edge.
void addMenuFitNodeString() {
  noderec* first = me2DMesh().nodes.first.get();
  nsCreateNodeString(meGet2DNodeStrings(), {first, first->next.get()});
}
// The 3D mesh node tool with the mesh's first node selected, as ADH's set and node commands ask.
void selectMenuFitAdhNode() {
  tnSetCurrentTool(kToolSelect3DMeshNodes);
  seSelectMeshNodeById(me3DMesh(), 1);
}
// A node set made of the selected node, once, for the commands that list the sets.
void addMenuFitAdhSet() {
  if (adAnySetExists()) return;
  selectMenuFitAdhNode();
  adCreateNodeSet("inflow");
}

// An extraction well at the 3D mesh's first node, once, for the particles generated at wells.
void addMenuFitFemwaterWell() {
  int injecting = 0, extracting = 0;
  fwCountWellsByRate(injecting, extracting);
  if (extracting > 0) return;
  fwwellrec* well = nullptr;
  fwNewWell(well);
  ASSERT_NE(well, nullptr);
  well->node = me3DMesh().nodes.first.get();
  well->flow = fwNewConstantBc(0, -5.0);
}

// A sample dataset of the boreholes' samples, once, which the borehole calculator works on.
void addMenuFitSampleDataSet() {
  if (bhGetSampleDataSets().head()) return;
  const std::vector<float> porosity(bhCountSamplePoints(bhGetBoreholeList()), 0.3f);
  ASSERT_TRUE(bhAddSampleDataSets(nullptr, {porosity}, {"porosity"}));
}

// A dataset of one value per cell on the 2D grid, once, for its calculator.
void addMenuFit2DGridDataSet() {
  if (ge2DGrid().scalarData.head()) return;
  EDataSetList::ScalarSteps steps;
  steps.name = "recharge";
  steps.nc = ge2DGrid().NumCells();
  steps.values = {std::vector<float>(steps.nc, 1.0f)};
  steps.times = {0.0};
  steps.minima = steps.maxima = {1.0f};
  ASSERT_NE(fnNewFunctionToScalarList(&ge2DGrid().scalarData, kGridModule2D, steps, nullptr, nullptr, nullptr), nullptr);
}

// The 3D grid's first cell selected, as the commands of selected cells ask.
void selectMenuFitGridCell() { seSelectGridCell(1, false, false); }

// A closed arc around the square of the corner and side, made a polygon of the coverage.
void addMenuFitSquarePolygon(coveragerec* coverage, double x, double y, double side) {
  const Point3d ring[5] = {{x, y, 0.0}, {x + side, y, 0.0}, {x + side, y + side, 0.0}, {x, y + side, 0.0}, {x, y, 0.0}};
  farcrec* arc = feCreateArcFromPoints(coverage, ring, 5);
  feMergeNodes(arc->endNode, arc->startNode);
  ASSERT_EQ(feBuildPolygonsFromArcs(true, coverage), 1);
}

// A Horizons conceptual model and a coverage of one polygon around the boreholes, once, as Build
// Horizon Coverages asks for.
void addMenuFitHorizonsModel() {
  if (ptFindDescendantOfKind(ptGetMapRoot(), TI_CONMOD, true)) return;
  coveragerec* boundary = nullptr;
  feNewFeatureCoverage(&boundary, &feCoverageList, true, ptGetMapRoot());
  addMenuFitSquarePolygon(boundary, -5.0, -5.0, 20.0);
  fcNewConceptModel(ptGetMapRoot())->GetModel()->m_model = "Horizons";
}

// An active coverage of one arc over the grids, once, in a new conceptual model (MODFLOW with
// MT3DMS) when one is asked for: the Map -> model commands map it.
void addMenuFitArcCoverage(bool inModel) {
  const coveragerec* active = feGetActiveCoverage();
  if (feCoverageHasPointsOrArcs(active) && (!inModel || ptFindAncestorOfKind(active->treeItem, TI_CONMOD)))
    return;
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, inModel ? fcNewConceptModel(ptGetMapRoot()) : ptGetMapRoot());
  const Point3d ends[2] = {{5.0, 5.0, 0.0}, {35.0, 25.0, 0.0}};
  feCreateArcFromPoints(coverage, ends, 2);
  feSetActiveCoverage(coverage, true);
}

// Horizons -> 3D Mesh first offers to delete the 3D mesh there is: the mesh is gone before it.
void deleteMenuFit3DMesh() { daDelete3DMeshData(); }

class MenuDialogFitProgramTest : public DialogFitFixture {
 protected:
  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    daDeleteAllData(0);
    for (const auto& [code, path] : keptSimulators) SetModelExecutablePath(code, path);
    if (!keptSimulators.empty()) modelExecutables().useModelWrapper = keptWrapper;
    ModflowProgramFixture::TearDown();
  }
  // The model's simulator made a script that says one line and waits, run in the program's run
  // dialog, whose Cancel ends it (a run that has ended is closed by reading its solution); the
  // project counts as saved, so that no question comes before the dialog.
  std::function<void()> runBy(int code) {
    return [this, code] {
      if (keptSimulators.empty()) keptWrapper = modelExecutables().useModelWrapper;
      keptSimulators.try_emplace(code, GetModelExecutablePath(code));
      SetModelExecutablePath(code, dir.script("simulator", "echo run\nexec sleep 60\n"));
      modelExecutables().useModelWrapper = 1;
      setProjectModifiedFlags(PM_ALL, 0);
    };
  }
  std::map<int, std::string> keptSimulators;
  int keptWrapper = 0;
  // The small project's objects opened from their files, three boreholes, two solids with a section
  // through them, a section through the 3D mesh, a 2D and a 3D grid, a T-PROGS simulation past its
  // last step and MODFLOW, FEMWATER and SEEP2D simulations.
  void openObjectProject() {
    bool written = false;
    std::vector<std::string> files = writeSmallObjectFiles(dir.folder(), written);
    ASSERT_TRUE(written);
    ASSERT_TRUE(daOpenFiles(files));
    addMenuFitBorehole("east", 10.0, 0.0);
    addMenuFitBorehole("south", 5.0, 10.0);
    soNewSolid(true, "", "", nullptr);
    soNewSolid(true, "", "", nullptr);
    xsNewXSection(1, XSECT_SOLID);
    xsNewXSection(1, XSECT_MESH);
    ASSERT_TRUE(buildFlat2DGrid(4, 4, 40.0, 40.0));
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 10.0}));
    tprogsrec& tprogs = tpGetTprogs();
    tprogs.exists = 1;
    tprogs.wizardStage = 5;
    tprogs.materials = {1, 2, 3};
    whenReady([] { return shownDialog() != nullptr; }, [] { buttonNamed(shownDialog(), "OK")->click(); },
              "the FEMWATER run options did not come up");
    ASSERT_TRUE(fwNewSimulation());
    ASSERT_TRUE(spNewSimulation());
    ASSERT_TRUE(mfNewSimulation());
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  }
  // An active coverage of one point in a MODAEM conceptual model, once.
  void addMenuFitModaemCoverage() {
    static const std::string kModaem = "MODAEM";
    if (const coveragerec* active = feGetActiveCoverage(); active && active->GetName() == "aem") return;
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = kModaem;
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    coverage->SetName("aem");
    fpointrec* point = nullptr;
    const Point3d at{20.0, 20.0, 0.0};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    feSetActiveCoverage(coverage, true);
  }
  // A second 2D scatter set beside the small project's, once.
  void addMenuFitSecondScatterSet() {
    if (scGet2DScatterList().head && scGet2DScatterList().head->next) return;
    std::ofstream(dir.folder() + "levels.xy") << "SCAT2D\nXYD 2 levels 1 level\n20 0 1\n30 0 2\n";
    std::vector<std::string> files = {dir.folder() + "levels.xy"};
    ASSERT_TRUE(daOpenFiles(files));
  }
  void expectRowsWhole(const std::vector<menudialogrow>& rows) {
    for (const menudialogrow& row : rows) {
      SCOPED_TRACE(row.name);
      expectDialogOpensWholeTwice(
          row.name,
          [&] {
            tnSetCurrentModule(row.module);
            if (row.prepare) row.prepare();
            if (row.open)
              row.open();
            else
              runInModule(row.module, row.id);
          },
          row.buttons, row.modal);
    }
  }
  // The small project's objects with ADH and WASH123D simulations on the 3D mesh (ADH takes no mesh
  // that FEMWATER uses); WASH123D carries transient 3D transport, so that its chemicals and times open.
  void openMeshModelProject() {
    bool written = false;
    std::vector<std::string> files = writeSmallObjectFiles(dir.folder(), written);
    ASSERT_TRUE(written);
    ASSERT_TRUE(daOpenFiles(files));
    ASSERT_TRUE(adNewSimulation());
    ASSERT_TRUE(wsNewSimulation(""));
    wsSimulation->model3DTransport = true;
    wsSimulation->transient = true;
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  }
  // A 3D grid with a MODFLOW simulation on HUF whose packages are on (a well, a stream reach in one
  // segment, recharge, ET, a lake), a section through the grid and two boreholes; MT3DMS with one species and its source/sink
  // mixing and a recharge concentration; UTCHEM whose water is a biological and oil a chemical species, in one metabolic
  // combination.
  void openGridModelProject() {
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 10.0}));
    ASSERT_TRUE(mfNewSimulation());
    const BcCellSeries wellFlow = {{-10.0}};
    ASSERT_TRUE(mfModelData()->AddBcCells(3, {1}, {}, {"w1"}, {}, {}, &wellFlow));
    const int periods = mfModelData()->GetNumStressPeriods();
    const std::vector<BcCellSeries> reach(7, BcCellSeries(1, std::vector<double>(periods, 1.0)));
    ASSERT_TRUE(mfModelData()->AddStreamCells({2}, {}, {}, {}, {}, {1}, reach));
    ASSERT_TRUE(mfModelData()->SetStreamSegments({1}, {std::vector<double>(periods, 10.0)}, {{}}, {0}));
    mfPackages().basic->iunit[mfIunitSlots().wel1] = 13;
    mfPackages().basic->iunit[mfIunitSlots().str1] = 14;
    mfPackages().basic->iunit[mfIunitSlots().rch1] = 15;
    mfPackages().basic->iunit[mfIunitSlots().evt1] = 16;
    mfPackages().basic->iunit[mfIunitSlots().lak3] = 17;
    ASSERT_TRUE(mfInitializeRecharge() && mfInitializeET());
    mfLakeRecord() = std::make_unique<mflakrec>(periods);
    xsNewXSection(1, XSECT_GRID);
    switchSimulationToHuf();
    addMenuFitBorehole("west", 0.0, 0.0);
    addMenuFitBorehole("east", 30.0, 0.0);
    mtNewSimulation();
    mtSpecies() = {{"a", 1}};
    mtSimulation().packages[mtpkg::ssm] = true;
    // The species' recharge concentration, which the areal sources edit.
    mfModelData()->Period(0)->rechargeConcentration.resize(1);
    ASSERT_TRUE(chNewSimulation(true));
    chsimrec& utchem = *chGetSimulation();
    utchem.standard[CH_WATER].bio.ITYPE = 2;
    utchem.standard[CH_OIL].bio.ITYPE = 1;
    utchem.biology.combinations.resize(1);
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  }
  FakeProgramFolder dir;
};

TEST_F(MenuDialogFitProgramTest, ObjectModuleDialogsFitTheScreenWhole) {
  start({"zelt"});
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800)) << "the test's screen";
  ASSERT_NO_FATAL_FAILURE(openObjectProject());
  const std::vector<menudialogrow> rows = {
      // With a TIN in the project the new sections ask whether to snap to it; left as made, they
      // stay for the rows after.
      {"Auto-Create Blank Cross Sections", MODULE_BOREHOLE, 38512, {"OK", "Cancel"}, deleteMenuFitBoreholeSections},
      {"Cross Section Editor", MODULE_BOREHOLE, 37297, {"OK", "Cancel"}, selectFirstBoreholeSection},
      {"Contacts -> 2D Scatter Points", MODULE_BOREHOLE, 37294, {"OK", "Cancel"}, selectFirstContact},
      {"Sample Data -> 3D Scatter Points", MODULE_BOREHOLE, 37302, {"OK", "Cancel"}},
      {"Auto-Fill Blank Cross Sections", MODULE_BOREHOLE, 38514, {"OK", "Cancel"}},
      {"Horizons -> Solids", MODULE_BOREHOLE, 37291, {"Cancel"}},
      {"Watertable -> 2D Scatter Points", MODULE_BOREHOLE, 38418, {"OK", "Cancel"}},
      {"Borehole Data Calculator", MODULE_BOREHOLE, 37287, {"Done"}, addMenuFitSampleDataSet},
      {"2D Grid Data Calculator", MODULE_2DGRID, 37135, {"Done"}, addMenuFit2DGridDataSet},
      {"T-PROGS New Simulation", MODULE_BOREHOLE, 37670, {"Cancel"}},
      {"T-PROGS Options", MODULE_BOREHOLE, 37672, {"OK", "Cancel"}},
      {"Vertical Markov Chains", MODULE_BOREHOLE, 37676, {"OK", "Cancel"}},
      {"Strike Markov Chains", MODULE_BOREHOLE, 37674, {"OK", "Cancel"}},
      {"Dip Markov Chains", MODULE_BOREHOLE, 37675, {"OK", "Cancel"}},
      {"Run TSIM", MODULE_BOREHOLE, 37673, {"OK", "Cancel"}},
      {"Solid Cross Section Options", MODULE_SOLID, 37827, {"OK", "Cancel"}},
      {"Set Operations", MODULE_SOLID, 37631, {"OK", "Cancel"}, seSelectAllSolids},
      {"Prism", MODULE_SOLID, 37630, {"OK", "Cancel"}, {}, true, openMenuFitPrismDialog},
      {"Solids -> MODFLOW", MODULE_SOLID, 37629, {"OK", "Cancel"}},
      {"Solids -> Layered Mesh", MODULE_SOLID, 37627, {"OK", "Cancel"}},
      {"SEEP2D Node BC", MODULE_2DMESH, 37619, {"OK", "Cancel"}, selectFirst2DMeshNode},
      {"SEEP2D Flux BC", MODULE_2DMESH, 37616, {"OK", "Cancel"}, addMenuFitNodeString},
      {"2D Grid Create Grid", MODULE_2DGRID, 37147, {"OK", "Cancel"}},
      {"Gaussian Simulation Options", MODULE_2DSCAT, 37902, {"OK", "Cancel"}},
      {"3D Mesh Cross Section Options", MODULE_3DMESH, 37218, {"OK", "Cancel"}},
      {"FEMWATER Assign Node/Face BC", MODULE_3DMESH, 37409, {"OK", "Cancel"}, selectFirst3DBoundaryNode},
      {"FEMWATER Point Source/Sink BC", MODULE_3DMESH, 37426, {"OK", "Cancel"}, selectFirst3DMeshNode},
      {"3D Grid Create Grid", MODULE_3DGRID, 37208, {"OK", "Cancel"}},
      {"FEMWATER Particles at Wells", MODULE_3DMESH, 37750, {"OK", "Cancel"}, addMenuFitFemwaterWell},
      {"Duplicate TIN", MODULE_TIN, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TITIN", "", "Duplicate...")},
      {"Transform TINs", MODULE_TIN, 0, {"Cancel"}, {}, true, fromNodeMenu("TITIN", "", "Transform...")},
      {"TIN Properties", MODULE_TIN, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TITIN", "", "Properties...")},
      {"TIN -> Extruded Solid", MODULE_TIN, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TITIN", "", "Convert To > Extruded Solid...")},
      {"Data Set Properties", MODULE_TIN, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TIFUNC", "", "Properties...")},
      {"Data Set Values", MODULE_TIN, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TIFUNC", "", "View Values...")},
      {"Horizons Editor", MODULE_BOREHOLE, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TIBRHOLEFOLDER", "", "Horizons Editor...")},
      {"Transform Boreholes", MODULE_BOREHOLE, 0, {"Cancel"}, {}, true, fromNodeMenu("TIBRHOLE", "", "Transform...")},
      {"Transform Solids", MODULE_SOLID, 0, {"Cancel"}, {}, true, fromNodeMenu("TISOLID", "", "Transform...")},
      {"Solid Properties", MODULE_SOLID, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TISOLID", "", "Properties...")},
      {"Transform 2D Scatter Set", MODULE_2DSCAT, 0, {"Cancel"}, {}, true,
       fromNodeMenu("TISCAT2D", "", "Transform...")},
      {"Transform 3D Scatter Set", MODULE_3DSCAT, 0, {"Cancel"}, {}, true,
       fromNodeMenu("TISCAT3D", "", "Transform...")},
      {"Transform two 2D Scatter Sets", MODULE_2DSCAT, 0, {"Cancel"}, [this] { addMenuFitSecondScatterSet(); }, true,
       fromSelectionMenu(TI_SCAT2D, 38531)},
      // The roots of the meshes and grids stand for their one object; the other roots show their
      // module's summary.
      {"Transform 2D Mesh", MODULE_2DMESH, 0, {"Cancel"}, {}, true, fromNodeMenu("TIMESH2D", "", "Transform...")},
      {"Transform 3D Mesh", MODULE_3DMESH, 0, {"Cancel"}, {}, true, fromNodeMenu("TIMESH3D", "", "Transform...")},
      {"Transform 2D Grid", MODULE_2DGRID, 0, {"Cancel"}, {}, true, fromNodeMenu("TIGRID2D", "", "Transform...")},
      {"Transform 3D Grid", MODULE_3DGRID, 0, {"Cancel"}, {}, true, fromNodeMenu("TIGRID3D", "", "Transform...")},
      {"2D Mesh Properties", MODULE_2DMESH, 0, {"Done"}, {}, true,
       fromNodeMenu("TIMESH2D", "", "Properties...")},
      {"3D Mesh Properties", MODULE_3DMESH, 0, {"Done"}, {}, true,
       fromNodeMenu("TIMESH3D", "", "Properties...")},
      {"2D Grid Properties", MODULE_2DGRID, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TIGRID2D", "", "Properties...")},
      {"3D Grid Properties", MODULE_3DGRID, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TIGRID3D", "", "Properties...")},
      {"Borehole Data Properties", MODULE_BOREHOLE, 0, {"Done"}, {}, true,
       fromNodeMenu("Root", "Borehole Data", "Properties...")},
      {"Interpolate to MODFLOW Layers", MODULE_2DSCAT, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TISCAT2D", "", "Interpolate To > MODF&LOW Layers")},
      {"MODFLOW Top Elevation", MODULE_3DGRID, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TIARRAY", "Top", "Properties...")},
      {"Build Horizon Coverages", MODULE_MAP, 0, {"Cancel"}, addMenuFitHorizonsModel, true,
       fromNodeMenu("TICONMOD", "", "Build Horizon Coverages...")},
      // With no simulation of its kind, the new simulation's first dialog comes. UTCHEM and WASH123D
      // keep the simulation made when their options are cancelled: it goes before each opening.
      {"MT3D New Simulation", MODULE_3DGRID, 37566, {"OK", "Cancel"}},
      {"UTCHEM New Simulation", MODULE_3DGRID, 37695, {"OK", "Cancel"}, [] { chDeleteSimulation(); }},
      {"WASH123D New Simulation", MODULE_3DMESH, 37781, {"OK", "Cancel"}, [] { wsDeleteSimulation(); }},
      // The conversions ask for the new object's name or properties, the interpolations for the
      // dataset's; cancelled, they make nothing.
      {"Sample Data -> Stratigraphy", MODULE_BOREHOLE, 38667, {"OK", "Cancel"}},
      {"2D Mesh -> 2D Scatter Points", MODULE_2DMESH, 37894, {"OK", "Cancel"}},
      {"2D Mesh -> TIN", MODULE_2DMESH, 38499, {"OK", "Cancel"}},
      {"2D Grid -> 2D Scatter Points", MODULE_2DGRID, 37145, {"OK", "Cancel"}},
      {"2D Grid -> TIN", MODULE_2DGRID, 37151, {"OK", "Cancel"}},
      {"2D Scatter Points -> TIN", MODULE_2DSCAT, 37186, {"OK", "Cancel"}},
      {"2D Interpolate -> Active TIN", MODULE_2DSCAT, 37177, {"OK", "Cancel"}},
      {"2D Interpolate -> 2D Mesh", MODULE_2DSCAT, 37173, {"OK", "Cancel"}},
      {"2D Interpolate -> 2D Grid", MODULE_2DSCAT, 37172, {"OK", "Cancel"}},
      {"2D Interpolate -> 3D Mesh", MODULE_2DSCAT, 37175, {"OK", "Cancel"}},
      {"2D Interpolate -> 3D Grid", MODULE_2DSCAT, 37174, {"OK", "Cancel"}},
      {"3D Mesh -> 3D Scatter Points", MODULE_3DMESH, 37463, {"OK", "Cancel"}},
      {"3D Grid -> 3D Scatter Points", MODULE_3DGRID, 37206, {"OK", "Cancel"}},
      {"MODFLOW Layers -> 2D Scatter Points", MODULE_3DGRID, 37212, {"OK", "Cancel"}},
      {"3D Interpolate -> Active TIN", MODULE_3DSCAT, 37235, {"OK", "Cancel"}},
      {"3D Interpolate -> 2D Mesh", MODULE_3DSCAT, 37232, {"OK", "Cancel"}},
      {"3D Interpolate -> 2D Grid", MODULE_3DSCAT, 37231, {"OK", "Cancel"}},
      {"3D Interpolate -> 3D Mesh", MODULE_3DSCAT, 37234, {"OK", "Cancel"}},
      {"3D Interpolate -> 3D Grid", MODULE_3DSCAT, 37233, {"OK", "Cancel"}},
      // Cancelled, the questions delete nothing.
      {"Split Quadrilaterals of the whole mesh", MODULE_2DMESH, 37890, {}},
      {"Refine the whole 2D mesh", MODULE_2DMESH, 37892, {}},
      {"2D Grid -> 2D Mesh over the mesh there is", MODULE_2DGRID, 37144, {}},
      {"Scatter Points -> 2D Mesh Nodes over the mesh there is", MODULE_2DSCAT, 37184, {}},
      {"3D Mesh -> 2D Mesh over the mesh there is", MODULE_3DMESH, 37462, {}},
      {"3D Grid -> 3D Mesh over the mesh there is", MODULE_3DGRID, 37205, {}},
      {"3D Grid -> 2D Grid over the grid there is", MODULE_3DGRID, 37204, {}},
      {"Scatter Points -> 3D Mesh Nodes over the mesh there is", MODULE_3DSCAT, 37246, {}},
      {"SEEP2D Read Solution", MODULE_2DMESH, 37621, {"Open", "Cancel"}},
      {"FEMWATER Read Solution", MODULE_3DMESH, 37429, {"Open", "Cancel"}},
      {"SEEP2D Delete Simulation", MODULE_2DMESH, 37614, {}},
      {"FEMWATER Delete Simulation", MODULE_3DMESH, 37416, {}},
      // Over a simulation there is, New Simulation first asks whether to delete it.
      {"FEMWATER New Simulation", MODULE_3DMESH, 37422, {}},
      {"MODFLOW New Simulation", MODULE_3DGRID, 37485, {"OK", "Cancel"}},
      // A run takes the project as saved, after which the questions above no longer come.
      {"Run SEEP2D", MODULE_2DMESH, 37622, {}, runBy(MODEL_SEEP2D)},
      {"Run FEMWATER", MODULE_3DMESH, 37431, {}, runBy(MODEL_FEMWATER)},
      // The field generator runs only with a nested structure to write.
      {"Run Gaussian Simulation", MODULE_2DSCAT, 37952, {"Abort"},
       [this] {
         gGaussOptions().kriging.structures.push_back(std::make_unique<EVariogramStructure>());
         runBy(MODEL_FIELDGEN)();
       }},
      // Map -> FEMWATER maps to SEEP2D or WASH123D while a simulation of theirs exists.
      {"Map -> FEMWATER", MODULE_MAP, 37400, {"OK", "Cancel"},
       [] {
         spDeleteSimulation();
         wsDeleteSimulation();
         addMenuFitArcCoverage(false);
       }},
      {"Horizons -> 3D Mesh", MODULE_BOREHOLE, 37863, {"Cancel"}, deleteMenuFit3DMesh},
  };
  expectRowsWhole(rows);
}

TEST_F(MenuDialogFitProgramTest, MeshModelDialogsFitTheScreenWhole) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(openMeshModelProject());
  const std::vector<menudialogrow> rows = {
      {"ADH Create Set", MODULE_3DMESH, 38696, {"OK", "Cancel"}, selectMenuFitAdhNode},
      {"ADH Node Properties", MODULE_3DMESH, 38699, {"OK", "Cancel"}, selectMenuFitAdhNode},
      {"ADH View Sets", MODULE_3DMESH, 38697, {"OK", "Cancel"}, addMenuFitAdhSet},
      {"ADH Boundary Conditions", MODULE_3DMESH, 38698, {"OK", "Cancel"}, addMenuFitAdhSet},
      {"WASH123D Chemicals", MODULE_3DMESH, 37788, {"OK", "Cancel"}},
      {"WASH123D Time Control", MODULE_3DMESH, 37793, {"OK", "Cancel"}},
      {"WASH123D Read Solution", MODULE_3DMESH, 37785, {"Open", "Cancel"}},
      // The linkages join a pump site at a 3D mesh node to the outside of the domain; the dialog is
      // a window beside the others, deleted as the GIS attribute table is.
      {"WASH123D Conveyance Pipe Linkages", MODULE_3DMESH, 38678, {"OK", "Cancel"},
       [] {
         wsConveyancePipes().AddSite("pump", WS_SITE_3D, {1});
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       },
       false},
      {"Run WASH123D", MODULE_3DMESH, 37784, {}, runBy(MODEL_WASH123D)},
  };
  expectRowsWhole(rows);
  tnSetCurrentTool(0);
}

TEST_F(MenuDialogFitProgramTest, GridModelDialogsFitTheScreenWhole) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(openGridModelProject());
  const std::vector<menudialogrow> rows = {
      {"3D Grid Cross Section Options", MODULE_3DGRID, 37194, {"OK", "Cancel"}},
      {"MODPATH IFACE", MODULE_3DGRID, 37481, {"OK", "Cancel"}, selectMenuFitGridCell},
      {"MODPATH ITOP", MODULE_3DGRID, 37482, {"OK", "Cancel"}},
      {"Lake Package", MODULE_3DGRID, 38193, {"OK", "Cancel"}},
      {"Stream Package", MODULE_3DGRID, 37645, {"OK", "Cancel"}},
      {"MT3D Areal Sources/Sinks", MODULE_3DGRID, 37553, {"OK", "Cancel"}, selectMenuFitGridCell},
      {"UTCHEM Biological Species Properties", MODULE_3DGRID, 37679, {"OK", "Cancel"}},
      {"UTCHEM Chemical Species Properties", MODULE_3DGRID, 37680, {"OK", "Cancel"}},
      {"UTCHEM Define Metabolic Combinations", MODULE_3DGRID, 37683, {"OK", "Cancel"}},
      {"UTCHEM Metabolic Combination Parameters", MODULE_3DGRID, 37688, {"OK", "Cancel"}},
      {"UTCHEM Products", MODULE_3DGRID, 37689, {"OK", "Cancel"}},
      {"UTCHEM Inhibitors", MODULE_3DGRID, 37685, {"OK", "Cancel"}},
      {"UTCHEM Limiting Nutrients", MODULE_3DGRID, 37687, {"OK", "Cancel"}},
      {"UTCHEM Competing Substrates", MODULE_3DGRID, 37681, {"OK", "Cancel"}},
      {"UTCHEM Aerobic Cometabolism", MODULE_3DGRID, 37678, {"OK", "Cancel"}},
      {"Horizons -> HUF", MODULE_BOREHOLE, 37290, {"Cancel"}},
      {"MODFLOW Read Solution", MODULE_3DGRID, 37492, {"Open", "Cancel"}},
      {"MT3DMS Read Solution", MODULE_3DGRID, 37569, {"Open", "Cancel"}},
      {"UTCHEM Read Solution", MODULE_3DGRID, 37708, {"Open", "Cancel"}},
      // Over a coverage the map commands first ask which coverages to map.
      {"Map -> MODFLOW", MODULE_MAP, 37401, {"OK", "Cancel"}, [] { addMenuFitArcCoverage(true); }},
      {"Map -> MT3D", MODULE_MAP, 37403, {"OK", "Cancel"}, [] { addMenuFitArcCoverage(true); }},
      {"Run MODFLOW", MODULE_3DGRID, 37493, {}, runBy(MODEL_MODFLOW)},
      {"Run MT3DMS", MODULE_3DGRID, 37571, {}, runBy(MODEL_MT3D)},
      {"Run UTCHEM", MODULE_3DGRID, 37710, {}, runBy(MODEL_UTCHEM)},
  };
  expectRowsWhole(rows);
  chDeleteSimulation();
  mtDeleteSimulation();
  mtSpecies().clear();
}

// ART3D takes a mesh-centred grid with an even number of rows, which MODFLOW does not take.
TEST_F(MenuDialogFitProgramTest, Art3dDialogsFitTheScreenWhole) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 10.0}));
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  const std::vector<menudialogrow> rows = {
      {"ART3D New Simulation", MODULE_3DGRID, 37265, {"OK", "Cancel"}},
      {"ART3D Define Species", MODULE_3DGRID, 37263, {"OK", "Cancel"}},
      {"ART3D General Options", MODULE_3DGRID, 37271, {"OK", "Cancel"}},
      {"ART3D Output Control", MODULE_3DGRID, 37266, {"OK", "Cancel"}},
      {"ART3D Yield Coefficients", MODULE_3DGRID, 37262, {"OK", "Cancel"}},
      {"ART3D Parameters", MODULE_3DGRID, 37267, {"OK", "Cancel"}},
      {"ART3D Read Solution", MODULE_3DGRID, 37269, {"Open", "Cancel"}},
      {"Run ART3D", MODULE_3DGRID, 37270, {}, runBy(MODEL_ART3D)},
  };
  expectRowsWhole(rows);
  artDeleteSimulation();
  ge3DGrid().gridType = kCellCentred;
}

// The program's file dialogs (Qt's own, the same on every desktop), from their commands over the small
// project's objects: their size and controls, not the folders they list.
TEST_F(MenuDialogFitProgramTest, FileDialogsFitTheScreenWhole) {
  start({"zelt"});
  bool written = false;
  std::vector<std::string> files = writeSmallObjectFiles(dir.folder(), written);
  ASSERT_TRUE(written);
  ASSERT_TRUE(daOpenFiles(files));
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  // Open... and Edit File... first ask to save a modified project.
  const auto unmodified = [] { setProjectModifiedFlags(PM_ALL, 0); };
  const std::vector<menudialogrow> rows = {
      {"Open", MODULE_TIN, 37447, {"Open", "Cancel"}, unmodified},
      {"Save As", MODULE_TIN, 37451, {"Save", "Cancel"}},
      {"Edit File", MODULE_TIN, 37439, {"Open", "Cancel"}, unmodified},
      {"Page Setup", MODULE_TIN, 37724, {"OK", "Cancel"}},
      // With the PDF stand-in as the chosen printer, on any machine, Print asks where the file goes.
      {"Print to a PDF File", MODULE_TIN, 37448, {"Save", "Cancel"},
       [] {
         drChoosePrinter(0, 0);
         drPrintLayout().printerName = "PDF File";
       }},
      {"Import Data Set into a TIN", MODULE_TIN, 0, {"Open", "Cancel"}, {}, true,
       fromNodeMenu("TITIN", "", "Import Data Set...")},
      {"Export a TIN", MODULE_TIN, 0, {"Save", "Cancel"}, {}, true, fromNodeMenu("TITIN", "", "Export...")},
      {"Export the 2D Mesh", MODULE_2DMESH, 0, {"Save", "Cancel"}, {}, true,
       fromNodeMenu("TIMESH2D", "", "Export...")},
      // The profile lines are those of a SEEP2D simulation.
      {"Export UTEXAS", MODULE_2DMESH, 0, {"Save", "Cancel"},
       [] { ASSERT_TRUE(spSimulationExists() || spNewSimulation()); }, true,
       fromNodeMenu("TIMESH2D", "", "Export UTEXAS...")},
      {"Export a 3D Scatter Set", MODULE_3DSCAT, 0, {"Save", "Cancel"}, {}, true,
       fromNodeMenu("TISCAT3D", "", "Export...")},
  };
  expectRowsWhole(rows);
  drResetPrintLayout();
}

// A dataset of one value per cell of the 3D grid, of the solution kind given by its code (0 for
// none), under the grid's root or in the solution's folder; made the grid's active dataset.
void addMenuFit3DGridDataSet(const char* name, int code, ETreeItem* solution = nullptr) {
  EDataSetNodePool nodes;
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.nc = ge3DGrid().NumCells();
  steps.values = {std::vector<float>(steps.nc, 5.0f)};
  steps.times = {0.0};
  steps.minima = steps.maxima = {5.0f};
  functionrec* made =
      fnNewFunctionToScalarList(&ge3DGrid().scalarData, kGridModule3D, steps,
                                solution ? solution : ptGetModuleRoot(MK_GRID3D), nodes.Make(false), nullptr);
  ASSERT_NE(made, nullptr);
  made->dataCode = code;
  ge3DGrid().scalarData.SetActive(made);
}

// The dialogs of a flow solution on a 3D grid: the cell-by-cell flows of a budget file, a head and a
// concentration dataset (with MODFLOW and MT3DMS simulations) and a third scalar dataset, the three
// of which make a vector dataset.
TEST_F(MenuDialogFitProgramTest, SolutionDialogsFitTheScreenWhole) {
  start({"zelt"});
  constexpr int kColumns = 4, kRows = 3, kLayers = 2, kCells = kColumns * kRows * kLayers;
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({kColumns, kRows, kLayers, 40.0, 30.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  mtNewSimulation();
  const std::string base = dir.folder() + "run";
  CcfFileWriter flows(true, false);
  for (const char* face : {"FLOW RIGHT FACE ", "FLOW FRONT FACE ", "FLOW LOWER FACE "})
    flows.Full(1, 1, face, kColumns, kRows, kLayers, std::vector<float>(kCells, 1.0f));
  std::vector<float> wells(kCells, 0.0f);
  wells[5] = -100.0f;
  flows.Full(1, 1, "           WELLS", kColumns, kRows, kLayers, wells);
  flows.Save(base + ".ccf");
  ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, base + ".hed", 1);
  ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, base + ".ccf", solution));
  // Calculate Mass takes the active concentration and the heads of the MODFLOW solution.
  ETreeItemSolution* heads = fnNewSolution(nullptr, MK_GRID3D, base + "heads.hed", fnGetModelCode("MODFLOW"));
  ASSERT_NO_FATAL_FAILURE(addMenuFit3DGridDataSet("head", kSolutionHeads, heads));
  ASSERT_NO_FATAL_FAILURE(addMenuFit3DGridDataSet("porosity", 0));
  ASSERT_NO_FATAL_FAILURE(addMenuFit3DGridDataSet("conc", kSolutionTransport));
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  const std::vector<menudialogrow> rows = {
      {"Flow Budget", MODULE_3DGRID, 37196, {"OK"}},
      {"Calculate Mass", MODULE_3DGRID, 37899, {"Done"}},
      {"Create a Vector Dataset", MODULE_3DGRID, 0, {"OK", "Cancel"}, {}, true,
       fromSelectionMenu(TI_FUNC, 38685, {"elevation", "porosity", "conc"})},
  };
  expectRowsWhole(rows);
  mfDeleteAllCCFFunctions();
  mtDeleteSimulation();
}

// A point shapefile of one well, with its index and a table of one text field, written byte by byte.
void writeMenuFitShapefile(const std::string& folder) {
  ShapeBytes().header(1).record(1, 20).le(1).d(5.0).d(5.0).write(folder + "wells.shp");
  ShapeBytes().header(1).be(50).be(10).write(folder + "wells.shx");
  std::string table = {0x03, 126, 1, 1, 1, 0, 0, 0, 65, 0, 11, 0};
  table.resize(32, '\0');
  std::string field = "NAME";
  field.resize(11, '\0');
  field += 'C';
  field.resize(16, '\0');
  field += static_cast<char>(10);
  field.resize(32, '\0');
  table += field + '\r' + " north     " + '\x1a';
  writeBytes(folder + "wells.dbf", table);
}

// The GIS menu's dialogs, with its map started and a shapefile layer in it.
TEST_F(MenuDialogFitProgramTest, GisDialogsFitTheScreenWhole) {
  start({"zelt"});
  writeMenuFitShapefile(dir.folder());
  runInModule(MODULE_GIS, 40432);
  ASSERT_TRUE(processUntil([] { return aoStarted(false) && FrameAcceptsCommands(); }));
  ASSERT_EQ(aoAddShapefile(dir.folder(), "wells.shp"), S_OK);
  const std::vector<menudialogrow> rows = {
      {"GIS Display Options", MODULE_GIS, kDisplayOptions, {"OK", "Cancel"}},
      {"GIS Selection Options", MODULE_GIS, 40311, {"OK", "Cancel"}},
      {"GIS Delete Layers", MODULE_GIS, 40350, {"OK"}},
      {"GIS Map Properties", MODULE_GIS, 40377, {"OK", "Cancel"}},
      {"GIS Select By Attributes", MODULE_GIS, 40309, {"OK", "Cancel"}},
      {"GIS Select By Location", MODULE_GIS, 40307, {"Apply", "Close"}},
      {"GIS Selectable Layers", MODULE_GIS, 40349, {"OK"}},
      {"GIS Visible Layers", MODULE_GIS, 40348, {"OK"}},
      {"GIS Add Data", MODULE_GIS, 37864, {"Open", "Cancel"}},
      {"Map Display Options over GIS layers", MODULE_MAP, kDisplayOptions, {"OK", "Cancel"}},
      // The table is a window beside the map, which blocks nothing; closed, it goes once the program's
      // event loop deletes it, which the test's loop does not do by itself.
      {"GIS Attribute Table", MODULE_GIS, 0, {"OK"},
       [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }, false,
       fromNodeMenu("TISHAPEPOINT", "", "Attribute Table...")},
      {"GIS Layer Transparency", MODULE_GIS, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TISHAPEPOINT", "", "Set Layer Transparency...")},
      {"GIS Layer Properties", MODULE_GIS, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TISHAPEPOINT", "", "Properties...")},
      {"GIS Join Table To Layer", MODULE_GIS, 0, {"Open", "Cancel"}, {}, true,
       fromNodeMenu("TISHAPEPOINT", "", "Join Table To Layer...")},
      {"GIS Add Shapefile Data", MODULE_GIS, 0, {"Open", "Cancel"}, {}, true,
       fromNodeMenu("TIGIS", "", "Add Shapefile Data...")},
  };
  expectRowsWhole(rows);
}

// The map's dialogs of a coverage with an arc and a polygon: the arc's vertices and properties with
// the arcs selected, the conversions of the map, the coverage's own from its explorer menu.
TEST_F(MenuDialogFitProgramTest, CoverageAndFeatureDialogsFitTheScreenWhole) {
  start({"zelt"});
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  ASSERT_NE(coverage, nullptr);
  const Point3d ends[2] = {{5.0, 5.0, 0.0}, {35.0, 25.0, 0.0}};
  feCreateArcFromPoints(coverage, ends, 2);
  // A square polygon beside the arc, which the conversions of polygons take.
  ASSERT_NO_FATAL_FAILURE(addMenuFitSquarePolygon(coverage, 50.0, 0.0, 20.0));
  feSetActiveCoverage(coverage, true);
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  const auto selectArc = [] {
    tnSetCurrentTool(kToolSelectMapArcs);
    seSelectAllFeatureArcs();
  };
  const auto addGridFrame = [] {
    if (!gdGetGridFrame()) gdCreateGridFrame();
  };
  const auto fromCoverageMenu = [this, coverage](const char* text) {
    return [this, coverage, text] { chooseFromMenu(coverage->treeItem, text); };
  };
  const std::vector<menudialogrow> rows = {
      {"Redistribute Vertices", MODULE_MAP, 37406, {"OK", "Cancel"}, selectArc},
      {"Feature Properties", MODULE_MAP, kProperties, {"OK", "Cancel"}, selectArc},
      {"Coverage Setup", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true, fromCoverageMenu("Coverage Setup...")},
      {"Coverage Properties", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true, fromCoverageMenu("Properties...")},
      {"Coverage Attribute Table", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true, fromCoverageMenu("Attribute Table...")},
      {"Map Display Options of an arc", MODULE_MAP, kDisplayOptions, {"OK", "Cancel"}},
      {"Map -> TIN", MODULE_MAP, 37773, {"OK", "Cancel"}},
      // Map -> 2D Mesh marks every polygon for meshing, also when cancelled; unmarked again, the
      // second opening does not ask whether to mesh only the selected ones.
      {"Map -> 2D Mesh", MODULE_MAP, 37398, {"OK", "Cancel"},
       [coverage] {
         for (fpolyrec* polygon = coverage->polygons.head; polygon; polygon = polygon->next) polygon->selected = 0;
       }},
      {"Map -> 2D Scatter Points", MODULE_MAP, 37405, {"OK", "Cancel"}},
      {"Arcs -> Cross Sections", MODULE_MAP, 37388, {"OK", "Cancel"}, selectArc},
      {"Offset Arc", MODULE_MAP, 38428, {"OK", "Cancel"}, selectArc},
      {"Transform Coverage", MODULE_MAP, 0, {"Cancel"}, {}, true, fromCoverageMenu("Transform...")},
      {"Transform Grid Frame", MODULE_MAP, 0, {"Cancel"}, addGridFrame, true,
       fromNodeMenu("TIGRIDFRAME", "", "Transform...")},
      {"Grid Frame Properties", MODULE_MAP, 0, {"OK", "Cancel"}, addGridFrame, true,
       fromNodeMenu("TIGRIDFRAME", "", "Properties...")},
      {"New Coverage", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TIMAP", "", "New Coverage...")},
      // The model is made before its properties come, and stays for the row after.
      {"New Conceptual Model", MODULE_MAP, 38508, {"OK", "Cancel"}},
      {"Conceptual Model Properties", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TICONMOD", "", "Properties...")},
      // MODAEM solves the active coverage of a MODAEM model in its run window.
      {"MODAEM Solve", MODULE_MAP, 37769, {},
       [this] {
         addMenuFitModaemCoverage();
         runBy(MODEL_MODAEM)();
       }},
  };
  expectRowsWhole(rows);
  tnSetCurrentTool(0);
}

// Find Duplicate Nodes takes meshes of nodes without elements; the 1D mesh module shows its own
// Display Options.
TEST_F(MenuDialogFitProgramTest, NodeMeshDialogsFitTheScreenWhole) {
  start({"zelt"});
  std::vector<std::string> files = {dir.folder() + "nodes.2dm", dir.folder() + "nodes.3dm"};
  std::ofstream(files[0]) << "MESH2D\nND 1 0 0 0\nND 2 10 0 0\nND 3 10 0 0\n";
  std::ofstream(files[1]) << "MESH3D\nND 1 0 0 0\nND 2 10 0 0\nND 3 10 0 0\n";
  ASSERT_TRUE(daOpenFiles(files));
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  const std::vector<menudialogrow> rows = {
      {"2D Mesh Find Duplicate Nodes", MODULE_2DMESH, 37883, {"OK", "Cancel"}},
      {"3D Mesh Find Duplicate Nodes", MODULE_3DMESH, 37465, {"OK", "Cancel"}},
      {"1D Mesh Display Options", MODULE_1DMESH, kDisplayOptions, {"OK", "Cancel"}},
  };
  expectRowsWhole(rows);
}

// The dialogs of an image laid over the map, a drawing made of the map and a display theme, each
// from its node's explorer menu.
TEST_F(MenuDialogFitProgramTest, ImageDrawingAndThemeDialogsFitTheScreenWhole) {
  start({"zelt"});
  const QString picture = QString::fromStdString(dir.folder()) + "grey.png";
  QImage grey(40, 20, QImage::Format_RGB32);
  grey.fill(Qt::gray);
  ASSERT_TRUE(grey.save(picture));
  imSetPyramidOptions(false, false, nullptr);
  imageregrec placed;
  placed.points[0] = {0, 20, 0.0, 0.0}, placed.points[1] = {40, 0, 40.0, 20.0}, placed.pointMode = 1;
  ASSERT_NE(daiOpenImage(IMAGE_VISIBLE, picture.toStdString(), &placed), nullptr);
  // The drawing is the map's arc made CAD by Convert to CAD.
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  const Point3d ends[2] = {{5.0, 5.0, 0.0}, {35.0, 25.0, 0.0}};
  feCreateArcFromPoints(coverage, ends, 2);
  feSetActiveCoverage(coverage, true);
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_MAP, 37343));
  ASSERT_TRUE(processUntil([this] { return explorerNode("TICADFOLDER") && FrameAcceptsCommands(); }));
  // A new theme is named in its properties first; taken as proposed.
  whenReady([] { return shownDialog() != nullptr; }, [] { buttonNamed(shownDialog(), "OK")->click(); },
            "the new theme's properties did not come up");
  ASSERT_NE(dpNewDisplayTheme(), nullptr);
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  const std::vector<menudialogrow> rows = {
      {"Image Transparency", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TIIMAGEFOLDER", "", "Transparency...")},
      {"Register Image", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TIIMAGE", "", "Register Image...")},
      {"Transform Image", MODULE_MAP, 0, {"Cancel"}, {}, true, fromNodeMenu("TIIMAGE", "", "Transform...")},
      {"Export World File", MODULE_MAP, 0, {"Save", "Cancel"}, {}, true,
       fromNodeMenu("TIIMAGE", "", "Export World File...")},
      {"CAD -> Feature Objects", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TICADFOLDER", "", "CAD To > Feature Objects...")},
      {"CAD -> TIN", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true, fromNodeMenu("TICADFOLDER", "", "CAD To > TIN...")},
      {"New Display Theme", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("Root", "Display Themes", "New Display Theme")},
      {"Display Theme Properties", MODULE_MAP, 0, {"OK", "Cancel"}, {}, true,
       fromNodeMenu("TI_DISPLAY_THEME", "", "Properties...")},
  };
  expectRowsWhole(rows);
}

}  // namespace
