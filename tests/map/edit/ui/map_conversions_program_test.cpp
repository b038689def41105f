// Lines of other modules become map arcs in the running program: Vertex Strings -> Arcs turns the
// selected strings of a TIN's vertices into arcs of a "default coverage", and TIN Contours -> Arcs adds
// the coverage "Contours" whose arcs lie at their contour values. Properties... under the map's
// select tools opens the feature properties of the active coverage while a feature is selected; with
// nothing selected, and under "Select Vertices", the map has nothing to offer. Map -> 2D Mesh meshes two polygons into the drawn 2D mesh, Map -> TIN then adds a
// TIN and leaves that mesh, TIN Boundary -> Polygon outlines that TIN in a coverage, and Map -> 2D
// Scatter Points makes a set of the coverage's nodes.
#include <unistd.h>

#include <QImage>
#include <QMessageBox>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "app/frame/RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "app/tin/TinCommands.h"
#include "core/shell/CurrentModule.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/VertexStrings.h"
#include "edit/tools/EditCommands.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/VertexList.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/meshgen/MeshingCases.h"
#include "map/meshgen/MeshingPolygons.h"
#include "support/ModalDialogs.h"

namespace {

constexpr int kVertexStringsToArcs = 37937, kTinContoursToArcs = 37938, kProperties = 37349;
constexpr int kMapTo2DMesh = 37398, kMapToTin = 37773, kMapTo2DScatterPoints = 37405, kTinBoundaryToPolygon = 37936;
constexpr int kLayerContoursToArcs = 37777;
constexpr int kSelectPolygons = 35335, kSelectVertices = 35329, kFileNew = 37445;

class MapConversionsProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    // The TIN goes here, on the UI thread, before the program empties the project on its own thread.
    tnDeleteAllTins();
    scDeleteAllScatterSets(scGet2DScatterList());
    me2DMesh().Reset();
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  // z = x over 0..100 on an 11 x 11 lattice, not yet triangulated.
  void writePlane() {
    std::ofstream out(file);
    out << "TIN\nBEGT\nTNAM \"plane\"\nMAT 1\nVERT 121\n";
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 10; ++i) out << 10 * i << ' ' << 10 * j << ' ' << 10 * i << " 0\n";
    out << "ENDT\n";
  }
  // The next message box's text, answered with OK.
  void expectMessage(QString* text) {
    whenModal([text](QWidget* box) {
      *text = static_cast<QMessageBox*>(box)->text();
      static_cast<QMessageBox*>(box)->accept();
    });
  }
  bool enabled(int id) {
    app->frame()->actions().updateCommands();
    return command(id)->isEnabled();
  }
  std::string file = (std::filesystem::temp_directory_path() /
                      ("zelt-map-conversions-" + std::to_string(::getpid()) + ".tin"))
                         .string();
};

TEST_F(MapConversionsProgramTest, VertexStringsAndTinContoursBecomeArcs) {
  writePlane();
  start({"zelt", "-f", file});
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 1; }));
  tinrec* tin = tnGetFirstTin();
  triggerWhenAccepted(CMD_TRIANGULATE_TIN);
  ASSERT_TRUE(processUntil([tin] { return tin->triangles.count > 0; }));

  // The bottom row's first, middle and last vertices as one string.
  VertexString string;
  for (vertexrec* v = tin->vertices.head; v; v = v->next)
    if (v->y == 0 && (v->x == 0 || v->x == 50 || v->x == 100)) string.push_back(v);
  ASSERT_EQ(string.size(), 3u);
  seAddSelectedVertexString(string);
  triggerWhenAccepted(kVertexStringsToArcs);
  ASSERT_TRUE(processUntil([] { return feGetActiveCoverage() && feGetActiveCoverage()->arcs.count == 1; }));
  EXPECT_EQ(feGetActiveCoverage()->GetName(), "default coverage");
  EXPECT_EQ(feGetArcMpoints(feGetActiveCoverage()->arcs.head).size(), 3u);
  EXPECT_TRUE(seSelectedVertexStrings().empty());

  tnGetDisplayOptions().contours.SetOn(1);
  ASSERT_TRUE(processUntil([tin] { return !(tin->rebuildFlags & TIN_REBUILD_CONTOUR_LINES) && tin->contours; }));
  QString message;
  expectMessage(&message);
  triggerWhenAccepted(kTinContoursToArcs);
  ASSERT_TRUE(processUntil([&] { return !message.isEmpty(); }));
  EXPECT_EQ(message, "Contour conversion to arcs complete.");
  const coveragerec* contours = feGetActiveCoverage();
  ASSERT_NE(contours, nullptr);
  EXPECT_EQ(contours->GetName(), "Contours");
  ASSERT_GT(contours->arcs.count, 0);
  // z = x on the plane: every line is straight up the TIN at x = its value.
  for (const farcrec* arc = contours->arcs.head; arc; arc = arc->next)
    for (const Point3d& p : feGetArcMpoints(arc)) EXPECT_NEAR(p.x, p.z, 1e-6);
}

// A grid of several layers converts a layer's contours only in ortho mode, so the command is open there
// as outside it, where the conversion says why it cannot.
TEST_F(MapConversionsProgramTest, LayerContoursToArcsIsOpenWhereverTheGridsContoursShow) {
  start({"zelt"});
  gridcreaterec box;
  box.numCellsX = box.numCellsY = box.numCellsZ = 2;
  box.lengthX = box.lengthY = box.lengthZ = 20.0;
  ASSERT_TRUE(fdiBuild3DGrid(box, 1, nullptr, nullptr, nullptr, false));
  struct Case {
    bool contours;
    int ortho;
    bool enabled;
  };
  for (const Case& c : {Case{false, 0, false}, Case{true, 0, true}, Case{true, 1, true}, Case{false, 1, false}}) {
    gd3DGridDisp.gridContours.SetOn(c.contours);
    orSetOrthoMode(c.ortho);
    EXPECT_EQ(enabled(kLayerContoursToArcs), c.enabled) << "contours " << c.contours << ", ortho " << c.ortho;
  }
  gd3DGridDisp.gridContours.SetOn(0);
  orSetOrthoMode(0);
}

TEST_F(MapConversionsProgramTest, PropertiesOpensTheFeaturePropertiesOfASelectionUnderTheMapSelectTools) {
  start({"zelt"});
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  feSetActiveCoverage(coverage, false);
  CoverageBuilder b;
  coveragerec* own = std::exchange(b.coverage, coverage);
  const fpointrec* point = b.Point('p', 10, 10);
  b.coverage = own;
  tnSetCurrentModule(MODULE_MAP);
  // Points\Nodes, Arcs, Create Point, Arc Groups, Polygons, Objects.
  const int featureTools[] = {35328, 35330, 35331, 35334, 35335, 37981};
  struct Case {
    int tool;
    bool selected;
    bool offered;
  };
  std::vector<Case> cases{{kSelectVertices, true, false}};
  for (int tool : featureTools) {
    cases.push_back({tool, false, false});
    cases.push_back({tool, true, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << ", point selected " << c.selected);
    // A change of tool may clear the selection: the point is selected under the tool.
    tnSetCurrentTool(c.tool);
    if (seIsFeatureSelected(seFeatureKind::Point, point->info->id) != c.selected)
      seToggleFeaturePoint(seFeatureKind::Point, point->info->id);
    EXPECT_EQ(enabled(kProperties), c.offered);
  }
  // With nothing selected the command, reached some other way, opens nothing and says nothing.
  tnSetCurrentTool(kSelectPolygons);
  seClearSelectedFeatures(true);
  EXPECT_FALSE(gnEditSelectionAttributes(false));

  seToggleFeaturePoint(seFeatureKind::Point, point->info->id);
  ASSERT_TRUE(processUntil([&] { return enabled(kProperties); }));
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    static_cast<QDialog*>(dialog)->reject();
  });
  triggerWhenAccepted(kProperties);
  ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Properties");
  seClearSelectedFeatures(true);
}

TEST_F(MapConversionsProgramTest, MapTo2DMeshDrawsTheMeshMapToTinLeavesItAndPointsBecomeAScatterSet) {
  startAndShowGraphics();
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
  feSetActiveCoverage(coverage, false);
  CoverageBuilder b;
  coveragerec* own = std::exchange(b.coverage, coverage);
  ASSERT_GT(buildCase(b, meshingCases().back(), MESH_PAVE, 1, 1.0), 0.0);
  b.coverage = own;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->selected = 0;
  FrameAllData(0, 0);

  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kMapTo2DMesh);
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count > 0; }));
  EXPECT_EQ(title, "Map -> 2D Mesh");
  EXPECT_TRUE(processUntil([this] { return displayListShown("2dMesh_Cells"); }));
  const int elements = me2DMesh().elements.count;

  // The new TIN's properties sheet comes up once; its OK keeps the TIN.
  whenModal([](QWidget* sheet) { QMetaObject::invokeMethod(sheet, "accept", Qt::QueuedConnection); });
  runInModule(MODULE_MAP, kMapToTin);
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 1 && !QApplication::activeModalWidget(); }));
  EXPECT_GT(tnGetFirstTin()->triangles.count, 0);
  EXPECT_EQ(me2DMesh().elements.count, elements);

  // The TIN's outline comes back as a coverage of one polygon.
  const int coverages = feCoverageList.count;
  runInModule(MODULE_TIN, kTinBoundaryToPolygon);
  ASSERT_TRUE(processUntil([coverages] { return feCoverageList.count == coverages + 1; }));
  EXPECT_EQ(feGetActiveCoverage()->GetName(), tnGetFirstTin()->GetName() + " TIN Boundary");
  feSetActiveCoverage(coverage, false);

  // The set's name is asked for; OK keeps the coverage's.
  whenModal([](QWidget* prompt) { QMetaObject::invokeMethod(prompt, "accept", Qt::QueuedConnection); });
  runInModule(MODULE_MAP, kMapTo2DScatterPoints);
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().head && !QApplication::activeModalWidget(); }));
  const scatterrec* set = scGet2DScatterList().head;
  ASSERT_NE(set->points.scalars.head(), nullptr);
  EXPECT_EQ(set->points.scalars.head()->GetName(), "elevation");
}

// The picture's pixels inside the world box that differ from the colour most of the box has: how much
// of the mesh is drawn there.
int inkIn(const QImage& picture, double x0, double y0, double x1, double y1) {
  double ax = 0, ay = 0, bx = 0, by = 0;
  maWorldToScreen({x0, y0, 0}, &ax, &ay);
  maWorldToScreen({x1, y1, 0}, &bx, &by);
  const QPoint a(int(std::lround(ax)), int(std::lround(ay))), b(int(std::lround(bx)), int(std::lround(by)));
  const QRect box = QRect(a, b).normalized().intersected(picture.rect());
  std::map<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFFu];
  int most = 0, total = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count), total += count;
  return total - most;
}

// The dumbbell's two lobes, alike but for the side the neck is on, are meshed alike: the one does not
// come out as a few large elements while the other is paved.
TEST_F(MapConversionsProgramTest, MapTo2DMeshOfADumbbellDrawsBothLobesAlike) {
  startAndShowGraphics();
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
  feSetActiveCoverage(coverage, false);
  CoverageBuilder b;
  coveragerec* own = std::exchange(b.coverage, coverage);
  ASSERT_GT(buildCase(b, dumbbellCase().shape, MESH_PAVE, 1, 1.0), 0.0);
  b.coverage = own;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->selected = 0;
  FrameAllData(0, 0);
  whenModal([](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); });
  runInModule(MODULE_MAP, kMapTo2DMesh);
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count > 0; }));
  ASSERT_TRUE(processUntil([this] { return displayListShown("2dMesh_Cells"); }));
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  QImage picture, last;
  int same = 0;
  ASSERT_TRUE(processUntil([&] {
    picture = graphics.grabPicture();
    same = picture == last ? same + 1 : 0;
    last = picture;
    return same >= 3;
  }));
  const int left = inkIn(picture, 1, 1, 9, 9), right = inkIn(picture, 13, 1, 21, 9);
  ASSERT_GT(left, 0);
  ASSERT_GT(right, 0);
  EXPECT_LT(std::abs(left - right), 0.25 * std::max(left, right)) << left << " against " << right;
}

// File > New empties the project: the meshing state lets go of the polygon it was set up on, which
// goes with the coverages.
TEST_F(MapConversionsProgramTest, FileNewForgetsThePolygonBeingMeshed) {
  startAndShowGraphics();
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
  feSetActiveCoverage(coverage, false);
  CoverageBuilder b;
  coveragerec* own = std::exchange(b.coverage, coverage);
  ASSERT_GT(buildCase(b, meshingCases()[0], MESH_PAVE, 1, 1.0), 0.0);
  b.coverage = own;
  ASSERT_TRUE(myiSetUpMeshingPolygons(coverage->polygons.head->next, 9, coverage));
  ASSERT_NE(myiState().polygon, nullptr);
  setProjectModifiedFlags(PM_ALL, 0);
  triggerWhenAccepted(kFileNew);
  ASSERT_TRUE(processUntil([] { return feCoverageList.head == nullptr && FrameAcceptsCommands(); }));
  EXPECT_EQ(myiState().polygon, nullptr);
  EXPECT_TRUE(myiState().boundary.empty());
}

}  // namespace
