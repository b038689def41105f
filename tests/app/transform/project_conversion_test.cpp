// The conversion of the whole project and of the kinds it adds to the single-object converters: the
// command's refusals, grids keeping their shape through translations and rotations, new elevation
// datasets on a vertical change, cross sections, well screens, shapefile extents, and the run's
// progress texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/transform/AllCoordConversion.h"
#include "app/transform/ObjectCoordConversion.h"
#include "base/Messages.h"
#include "base/units/Units.h"
#include "core/view/ViewRecord.h"
#include "core/geometry/TriList.h"
#include "core/view/DataExtents.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/LayerItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "display/CadData.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/ProgressCounter.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/xsect/records/XSection.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/LocalTransform.h"
#include "gis/export/ShapefileWriter.h"
#include "gis/shapefile/Shapefile.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/particles/Particles.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingUserInterface.h"
#include "support/DataSetValues.h"
#include "support/SmallTins.h"
#include "support/SquareMesh.h"

namespace {

// Source and target systems that differ only in vertUnits give a pure change of vertical units.
// Passing the same system for both leaves the local transform as the only thing that moves the
// data, so the expected numbers can be worked out by hand.
ECoordinateSystem localSystem(int vertUnits = CS_METERS) {
  ECoordinateSystem system;
  system.horizDatum = CS_LOCAL;
  system.horizUnits = CS_METERS;
  system.vertUnits = vertUnits;
  return system;
}

// The offsets go both into the csLocalTransform fields and into csApplyLocalOp. Tests that rotate
// or scale make the same pair of steps by hand, filling the fields their operation needs.
void translate(double dx, double dy, double dz = 0.0) {
  csLocalTransform.tx = dx, csLocalTransform.ty = dy, csLocalTransform.tz = dz;
  csApplyLocalOp(CS_TRANSLATE, 0, dx, dy, dz, 0, 0);
}

// The objects under test live in global modules rather than in the fixture, so isolation between
// tests rests on reset(). Only the recording user interface and the wizard counter are created
// anew with each test.
class ProjectConversionTest : public ::testing::Test {
 protected:
  // Clearing comes first, so that whatever earlier tests in the process left behind is gone before
  // the attribute layer is installed.
  void SetUp() override {
    reset();
    fcInstallAttributeLayer();
  }
  // The wizard installed by wizardAnswers() holds a pointer to this fixture, so it has to be taken
  // out before the fixture is destroyed. The attribute hooks set up in SetUp() are removed as
  // well.
  void TearDown() override {
    reset();
    feSetAttributeHooks(nullptr);
    gnSetCoordConversionWizard(nullptr);
  }
  // Static and free of fixture state, so table-driven tests can also call it between cases. It
  // leaves ui.messages and wizardRuns alone, and it puts units, grid display options and the local
  // transform back, so a case must set those after the call and not before.
  static void reset() {
    tnResetTinModule();
    bhDeleteAllBoreholes();
    scResetScatterModule();
    feDeleteAllCoverages(&feCoverageList);
    fcDeleteAllCoverageAtts();
    daDelete2DMeshData();
    daDelete3DMeshData();
    daDelete3DGridData(0);
    daDelete2DGridData();
    fdiResetGridModelHooks();
    gd3DGridDisp.SetDefaults();
    xsResetXSectionModule();
    mwFreeAllDrawingObjects();
    dxSetCADData(nullptr);
    gnResetUnits();
    csResetCoordState();
    ptResetTree();
  }
  // Makes a grid of 3 by 2 cells over 30 by 20, turned by the given angle in degrees. The ASSERT
  // leaves only this helper when the build fails; the calling test is marked failed but carries
  // on.
  static void build2DGrid(double rotation) {
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = 3, p.numCellsY = 2;
    p.lengthX = 30.0, p.lengthY = 20.0;
    p.rotation = rotation;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // Installs a wizard that answers with the two systems and counts its runs.
  void wizardAnswers(const ECoordinateSystem& from, const ECoordinateSystem& to) {
    // The two systems are captured by value, so the caller may pass temporaries. The four numbers
    // handed to the wizard are ignored.
    gnSetCoordConversionWizard([this, from, to](double, double, double, double, ECoordinateSystem& f,
                                                ECoordinateSystem& t) {
      // The count tells a command that stopped early from one that got as far as asking for the
      // systems.
      ++wizardRuns;
      f = from, t = to;
      return true;
    });
  }
  RecordingUserInterface ui;
  int wizardRuns = 0;
};

// Each case runs the whole command on a fresh project and checks three things: whether the wizard
// was reached, whether the CAD data survived, and whether the TIN moved. A refusal must leave the
// TIN exactly where it was.
TEST_F(ProjectConversionTest, TheCommandRefusesWhatItCannotConvert) {
  struct Case {
    const char* what;
    int lengthUnits;  // index: 0 ft, 1 in, 3 cm
    bool tin, cad;
    int answer;  // to the CAD question; 0 none asked
    const char* message;
    bool wizardRuns, cadKept;
  };
  // The two unit cases have a TIN, so their refusal cannot come from an empty project. The two CAD
  // cases differ only in the answer: IDNO stops before the wizard and keeps the CAD data, IDYES
  // drops the data and converts.
  const Case cases[] = {
      {"inches", 1, true, false, 0, "You must change your units to feet or meters to convert coordinates.", false, false},
      {"centimetres", 3, true, false, 0, "You must change your units to feet or meters to convert coordinates.", false,
       false},
      {"empty project", 0, false, false, 0, "There is nothing to convert.", false, false},
      {"CAD kept", 0, true, true, IDNO, nullptr, false, true},
      {"CAD let go", 0, true, true, IDYES, nullptr, true, false},
  };
  // The program's TIN module measures its TINs; here the test does.
  maRegisterExtentsProvider("TINs", 1, [](maExtentsScan& scan) {
    for (tinrec* tin : tnGetTins())
      for (vertexrec* v = tin->vertices.head; v; v = v->next) scan.add({v->x, v->y, v->z});
  });
  for (const Case& c : cases) {
    reset();
    // Messages from the previous case would otherwise satisfy the front() and back() checks below.
    ui.messages.clear();
    wizardRuns = 0;
    // Has to follow reset(), which puts the units back.
    gnSetLengthUnits(c.lengthUnits);
    tinrec* tin = c.tin ? makeSmallTin("t", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}}) : nullptr;
    if (c.cad) dxSetCADData(std::make_unique<ECADData>());
    // The answer is queued before the command starts because the question comes up in the middle
    // of the run. Cases with 0 queue nothing.
    if (c.answer) ui.queueAnswer(c.answer);
    // reset() also clears the coordinate state, so the shift is set again for each case.
    translate(5, 0);
    wizardAnswers(localSystem(), localSystem());

    gnConvertAllCoordinates();
    EXPECT_EQ(wizardRuns > 0, c.wizardRuns) << c.what;
    EXPECT_EQ(dxHaveCADData(), c.cadKept) << c.what;
    if (c.message) {
      ASSERT_FALSE(ui.messages.empty()) << c.what;
      EXPECT_EQ(ui.messages.back().text, c.message) << c.what;
    }
    // The CAD question is compared with the first message, while refusals are compared with the
    // last one.
    if (c.cad) {
      ASSERT_FALSE(ui.messages.empty()) << c.what;
      EXPECT_EQ(ui.messages.front().text,
                "CAD data exists in project.  KVX does not support coordinate conversions on CAD data.  If you "
                "continue, all DXF data will be removed from the project but remain on disk.  Continue?");
    }
    // The first vertex starts at x = 0, so a conversion shifted by 5 gives 5.0 and a refused or
    // declined one leaves 0.0.
    if (tin) { EXPECT_EQ(tin->vertices.head->x, c.wizardRuns ? 5.0 : 0.0) << c.what; }
  }
  // The provider was registered by this test and reset() does not remove it, so it is taken out
  // here before other tests run.
  maUnregisterExtentsProvider("TINs");
}

// A grid is stored as an origin, a rotation and edge positions in its own frame. A rigid move may
// change the first two but not the edges. Turning 150 degrees by 30 gives 180; moving by (100, 50)
// takes the origin from (0, 0) to (100, 50) and leaves 150.
TEST_F(ProjectConversionTest, A2DGridKeepsItsShapeAndFollowsTheTurn) {
  struct Case {
    const char* what;
    int op;
    double angle, dx, dy;
    double rotation, originX, originY;
  };
  const Case cases[] = {
      {"translation", CS_TRANSLATE, 0, 100, 50, 150, 100, 50},
      {"rotation about the origin", CS_ROTATE_ABOUT_ORIGIN, 30, 0, 0, 180, 0, 0},
  };
  for (const Case& c : cases) {
    reset();
    build2DGrid(150);
    // These are copies, taken before the conversion, because the grid they come from is changed in
    // place.
    const std::vector<double> edgesX = ge2DGrid().edgesX, edgesY = ge2DGrid().edgesY;
    csLocalTransform.tx = c.dx, csLocalTransform.ty = c.dy, csLocalTransform.angle = c.angle;
    csApplyLocalOp(c.op, c.angle, c.dx, c.dy, 0, 0, 0);

    ASSERT_TRUE(gnConvert2DGridCoordinates(localSystem(), localSystem())) << c.what;
    const gridrec& g = ge2DGrid();
    EXPECT_NEAR(g.rotation, c.rotation, 1e-9) << c.what;
    EXPECT_NEAR(g.originX, c.originX, 1e-9) << c.what;
    EXPECT_NEAR(g.originY, c.originY, 1e-9) << c.what;
    for (size_t i = 0; i < edgesX.size(); ++i) EXPECT_NEAR(g.edgesX[i], edgesX[i], 1e-9) << c.what;
    for (size_t i = 0; i < edgesY.size(); ++i) EXPECT_NEAR(g.edgesY[i], edgesY[i], 1e-9) << c.what;
    // The stored matrix is derived from the rotation and has to be rebuilt with it: after the turn
    // to 180 degrees its first entry is -1, after the plain move it stays at the cosine of 150.
    EXPECT_NEAR(g.rotMatrix[0][0], std::cos(c.rotation * M_PI / 180), 1e-9) << "the matrices follow";
  }
}

// The grid frame turns with the same rule; an extent of zero stays zero rather than dividing by it.
TEST_F(ProjectConversionTest, TheGridFrameFollowsTheTurnAndKeepsAFlatExtent) {
  struct Case {
    int op;
    double angle, dx;
    double frameAngle, originX;
  };
  for (const Case& c : {Case{CS_TRANSLATE, 0, 100, 150, 105}, Case{CS_ROTATE_ABOUT_ORIGIN, 30, 0, 180, 0}}) {
    gridframerec frame;
    frame.Init();
    // The translated frame starts at x = 5, so a shift of 100 gives 105. The rotated one starts at
    // x = 0 and y = 0, the point it is turned about, so its origin stays put and only the angle
    // changes.
    frame.origin = {c.op == CS_TRANSLATE ? 5.0 : 0.0, 0, 2};
    // The z extent of 0 is the edge case: a scale factor formed as new extent over old would
    // divide by zero here.
    frame.dimensions = {30, 20, 0};
    frame.angle = 150;
    csLocalTransform.tx = c.dx, csLocalTransform.angle = c.angle;
    csApplyLocalOp(c.op, c.angle, c.dx, 0, 0, 0, 0);

    ASSERT_TRUE(frame.ConvertCoordinates(localSystem(), localSystem()));
    EXPECT_NEAR(frame.angle, c.frameAngle, 1e-9);
    EXPECT_NEAR(frame.origin.x, c.originX, 1e-9);
    EXPECT_NEAR(frame.dimensions.x, 30, 1e-9);
    EXPECT_NEAR(frame.dimensions.y, 20, 1e-9);
    EXPECT_EQ(frame.dimensions.z, 0.0);
    // This loop does not call reset(), so the transform is cleared by hand before the next case
    // sets its own.
    csResetCoordState();
  }
}

// With true layers shown, each cell has its own top and bottom in its MODFLOW record. A shift of 7
// has to move both by the same amount, so the thickness of a cell is the same before and after.
TEST_F(ProjectConversionTest, A3DGridWithItsOwnLayersKeepsEachCellsThickness) {
  gridcreaterec p;
  p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 2;
  p.lengthX = 20, p.lengthY = 20, p.lengthZ = 20;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  // The hooks stand in for a loaded MODFLOW model: the first answers true and the second does
  // nothing. They are set after the grid is built, and reset() removes them.
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  gd3DGridDisp.trueLayerDisplay = true;
  for (gridcellrec* c : ge3DGrid().cells) {
    mfNewCellRecord(c);
    // Cells with k = 1 run from 40 + i to 50 + i and are 10 thick; the others run from 25 + i to
    // 40 + i and are 15 thick. The layers meet at 40 + i, and the term in i makes heights differ
    // along the grid, so one height applied to a whole layer would fail the checks.
    mfCellRecord(c)->top = c->k() == 1 ? 50.0 + c->i() : 40.0 + c->i();
    mfCellRecord(c)->bottom = c->k() == 1 ? 40.0 + c->i() : 25.0 + c->i();
  }
  translate(100, 50, 7);
  ASSERT_TRUE(isInitIsoSurface());
  // Only the first surface gets a value. The second is left as initialised, to show that the
  // conversion does not mark it for rebuilding.
  isIsoState.surfaces[0]->value = 30;

  ASSERT_TRUE(gnConvert3DGridCoordinates(localSystem(), localSystem()));
  EXPECT_EQ(isIsoState.surfaces[0]->rebuild, 1) << "a surface with a value is computed again";
  EXPECT_EQ(isIsoState.surfaces[1]->rebuild, 0);
  // reset() does not free the iso surfaces, so this is done as soon as their flags have been
  // checked.
  isFreeIsoSurfaces();
  for (gridcellrec* c : ge3DGrid().cells) {
    const mfcellrec& m = *mfCellRecord(c);
    EXPECT_NEAR(m.top - m.bottom, c->k() == 1 ? 10.0 : 15.0, 1e-9) << c->i() << c->j() << c->k();
    // For k = 1 and i = 1 the bottom was 41 and has to be 48. Together with the thickness check
    // this fixes the top as well.
    EXPECT_NEAR(m.bottom, (c->k() == 1 ? 40.0 : 25.0) + c->i() + 7.0, 1e-9);
  }
  EXPECT_NEAR(ge3DGrid().originX, 100.0, 1e-9);
  EXPECT_NEAR(ge3DGrid().lengthX, 20.0, 1e-9);
  // An empty list at this point means the one message expected further down can only come from the
  // second conversion.
  EXPECT_TRUE(ui.messages.empty());

  // Pathlines traced through the old cells no longer fit the grid.
  mpModflowParticles().AddParticle(EParticle(), 0);
  EParticle& traced = mpModflowParticles().GetSet(0).particles.back();
  // Two points give the particle a traced path, which is what the conversion has to report as
  // invalid.
  traced.AddPathPoint(0, 0, 0, 0);
  traced.AddPathPoint(1, 0, 0, 5);
  gnConvert3DGridCoordinates(localSystem(), localSystem());
  // The particle store is not part of reset(). It is cleared before the ASSERT, so it is emptied
  // even when that check fails.
  mpModflowParticles().Clear();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The MODPATH solution is not valid for the converted grid.");
}

// The MODFLOW layer elevations are model data, written to the model's files: they follow a vertical
// shift whether the grid is shown with its true layers or with flat ones.
TEST_F(ProjectConversionTest, TheModflowLayerElevationsMoveWhicheverWayTheLayersAreShown) {
  // The same grid is converted under both display settings and has to give the same elevations: 50
  // and 40 become 57 and 47 in layer 1, 40 and 25 become 47 and 32 in layer 2.
  for (const bool trueLayers : {true, false}) {
    SCOPED_TRACE(trueLayers ? "true layers shown" : "flat layers shown");
    reset();
    gridcreaterec p;
    p.numCellsX = 2, p.numCellsY = 1, p.numCellsZ = 2;
    p.lengthX = 20, p.lengthY = 10, p.lengthZ = 20;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
    // Set after reset(), which restores the default display options and would overwrite it.
    gd3DGridDisp.trueLayerDisplay = trueLayers;
    for (gridcellrec* c : ge3DGrid().cells) {
      mfNewCellRecord(c);
      mfCellRecord(c)->top = c->k() == 1 ? 50.0 : 40.0;
      mfCellRecord(c)->bottom = c->k() == 1 ? 40.0 : 25.0;
    }
    translate(0, 0, 7);

    ASSERT_TRUE(gnConvert3DGridCoordinates(localSystem(), localSystem()));
    for (gridcellrec* c : ge3DGrid().cells) {
      const mfcellrec& m = *mfCellRecord(c);
      EXPECT_NEAR(m.top, c->k() == 1 ? 57.0 : 47.0, 1e-9) << c->i() << c->j() << c->k();
      EXPECT_NEAR(m.bottom, c->k() == 1 ? 47.0 : 32.0, 1e-9) << c->i() << c->j() << c->k();
    }
  }
}

// In ortho mode a row is seen straight on; when the conversion turns the grid, the view turns with it.
TEST_F(ProjectConversionTest, AnOrthoViewOfARowTurnsWithTheGrid) {
  gridcreaterec p;
  p.numCellsX = 3, p.numCellsY = 2, p.numCellsZ = 1;
  p.lengthX = 30, p.lengthY = 20, p.lengthZ = 10;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  orSetViewDirection(kOrthoRow);
  orSetOrthoMode(1);
  // Brings the view in line with the row before the turn, so the angle read next is the one that
  // belongs to the unturned grid.
  orAlignViewToSlice();
  const double before = maGetObliqueTheta();
  csLocalTransform.angle = 30;
  csApplyLocalOp(CS_ROTATE_ABOUT_ORIGIN, 30, 0, 0, 0, 0, 0);

  ASSERT_TRUE(gnConvert3DGridCoordinates(localSystem(), localSystem()));
  double alpha = 0.0, theta = 0.0;
  // The expected angles are asked for after the conversion, so they describe the row of the turned
  // grid.
  oriGetDirectionViewAngles(kOrthoRow, &alpha, &theta);
  // Ortho mode is not covered by reset(), so it is switched off here, ahead of the checks.
  orSetOrthoMode(0);
  // Guards the comparison below: if the grid had not turned, the view would match the row's angles
  // without having been updated.
  EXPECT_NE(theta, before);
  EXPECT_NEAR(maGetObliqueTheta(), theta, 1e-9);
  EXPECT_NEAR(maGetObliqueAlpha(), alpha, 1e-9);
}

// A vertical change of units gives TINs and 2D meshes a second elevation dataset, which becomes
// the active one, while the old values stay available under the old name. A 3D scatter set holds
// its heights only in its points, so its dataset count must not change.
TEST_F(ProjectConversionTest, FeetToMetresAddsANewActiveElevationDataset) {
  tinrec* tin = makeSmallTin("t", {{0, 0, 10}, {10, 0, 20}, {0, 10, 30}}, {{1, 2, 3}});
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  // The name is fixed by the test so that the name of the new dataset, the old one with a number
  // added, can be checked exactly.
  tin->vertices.scalars.GetActive(false)->SetName("elevation");
  makeSquare2DMesh(0, 10);
  // The heights have to be in place before the elevation dataset is built from them on the next
  // line.
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) n->z = 10;
  noBuildNodeElevationFunction(&me2DMesh());
  const std::string meshName = me2DMesh().nodes.scalarDataSets.GetActive(false)->GetName();
  scatterrec* scatter3D = scNewScatteredDataSet(scGetScatterList(SCATTER_KIND_3D), SCATTER_KIND_3D);
  vertexrec* v = nullptr;
  vrAddVertex(scatter3D->points, v, true);
  v->z = 10;
  const int scatterDatasets = scatter3D->points.scalars.count();

  const ECoordinateSystem feet = localSystem(CS_US_SURVEY_FEET), metres = localSystem(CS_METERS);
  ASSERT_TRUE(gnConvertTinCoordinates(*tin, feet, metres, false));
  ASSERT_TRUE(gnConvert2DMeshCoordinates(feet, metres, false));
  ASSERT_TRUE(gnConvert3DScatterCoordinates(*scatter3D, feet, metres, false));

  functionrec* active = tin->vertices.scalars.GetActive(false);
  EXPECT_EQ(active->GetName(), "elevation (2)");
  EXPECT_EQ(tin->vertices.scalars.count(), 2) << "the old dataset stays";
  // A US survey foot is 1200/3937 m, so a height of 10 feet becomes about 3.048006 m.
  EXPECT_NEAR(tin->vertices.head->z, 10 * 1200.0 / 3937.0, 1e-6);
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.GetActive(false)->GetName(), meshName + " (2)");
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.count(), 2);
  EXPECT_NEAR(me2DMesh().nodes.first->z, 10 * 1200.0 / 3937.0, 1e-6);
  EXPECT_EQ(scatter3D->points.scalars.count(), scatterDatasets) << "a 3D set has no elevation dataset";
}

TEST_F(ProjectConversionTest, FeetToMetresGivesThe2DGridANewActiveElevationDataset) {
  build2DGrid(0);
  gridrec& grid = ge2DGrid();
  // The grid's elevation and its origin height are set to the same 10 feet, and the dataset is
  // then built through the adapter.
  grid.elevation = grid.originZ = 10;
  Grid2DElevationAdapter elevation;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&elevation));
  grid.scalarData.GetActive(true)->SetName("elevation");
  const int datasets = grid.scalarData.count();

  ASSERT_TRUE(gnConvert2DGridCoordinates(localSystem(CS_US_SURVEY_FEET), localSystem(CS_METERS)));
  const functionrec* active = grid.scalarData.GetActive(false);
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetName(), "elevation (2)");
  EXPECT_EQ(grid.scalarData.count(), datasets + 1) << "the old dataset stays";
  // Both the new dataset and the node heights have to hold the converted 3.048006; a dataset
  // copied from the old one unchanged would still have a maximum of 10.
  EXPECT_NEAR(active->GetTimestepMax(0), 10 * 1200.0 / 3937.0, 1e-5);
  EXPECT_NEAR(grid.nodes.front()->z(), 10 * 1200.0 / 3937.0, 1e-6);
}

TEST_F(ProjectConversionTest, GridSectionsGoAndTheOthersMove) {
  // Builds a section with one layer holding the single point (1, 2, 3). With one point, the
  // extents after a conversion must equal that point, which makes stale extents easy to spot.
  auto section = [](int kind) {
    xsectrec* s = xsNewXSection(0, kind);
    s->layers = xsNewXLayer(nullptr);
    s->layers->sectionList = soInitTriList();
    s->layers->sectionList->points = {{1, 2, 3}};
    s->layers->sectionList->numPoints = 1;
    return s;
  };
  // The grid section is created alongside the mesh section, so the test shows that deleting one
  // from the list leaves the other in place and still converted.
  section(XSECT_GRID);
  xsectrec* throughMesh = section(XSECT_MESH);
  translate(10, 0);

  EXPECT_TRUE(gnConvertXSectionCoordinates(localSystem(), localSystem()));
  ASSERT_EQ(xsGetXSectionCount(), 1);
  EXPECT_EQ(xsGetFirstXSection(), throughMesh);
  // The point started at x = 1 and the shift is 10.
  EXPECT_EQ(throughMesh->layers->sectionList->points[0].x, 11.0);
  EXPECT_EQ(throughMesh->layers->sectionList->max.x, 11.0) << "the extents are recomputed";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The Xsection is not valid for the converted grid and has been deleted.");
}

// Whether a vertical shift moves the screen elevations depends on the model and, for MODFLOW, on
// the "Use screen" flag. Starting from 20 and 10 with a rise of 5, MODFLOW with the flag off keeps
// 20 and 10; the flag on, or one of the other two models, gives 25 and 15.
TEST_F(ProjectConversionTest, AWellsScreenFollowsWhereItsModelPlacesIt) {
  struct Case {
    const char* model;
    int useScreen;
    double top, bottom;  // after a rise of 5
  };
  const Case cases[] = {{"MODFLOW", 0, 20, 10}, {"MODFLOW", 1, 25, 15}, {"FEMWATER", 0, 25, 15},
                        {"WASH123D", 0, 25, 15}};
  for (const Case& c : cases) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = c.model;
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    // The coverage may already have an attribute set from its creation; a second one is made only
    // when it is missing. The same care is taken below with the columns.
    if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.RebuildTables();
    EAttTable& table = *atts.GetTable(FK_POINT);
    for (auto [name, type] : {std::pair{"Type", ATT_STRING}, {"Use screen", ATT_INT}, {"Top scr.", ATT_DOUBLE},
                              {"Bot. scr.", ATT_DOUBLE}})
      if (!atts.HasColumn(FK_POINT, name)) table.AddColumn(EAttColumn({name, type, ATT_EDIT_NONE, 0}));
    fpointrec* well = nullptr;
    const Point3d at{1, 1, 0};
    feNewFeaturePoint(coverage, &well, 'p', &at);
    // Attribute values are looked up by the feature's id, so it is kept for writing them before
    // the conversion and reading them after.
    const int id = well->info->id;
    ASSERT_TRUE(atts.SetStringValue(FK_POINT, id, "Type", "well")) << c.model;
    atts.SetIntValue(FK_POINT, id, "Use screen", c.useScreen);
    atts.SetDoubleValue(FK_POINT, id, "Top scr.", 20);
    atts.SetDoubleValue(FK_POINT, id, "Bot. scr.", 10);
    translate(0, 0, 5);

    EXPECT_TRUE(gnConvertCoverageCoordinates(*coverage, localSystem(), localSystem(), false)) << c.model;
    double top = 0, bottom = 0;
    atts.GetDoubleValue(FK_POINT, id, "Top scr.", top);
    atts.GetDoubleValue(FK_POINT, id, "Bot. scr.", bottom);
    EXPECT_EQ(top, c.top) << c.model << " use screen " << c.useScreen;
    EXPECT_EQ(bottom, c.bottom) << c.model;
    // The well point itself rises from 0 to 5 in every case, including the one whose screen stays
    // where it was.
    EXPECT_EQ(well->z, 5.0);
  }
  // A coverage stripped of its attributes makes the converter return false, so callers have to
  // expect that result.
  coveragerec* bare = nullptr;
  feNewFeatureCoverage(&bare, &feCoverageList, false, nullptr);
  fcDeleteCoverageAtts(bare);
  EXPECT_FALSE(gnConvertCoverageCoordinates(*bare, localSystem(), localSystem(), false)) << "no attribute set";
}

// Runs the conversion over several kinds of object and reads the status texts it leaves behind.
// The moved grid and drawing text show that the steps were carried out and not just announced.
TEST_F(ProjectConversionTest, TheRunReportsEachStepAndEndsWithTheDrawingObjects) {
  makeSmallTin("t", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}});
  build2DGrid(0);
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  text.anchor = {3, 4, 0};
  translate(100, 0);
  ShownCounter bar;
  utSetProgressWindow(&bar);

  ASSERT_TRUE(gnConvertAllObjects(localSystem(), localSystem()));
  // The counter is a local object, so the global pointer to it is cleared before it goes out of
  // scope.
  utSetProgressWindow(nullptr);
  EXPECT_EQ(text.anchor.x, 103.0);
  EXPECT_EQ(ge2DGrid().originX, 100.0);
  std::vector<std::string> texts;
  for (const auto& s : ui.statusTexts) texts.push_back(s.text);
  // Compares only the beginning of each status text, so a text may carry more after the expected
  // words. The order of the texts is not checked.
  auto seen = [&](const std::string& t) {
    for (const std::string& s : texts)
      if (s.rfind(t, 0) == 0) return true;
    return false;
  };
  for (const char* t : {"Performing coordinate conversions...", "TINs converted.", "2D grids converted.",
                        "Xsections converted.", "Drawing objects converted.  Coordinate conversion complete."})
    EXPECT_TRUE(seen(t)) << t;
}

// Labels placed by hand on a mesh stand at world points; after the run they would float where the
// mesh used to be.
TEST_F(ProjectConversionTest, TheMeshesLabelsPlacedByHandGoWithTheContours) {
  mdInstallMeshDisplay();
  makeSquare2DMesh(0, 10);
  // Each cache gets a label of its own, although only a 2D mesh exists. The run has to drop the 3D
  // label too.
  for (MeshContourCache* cache : {&md2DMeshContours(), &md3DMeshContours()})
    ASSERT_NE(cniNewLabel(1.0, {1, 1, 0}, {2, 1, 0}, cache->placed), nullptr);
  translate(100, 0);

  ASSERT_TRUE(gnConvertAllObjects(localSystem(), localSystem()));
  EXPECT_EQ(md2DMeshContours().placed, nullptr);
  EXPECT_EQ(md3DMeshContours().placed, nullptr);
}

// The width is worked out after the holes have moved. Two holes at (0, 0) and (30, 40) are 50
// apart; scaled by 10 that is 500, and 1.15 times 1% of it is 5.75. A single hole has no spread,
// so its depth from 10 to -10 counts: 1.15 times 5% of 20 is 1.15.
TEST_F(ProjectConversionTest, TheBoreholesTakeTheirWidthFromTheirConvertedSpread) {
  struct Case {
    const char* what;
    int holes;
    double scale, width;  // 1.15 times 1% of the contacts' plan diagonal, or 5% of one hole's depth
  };
  const Case cases[] = {
      {"two holes spread ten times wider", 2, 10.0, 1.15 * 0.01 * 500.0},
      {"one hole keeps the width of its depth", 1, 10.0, 1.15 * 0.05 * 20.0},
  };
  for (const Case& c : cases) {
    reset();
    for (int h = 0; h < c.holes; ++h) {
      boreholerec* b = nullptr;
      ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false));
      bhAddContact(b, 30.0 * h, 40.0 * h, 10, 1, 1, 0);
      bhAddContact(b, 30.0 * h, 40.0 * h, -10, 2, 2, 0);
      bhSetEndPoints(b);
    }
    // The starting width differs from both expected results, so a run that leaves it untouched
    // fails.
    bhGetDisplayOptions().width = 1.0;
    // Only the plan scales are set. The depth of a hole stays 20, which the second case relies on.
    csLocalTransform.sx = csLocalTransform.sy = c.scale;
    csApplyLocalOp(CS_SCALE, 0, 0, 0, 0, 0, 0);

    ASSERT_TRUE(gnConvertAllObjects(localSystem(), localSystem())) << c.what;
    EXPECT_NEAR(bhGetDisplayOptions().width, c.width, 1e-9) << c.what;
  }
}

TEST_F(ProjectConversionTest, AShapefileLayerTakesItsBoxFromTheConvertedPoints) {
  // The process id in the name keeps test runs going on at the same time from writing to each
  // other's files.
  const std::string base =
      (std::filesystem::temp_directory_path() / ("zelt-convert-layer-" + std::to_string(::getpid()))).string();
  {
    // The file pair lives only in this block, so the writer is finished with it before the layer
    // opens the same files.
    shapefilepair files;
    ASSERT_TRUE(giiOpenShapefilePair(base, files));
    // The box in the header matches the two points written next: x from -5 to -2 and y from -8 to
    // -3.
    ASSERT_TRUE(giiWriteShapefileHeaders(SHAPE_POINT, {-5, -8, -2, -3}, files));
    ASSERT_TRUE(giiWritePointShape(files, -5, -3));
    ASSERT_TRUE(giiWritePointShape(files, -2, -8));
    ASSERT_TRUE(giiFinishShapefile(files));
  }
  auto layer = std::make_unique<EShapefile>();
  ASSERT_TRUE(layer->Open(base + ".shp"));
  // The layer is about to be moved into the tree item. The reference stays valid because the item
  // then owns the same object and lives to the end of the test.
  EShapefile& shapefile = *layer;
  std::unique_ptr<ETreeItem> item = ptNewGenericPointItem(std::move(layer));
  translate(-10, 0);

  EXPECT_TRUE(gnConvertShapefileCoordinates(*item, localSystem(), localSystem()));
  Point3d min, max;
  shapefile.GetBounds(min, max);
  EXPECT_EQ(min.x, -15.0);
  EXPECT_EQ(min.y, -8.0);
  // The points at x = -5 and -2 move to -15 and -12. A maximum that started from 0 would stay at
  // 0, which is why the points are all negative.
  EXPECT_EQ(max.x, -12.0) << "a box of negative points has negative maxima";
  EXPECT_EQ(max.y, -3.0);
  for (const ArcShape* shape = shapefile.GetShapeList(); shape; shape = shape->next)
    EXPECT_LE(shape->Points()[0].x, -12.0) << "the shapes hold the converted points";
  for (const char* extension : {".shp", ".shx"}) std::filesystem::remove(base + extension);
}

}  // namespace

// A plan move leaves the heights as they are, so the datasets the user made on the 2D mesh keep
// every one of their steps, whichever of them was shown last.
TEST_F(ProjectConversionTest, APlanMoveKeepsEveryStepOfTheMeshsShownDataset) {
  // The mesh's root item has to exist first, since the dataset made below is placed under it and
  // the test needs it to have a tree item.
  ptGetOrCreateRootItem(ptGetRootIndex(MK_MESH2D));
  makeSquare2DMesh(0, 10);
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) n->z = 10;
  noBuildNodeElevationFunction(&me2DMesh());
  EDataSetNodePool pool;
  functionlisttype& scalars = me2DMesh().nodes.scalarDataSets;
  // Three time steps with one value for each of the four nodes, followed by the minimum and
  // maximum of each step and the times.
  functionrec* head = fnNewFunctionToScalarListFromVectors(
      &scalars, MK_MESH2D, "head", DATASET_NONE, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}, {1, 5, 9},
      {4, 8, 12}, {1.0, 2.0, 3.0}, {}, ptGetModuleRoot(MK_MESH2D), pool.Make(false));
  ASSERT_TRUE(head && head->GetTreeItem());
  scalars.SetActive(head);
  // The middle step is the one shown, while the checks below read steps 0 and 2. A run that kept
  // only the current step, or wrote it over the others, would fail.
  head->SetCurrentTimestep(1);
  fnRefreshActiveFunction(false, MK_MESH2D);

  translate(100, 0);
  ASSERT_TRUE(gnConvertAllObjects(localSystem(), localSystem()));

  // Shows that the mesh really moved, so the unchanged dataset is not just the result of a run
  // that did nothing.
  EXPECT_EQ(me2DMesh().nodes.first->x, 100.0);
  ASSERT_EQ(head->GetNumTimesteps(), 3);
  EXPECT_EQ(stepValues(head, 0), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(stepValues(head, 2), (std::vector<float>{9, 10, 11, 12}));
}

// A move that lifts the mesh writes the new heights into its elevation dataset, so the refresh that
// follows leaves the nodes where the move put them.
TEST_F(ProjectConversionTest, ALiftOfTheMeshGoesIntoItsElevationDataset) {
  ptGetOrCreateRootItem(ptGetRootIndex(MK_MESH2D));
  makeSquare2DMesh(0, 10);
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) n->z = 10;
  noBuildNodeElevationFunction(&me2DMesh());
  // The dataset is picked up before the run and read again after it, so the new heights must be
  // written into this same object. That differs from a change of vertical units, which adds a
  // second dataset.
  functionrec* elevations = me2DMesh().nodes.scalarDataSets.secondActive();
  ASSERT_NE(elevations, nullptr);

  translate(0, 0, 5);
  ASSERT_TRUE(gnConvertAllObjects(localSystem(), localSystem()));

  // The nodes and the dataset have to agree on 10 + 5 = 15; if the dataset still held 10,
  // refreshing from it would put the nodes back down.
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) EXPECT_EQ(n->z, 15.0);
  EXPECT_EQ(stepValues(elevations), (std::vector<float>{15, 15, 15, 15}));
}
