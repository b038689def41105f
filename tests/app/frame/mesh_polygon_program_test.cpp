// "2D Mesh Polygon Properties" in the running program. From the feature properties of a meshing
// coverage the "Mesh opts." button of a polygon opens it on that polygon: the canvas shows the
// polygon, "Patch" and Preview draw a structured mesh there, OK brings the type back into the table,
// and Map -> 2D Mesh then makes the same mesh in the graphics window. On the dialog itself: the
// several-polygons layout, no polygon, Patch refused for a polygon with a hole, the arc tool's beep, a
// tessellated preview that leaves the other polygons' types, the canvas tools, Cancel after distributing,
// dragging and a node option, the node options' colours, a node dropped on a free point, the coverage's
// selection cleared by OK and Cancel, OK demoting a neighbouring triangular patch, and the tools' cursors.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <utility>

#include "RunningProgramFixture.h"
#include "app/mesh/ui/CDlg2DMeshPoly.h"
#include "core/shell/CurrentModule.h"
#include "data/NodeList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ui/CDlgFPropMesh.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/PatchMeshing.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointLists.h"
#include "map/meshgen/MeshingCases.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogToolBar.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "wingui/windows/WindowCursors.h"
#include "wingui/windows/ui/LayerCursors.h"

namespace {

using T = CDlg2DMeshPolyBase;
// The first and last are menu command numbers, passed to command() and the trigger helpers. The
// middle one is a tool number, passed to tnSetCurrentTool().
constexpr int kMeshPolygonProgramProperties = 37349, kSelectPolygons = 35335, kMapTo2DMesh = 37398;

// Both helpers give null when the item is of another widget class, and their callers use the
// result unchecked. An id passed here must therefore name a combo box or a button of that dialog.
QComboBox* comboOf(QWidget* dialog, int id) { return qobject_cast<QComboBox*>(kitDialogItem(dialog, id)); }
QAbstractButton* buttonOf(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

// The user picks an entry of a combo box.
void choose(QWidget* dialog, int id, int index) {
  // In Qt, activated() is emitted for a choice made by the user, not for setCurrentIndex(). It is
  // emitted by hand here, since a handler connected to that signal would otherwise not run.
  QComboBox* combo = comboOf(dialog, id);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Pixels of the canvas's picture, inside its frame, that are not its background.
int drawnPixels(QWidget* dialog) {
  const QImage picture = kitDialogItem(dialog, T::kCanvas)->grab().toImage();
  const int inset = CANVAS_FRAME_WIDTH;
  // The first pixel inside the frame stands for the background. The count is right as long as the
  // drawing leaves that corner of the canvas empty.
  const QRgb background = picture.pixel(inset, inset);
  int drawn = 0;
  for (int y = inset; y < picture.height() - inset; ++y)
    for (int x = inset; x < picture.width() - inset; ++x) drawn += picture.pixel(x, y) != background ? 1 : 0;
  return drawn;
}

// Walks the linked element list and counts the elements with four nodes. Compared with the total
// count, it tells a fully structured patch from a mesh that also holds triangles.
int quadrilaterals(const meshrec& mesh) {
  int count = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) count += e->numNodes == 4 ? 1 : 0;
  return count;
}

class MeshPolygonProgramTest : public RunningProgramFixture {
 protected:
  // The active coverage is cleared before the coverage list is freed, so that it does not go on
  // pointing to a freed record. The attributes of the coverages are deleted last, after the base
  // class has torn down its part.
  void TearDown() override {
    me2DMesh().Reset();
    feSetActiveCoverage(nullptr, false);
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
    fcDeleteAllCoverageAtts();
  }
};

// The dialogs are modal, so the test runs as nested callbacks. Each one registers the callback for
// the next window before it causes that window to open, and the results travel in locals of the
// test body that are checked once both dialogs have closed.
TEST_F(MeshPolygonProgramTest, TheFeaturePropertiesOpenItAndItsPatchPreviewIsWhatMapTo2DMeshMakes) {
  startAndShowGraphics();
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "WASH123D";
  model->GetModel()->m_flow2d = 1;
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  CoverageBuilder b;
  // The builder adds its features to the coverage it points at. It is pointed at the program's new
  // coverage while the case is built and gets its own back afterwards.
  coveragerec* own = std::exchange(b.coverage, coverage);
  ASSERT_GT(buildCase(b, meshingCases().front(), MESH_PAVE, 1, 2.5), 0.0);  // the square, 4 segments a side
  b.coverage = own;
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  atts.m_coverageType = "2D";
  atts.SetArealTypes({"Meshing options"});
  atts.SyncWithCoverage(coverage);
  feSetActiveCoverage(coverage, false);
  // The square is the second record of the polygon list, so the head is passed over. Its mark is
  // cleared because the selection below is a toggle: starting from 1 it would deselect the
  // polygon.
  fpolyrec* square = coverage->polygons.head->next;
  square->selected = 0;

  // The polygon is selected under its tool: a change of tool may clear the selection.
  tnSetCurrentModule(MODULE_MAP);
  tnSetCurrentTool(kSelectPolygons);
  ASSERT_TRUE(seToggleFeaturePoly(square->id, false));
  // The enabled state of a command is refreshed by updateCommands(), so each pass of the wait
  // calls it before asking.
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kMeshPolygonProgramProperties)->isEnabled();
  }));
  // The callbacks write these by reference, which is valid because the body waits for done before
  // it leaves. The -1 is no mesh type, so a value that was not read back cannot pass for
  // MESH_PATCH.
  int outline = 0, withMesh = 0, previewed = 0, previewQuads = 0, typeInTable = -1;
  bool done = false;
  whenModal([&](QWidget* modal) {
    auto* table = dynamic_cast<CDlgFPropMesh*>(modal);
    // A failed ASSERT leaves just the callback, not the test. Then done stays false and the wait
    // in the test body reports the failure.
    ASSERT_NE(table, nullptr);
    // Setting the text of the combo box from code is not a user's choice, so the handler for a
    // change of feature type is called directly. The working table is fetched after that, when it
    // holds the polygons.
    if (table->FeatureTypeCombo()->currentText() != "Polygons") {
      table->FeatureTypeCombo()->setCurrentText("Polygons");
      table->OnFeatureTypeChange();
    }
    const EAttTable& polygons = *table->GetWorkingTable();
    const int options = polygons.GetColumnIndex("Mesh opts.");
    // This is a row of the table, while the grid counts two rows more: table row 0 is reported to
    // OnGridNotify as grid row 2.
    const int row = polygons.FindRowById(square->id);
    ASSERT_GE(options, 0);
    ASSERT_GE(row, 0);
    int before = -1;
    polygons.GetIntValueByName(row, "Mesh opts.", before);
    // This callback returns before the next one runs: what it holds goes by value.
    whenModal([&, table, row, before](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "2D Mesh Polygon Properties");
      EXPECT_TRUE(kitDialogItem(dialog, T::kCanvas)->isVisible());
      EXPECT_FALSE(kitDialogItem(dialog, T::kSeveralPolygons)->isVisible());
      // The condition also stores the count, so outline keeps the value of the last pass. It is
      // measured before the preview to give the later count something to exceed.
      processUntil([&] { return (outline = drawnPixels(dialog)) > 0; });
      choose(dialog, T::kMeshType, MESH_PATCH);
      EXPECT_EQ(comboOf(dialog, T::kMeshType)->currentIndex(), MESH_PATCH);
      buttonOf(dialog, T::kPreview)->click();
      // The mesh belongs to the dialog and is emptied when that closes, so its counts are copied
      // into locals before OK is clicked.
      const meshrec& preview = static_cast<CDlg2DMeshPolyBase*>(dialog)->PreviewMesh();
      previewed = preview.elements.count;
      previewQuads = quadrilaterals(preview);
      // The patch adds lines inside the outline, so more pixels differ from the background than
      // with the polygon alone.
      processUntil([&] { return (withMesh = drawnPixels(dialog)) > outline; });
      // The click is queued so that this callback returns before the dialog closes. The callback
      // that waits for the table is thereby registered in time.
      QMetaObject::invokeMethod(buttonOf(dialog, IDC_KIT_OK), "click", Qt::QueuedConnection);
      // The table takes the dialog's choice once the dialog has returned to it, which can be a moment
      // after the dialog has closed.
      whenReady([table, row, before] {
                  // Starting from the old value makes a failed read look like no change, so the
                  // wait goes on. It can end because the square was built with MESH_PAVE and the
                  // dialog sets MESH_PATCH.
                  int now = before;
                  table->GetWorkingTable()->GetIntValueByName(row, "Mesh opts.", now);
                  return QApplication::activeModalWidget() == table && now != before;
                },
                [&, table, row] {
                  table->GetWorkingTable()->GetIntValueByName(row, "Mesh opts.", typeInTable);
                  done = true;
                  static_cast<QDialog*>(table)->accept();
                },
                "the feature properties did not come back");
    });
    // The button of the row's "Mesh opts." cell.
    QMetaObject::invokeMethod(
        table, [table, row, options] { table->OnGridNotify(table->Grid(), GRID_CELL_CHANGED, row + 2, options); },
        Qt::QueuedConnection);
  });
  triggerWhenAccepted(kMeshPolygonProgramProperties);
  // The wait also asks that no modal window is left, since done is set just before the feature
  // properties are told to close.
  ASSERT_TRUE(processUntil([&] { return done && !QApplication::activeModalWidget(); }));
  EXPECT_GT(outline, 0) << "the polygon is drawn";
  EXPECT_EQ(previewed, 16);
  EXPECT_EQ(previewQuads, 16) << "a structured patch of 4 x 4 cells";
  EXPECT_GT(withMesh, outline) << "the preview mesh is drawn";
  EXPECT_EQ(typeInTable, MESH_PATCH);

  // OK marked the polygon, so the command asks whether to mesh the marked polygons only.
  QString question, setUp;
  // Two windows follow each other here: the question, then the meshing dialog. The callback for
  // the second is registered inside the first, before Yes is clicked.
  whenModal([&](QWidget* box) {
    question = qobject_cast<QMessageBox*>(box)->text();
    whenModal([&](QWidget* dialog) {
      setUp = dialog->windowTitle();
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    // The button is found by its label with the mnemonic "&" taken out, so "&Yes" and "Yes" both
    // match. The click is queued to let the callback end first.
    for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons())
      if (button->text().remove('&') == "Yes") QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kMapTo2DMesh);
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count > 0 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(question, "Mesh only selected polygons?");
  EXPECT_EQ(setUp, "Map -> 2D Mesh");
  // The preview and the command must agree in the number of elements and in the number of
  // quadrilaterals, 16 each for four segments a side.
  EXPECT_EQ(me2DMesh().elements.count, previewed);
  EXPECT_EQ(quadrilaterals(me2DMesh()), previewQuads);
  EXPECT_TRUE(processUntil([this] { return displayListShown("2dMesh_Cells"); }));
}

// The dialog on its own, over a square with four segments a side and a triangle on its right arc.
class MeshPolygonDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    feResetCoverageList(nullptr, false);
    feSetActiveCoverage(b.coverage, false);
    mlEnsureMaterial(1);
    a = b.Node(0, 0), c = b.Node(10, 0), d = b.Node(10, 10), e = b.Node(0, 10);
    // Three inner vertices between the two end nodes make five points and four segments. The arc
    // is kept in a member because the square and the triangle share it, which lets a test see what
    // a change to it does to the neighbour.
    right = b.Arc(c, d, {{10, 2.5}, {10, 5}, {10, 7.5}});
    square = b.Polygon(CoverageBuilder::Along({b.Arc(a, c, {{2.5, 0}, {5, 0}, {7.5, 0}}), right,
                                               b.Arc(d, e, {{7.5, 10}, {5, 10}, {2.5, 10}}),
                                               b.Arc(e, a, {{0, 7.5}, {0, 5}, {0, 2.5}})}));
    fpointrec* apex = b.Node(20, 5);
    // The triangle runs from c to the apex, on to d and back to c. The shared arc was made from c
    // to d, so it is entered as reversed.
    triangle = b.Polygon({{b.Arc(c, apex), false}, {b.Arc(apex, d), false}, {right, true}});
    // Patch differs from the square's paving, so the tests can see whether the neighbour keeps its
    // type or loses it.
    triangle->props.meshType = MESH_PATCH;
  }
  // TearDown runs before the members are destroyed, so the active coverage is let go while the
  // builder still exists.
  void TearDown() override { feSetActiveCoverage(nullptr, false); }

  // Copies the points of each arc in list order, so that two snapshots can be compared index by
  // index after an edit has been taken back.
  std::vector<std::vector<Point3d>> Arcs() const {
    std::vector<std::vector<Point3d>> points;
    for (const farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next) points.push_back(feGetArcMpoints(arc));
    return points;
  }
  static void Open(CDlg2DMeshPoly& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  // Triggers the tool bar action whose data holds the tool number, as a click on it would. The
  // check afterwards also catches a number that no action carries.
  static void Tool(CDlg2DMeshPoly& dialog, int tool) {
    auto* bar = static_cast<CDialogToolBar*>(kitDialogItem(&dialog, T::kToolBar));
    for (QAction* action : bar->GetToolBar()->actions())
      if (action->data().toInt() == tool) action->trigger();
    ASSERT_EQ(dialog.CurrentTool(), tool);
  }
  // Turns a point of the coverage into a pixel of the canvas with the dialog's current view.
  // Rounding moves it by up to half a pixel, so positions after a drag are checked with some
  // slack.
  static QPoint At(CDlg2DMeshPoly& dialog, double x, double y) {
    double sx = 0.0, sy = 0.0;
    dialog.View().ToScreen(x, y, sx, sy);
    return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  }
  static void Drag(CDlg2DMeshPoly& dialog, QPoint from, QPoint to) {
    QWidget* canvas = kitDialogItem(&dialog, T::kCanvas);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    // The move is built by hand so that it reports the left button as held, which makes it part of
    // a drag. The event's own button is NoButton because a move presses nothing.
    QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
  }
  // The arc tool picks the right arc; Distribute gives it the typed node count.
  void Distribute(CDlg2DMeshPoly& dialog, int nodes) {
    Tool(dialog, T::kSelectArc);
    // The point (10, 3.5) lies on the right arc between its vertices at 2.5 and 5, clear of both
    // end nodes.
    QTest::mouseClick(kitDialogItem(&dialog, T::kCanvas), Qt::LeftButton, {}, At(dialog, 10, 3.5));
    ASSERT_EQ(right->selected, 1);
    ASSERT_TRUE(buttonOf(&dialog, T::kDistribute)->isEnabled());
    static_cast<CEditZELTInt*>(kitDialogItem(&dialog, T::kNodeCount))->SetInt(nodes);
    buttonOf(&dialog, T::kDistribute)->click();
  }

  RecordingUserInterface ui;
  CoverageBuilder b;
  fpointrec *a = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
  farcrec* right = nullptr;
  fpolyrec *square = nullptr, *triangle = nullptr;
};

TEST_F(MeshPolygonDialogTest, NoPolygonOrSeveralPolygonsOpenWithoutTheCanvas) {
  {
    // Given no polygon, the dialog takes the selected ones of the active coverage: none here, two
    // further down.
    CDlg2DMeshPoly none(nullptr);
    EXPECT_TRUE(none.m_polygons.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "You must select a polygon");
    choose(&none, T::kMeshType, MESH_PATCH);
    EXPECT_EQ(none.m_meshType, -1) << "Patch needs a polygon to test";
  }
  square->selected = triangle->selected = 1;
  square->props.materialId = 5, triangle->props.materialId = 7;
  // Both materials are created before the dialog opens, so the two polygons differ in materials
  // that exist.
  mlEnsureMaterial(5), mlEnsureMaterial(7);
  CDlg2DMeshPoly several(nullptr);
  Open(several);
  EXPECT_EQ(several.m_polygons.size(), 2u);
  EXPECT_FALSE(kitDialogItem(&several, T::kCanvas)->isVisible());
  EXPECT_FALSE(kitDialogItem(&several, T::kPreview)->isVisible());
  auto* note = qobject_cast<QLabel*>(kitDialogItem(&several, T::kSeveralPolygons));
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), "Multiple polygons selected. Preview not available.");
  EXPECT_EQ(comboOf(&several, T::kMeshType)->currentIndex(), -1) << "the types differ";
  EXPECT_FALSE(kitDialogItem(&several, T::kBias)->isEnabled());
  EXPECT_EQ(comboOf(&several, T::kMaterial)->currentIndex(), -1) << "the materials differ";
  // The combo box counts entries while the polygons hold material ids, so id 1 is turned into its
  // index first.
  choose(&several, T::kMaterial, mlGetMaterialIndex(1));
  // OK writes what has been decided to both polygons. The material was chosen and becomes 1 in
  // each, while the mesh type still stands at -1 and leaves each polygon its own.
  buttonOf(&several, IDC_KIT_OK)->click();
  EXPECT_EQ(square->props.materialId, 1);
  EXPECT_EQ(triangle->props.materialId, 1);
  EXPECT_EQ(square->props.meshType, MESH_PAVE) << "an undecided type is not written";
  EXPECT_EQ(triangle->props.meshType, MESH_PATCH);
}

TEST_F(MeshPolygonDialogTest, PatchOnAPolygonWithAHoleFallsBackToPaving) {
  // The holed polygon stands apart at x from 30 to 40 and shares no arc with the square or the
  // triangle. Its hole is a small triangle well inside the outline.
  fpolyrec* holed = b.Polygon(CoverageBuilder::Along(b.Ring({{30, 0}, {40, 0}, {40, 10}, {30, 10}})),
                              {CoverageBuilder::Along(b.Ring({{34, 4}, {36, 4}, {35, 6}}))});
  CDlg2DMeshPoly dialog(holed);
  Open(dialog);
  choose(&dialog, T::kMeshType, MESH_PATCH);
  EXPECT_EQ(comboOf(&dialog, T::kMeshType)->currentText(), "Paving");
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Patches may not have interior polygons.");
  static_cast<QDialog&>(dialog).reject();
}

TEST_F(MeshPolygonDialogTest, ATessellatedPreviewLeavesTheOtherPolygonsTypes) {
  // The tolerance is set for the extent of the two polygons, which reach x = 20 at the apex and y
  // = 10 at the top.
  noSetMergeTolerance(0, 0, 20, 10);
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  choose(&dialog, T::kMeshType, MESH_TESSELLATE);
  buttonOf(&dialog, T::kPreview)->click();
  EXPECT_GT(dialog.PreviewMesh().elements.count, 0);
  // Preview has already put the chosen type on the square while the dialog is open. The neighbour
  // must not be changed along with it.
  EXPECT_EQ(square->props.meshType, MESH_TESSELLATE);
  EXPECT_EQ(triangle->props.meshType, MESH_PATCH);
  static_cast<QDialog&>(dialog).reject();
  EXPECT_EQ(dialog.PreviewMesh().elements.count, 0) << "the trial mesh goes with the dialog";
}

TEST_F(MeshPolygonDialogTest, AClickFarFromEveryArcBeepsAndCancelPutsEveryArcBack) {
  const std::vector<std::vector<Point3d>> before = Arcs();
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  EXPECT_EQ(dialog.CurrentTool(), T::kSelectNode);
  Tool(dialog, T::kSelectArc);
  // 11 pixels inside the lower left corner in x and y: more than 10 from both arcs there.
  const QPoint corner = At(dialog, 0, 0);
  // Screen y grows downwards, so -11 goes up from the corner and into the square.
  QTest::mouseClick(kitDialogItem(&dialog, T::kCanvas), Qt::LeftButton, {}, corner + QPoint(11, -11));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_FALSE(buttonOf(&dialog, T::kDistribute)->isEnabled()) << "no arc picked";

  // From here on the test makes one change of each kind: a redistribution, a node drag, a node
  // option and a vertex drag. A single Cancel must then undo the changed arcs together.
  Distribute(dialog, 6);
  EXPECT_EQ(feGetArcMpoints(right).size(), 6u);
  EXPECT_EQ(right->distribution, 1);
  Tool(dialog, T::kSelectNode);
  // The target is 12 but the check asks for more than 11, which leaves room for rounding to
  // pixels.
  Drag(dialog, At(dialog, 10, 10), At(dialog, 12, 12));
  EXPECT_GT(d->x, 11.0) << "the node followed the mouse";
  QTest::mouseClick(kitDialogItem(&dialog, T::kCanvas), Qt::LeftButton, {}, At(dialog, 0, 0));
  ASSERT_EQ(a->selected, 1);
  ASSERT_TRUE(kitDialogItem(&dialog, T::kNodeOption)->isEnabled());
  choose(&dialog, T::kNodeOption, PATCH_MERGE);
  EXPECT_EQ(a->info->patchOption, PATCH_MERGE);
  Tool(dialog, T::kSelectVertex);
  Drag(dialog, At(dialog, 5, 0), At(dialog, 5, 1));
  EXPECT_GT(b.coverage->arcs.head->vertices->next->vertex->y, 0.5);

  static_cast<QDialog&>(dialog).reject();
  const std::vector<std::vector<Point3d>> after = Arcs();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    ASSERT_EQ(after[i].size(), before[i].size()) << "arc " << i;
    for (size_t k = 0; k < after[i].size(); ++k) {
      // The coordinates are compared exactly, so Cancel has to bring back the saved values. Points
      // worked out anew could differ in the last digits.
      EXPECT_EQ(after[i][k].x, before[i][k].x) << "arc " << i << " point " << k;
      EXPECT_EQ(after[i][k].y, before[i][k].y) << "arc " << i << " point " << k;
    }
  }
  // The two arcs that belong to the triangle alone are left out. The right arc is still checked:
  // its distribution was set to 1 above and must be 0 again.
  for (const farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next)
    if (arc != triangle->outside->arc && arc != triangle->outside->next->arc) {
      EXPECT_EQ(arc->distribution, 0);
    }
}

TEST_F(MeshPolygonDialogTest, TheCanvasToolsMakeAndDeleteVerticesZoomPanAndFrame) {
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  QWidget* canvas = kitDialogItem(&dialog, T::kCanvas);
  farcrec* bottom = square->outside->arc;
  // The list holds the two end nodes as well, so the five points of the bottom arc count as three
  // vertices.
  const auto vertices = [bottom] { return feGetArcMpoints(bottom).size() - 2; };
  ASSERT_EQ(vertices(), 3u);
  Tool(dialog, T::kCreateVertex);
  // The click falls halfway along the first segment, which runs from 0 to 2.5, so the new vertex
  // is clear of the existing ones.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, At(dialog, 1.25, 0));
  EXPECT_EQ(vertices(), 4u);
  Tool(dialog, T::kSelectVertex);
  EXPECT_FALSE(buttonOf(&dialog, T::kDeleteVertex)->isEnabled());
  QTest::mouseClick(canvas, Qt::LeftButton, {}, At(dialog, 1.25, 0));
  ASSERT_TRUE(buttonOf(&dialog, T::kDeleteVertex)->isEnabled());
  buttonOf(&dialog, T::kDeleteVertex)->click();
  EXPECT_EQ(vertices(), 3u);

  // Pixels per unit of length, taken from two rounded positions. The zoom checks therefore allow a
  // difference of one pixel.
  const auto scale = [&dialog] { return At(dialog, 1, 0).x() - At(dialog, 0, 0).x(); };
  const int framed = scale();
  const QPoint centre(canvas->width() / 2, canvas->height() / 2);
  Tool(dialog, T::kZoom);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, centre);
  EXPECT_NEAR(scale(), 2 * framed, 1);
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, centre);
  EXPECT_NEAR(scale(), framed, 1);
  Tool(dialog, T::kPan);
  double x = 0.0, y = 0.0;
  // Remembers which point of the coverage lies under the centre. After a drag of 40 pixels to the
  // right the same point must appear 40 pixels further right.
  dialog.View().ToWorld(centre.x(), centre.y(), x, y);
  Drag(dialog, centre, centre + QPoint(40, 0));
  EXPECT_NEAR(At(dialog, x, y).x(), centre.x() + 40, 1) << "the picture follows the pointer";
  // Escape while the button is held takes the move back and leaves the dialog open.
  const PreviewView before = dialog.View();
  QTest::mousePress(canvas, Qt::LeftButton, {}, centre);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  // The release comes 40 pixels from the press. Since Escape has ended the move, this distance
  // must not pan the view.
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre + QPoint(40, 0));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.View().xmin, before.xmin);
  EXPECT_EQ(dialog.View().ymin, before.ymin);
  buttonOf(&dialog, T::kFrame)->click();
  // The square spans 0 to 10 in x, and framing leaves half a unit on either side, a twentieth of
  // its width.
  EXPECT_NEAR(dialog.View().xmin, -0.5, 1e-9);
  EXPECT_NEAR(dialog.View().xmax, 10.5, 1e-9);
  static_cast<QDialog&>(dialog).reject();
}

// Each canvas tool shows the cursor of its number in the program's cursor set: the zoom tool the
// magnifier the graphics window's zoom shows, not a cursor of its own.
TEST_F(MeshPolygonDialogTest, EachCanvasToolShowsItsCursor) {
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  QWidget* canvas = kitDialogItem(&dialog, T::kCanvas);
  const std::pair<int, int> cases[] = {{T::kSelectVertex, CURSOR_ARROW}, {T::kCreateVertex, CURSOR_CROSS_HAIR},
                                       {T::kSelectNode, CURSOR_ARROW},   {T::kSelectArc, CURSOR_ARROW},
                                       {T::kZoom, CURSOR_ZOOM_IN},       {T::kPan, CURSOR_PAN}};
  for (const auto& [tool, number] : cases) {
    Tool(dialog, tool);
    const QCursor expected = ouLoadCursor(number);
    EXPECT_EQ(canvas->cursor().shape(), expected.shape()) << "tool " << tool;
    // Cursors made from a picture share the shape BitmapCursor, so for them the shape proves
    // little and the pictures are compared too.
    if (expected.shape() == Qt::BitmapCursor) {
      EXPECT_EQ(canvas->cursor().pixmap().toImage(), expected.pixmap().toImage()) << "tool " << tool;
    }
  }
  static_cast<QDialog&>(dialog).reject();
}

// Whether a pixel just below and left of the point, where none of its arcs runs, has the colour.
bool ringDrawnIn(QWidget* canvas, QPoint node, QColor colour) {
  // Searches a block of 5 by 5 pixels, from 2 to 6 below and to the left of the node. It suits the
  // lower left corner of the square, whose arcs run right and up. One pixel of exactly the colour
  // is enough.
  const QImage picture = canvas->grab().toImage();
  for (int y = node.y() + 2; y <= node.y() + 6; ++y)
    for (int x = node.x() - 6; x <= node.x() - 2; ++x)
      if (picture.pixelColor(x, y) == colour) return true;
  return false;
}

// Whether the point itself, where its arcs meet, is drawn in the colour.
bool dotDrawnIn(QWidget* canvas, QPoint node, QColor colour) {
  // Searches the 3 by 3 pixels around the node, so a position rounded to the next pixel still
  // counts.
  const QImage picture = canvas->grab().toImage();
  for (int y = node.y() - 1; y <= node.y() + 1; ++y)
    for (int x = node.x() - 1; x <= node.x() + 1; ++x)
      if (picture.pixelColor(x, y) == colour) return true;
  return false;
}

TEST_F(MeshPolygonDialogTest, EachNodeOptionHasItsColourInTheCanvas) {
  const struct {
    int option;
    QColor colour;
  } cases[] = {{PATCH_SPLIT, QColor(0, 0, 255)}, {PATCH_MERGE, QColor(255, 0, 0)}, {PATCH_DEGENERATE, QColor(0, 255, 51)}};
  for (const auto& c : cases) {
    // The option is set on the node before the dialog is made, so the colour must come from the
    // stored value and not from a choice in the dialog.
    a->info->patchOption = c.option;
    CDlg2DMeshPoly dialog(square);
    Open(dialog);
    EXPECT_TRUE(ringDrawnIn(kitDialogItem(&dialog, T::kCanvas), At(dialog, 0, 0), c.colour)) << "option " << c.option;
    EXPECT_TRUE(dotDrawnIn(kitDialogItem(&dialog, T::kCanvas), At(dialog, 0, 0), c.colour)) << "option " << c.option;
    static_cast<QDialog&>(dialog).reject();
  }
}

TEST_F(MeshPolygonDialogTest, ANodeDroppedOnAFreePointGoesBackAndADropElsewhereStays) {
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  const QPoint drop = At(dialog, 5, 5);
  double x = 0.0, y = 0.0;
  // The free point is placed where the rounded pixel lies, not at exactly (5, 5), so the drop
  // lands on it without a rounding difference.
  dialog.View().ToWorld(drop.x(), drop.y(), x, y);
  b.Point('p', x, y);
  // No tool is picked first, because the dialog opens with the node tool.
  Drag(dialog, At(dialog, 10, 10), drop);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Vertex already exists at that location.");
  EXPECT_EQ(d->x, 10.0);
  EXPECT_EQ(d->y, 10.0);
  // The second drag starts at the old corner again, which works because the refused drop has put
  // the node back there.
  Drag(dialog, At(dialog, 10, 10), At(dialog, 12, 12));
  EXPECT_GT(d->x, 11.0);
  static_cast<QDialog&>(dialog).reject();
}

// The arc ids and polygon labels of the main window stand at these points; the save keys features by them.
TEST_F(MeshPolygonDialogTest, CancelAfterANodeDragPutsTheArcAndPolygonLabelPointsBack) {
  std::vector<std::pair<farcrec*, Point3d>> arcs;
  for (farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next) {
    // The label points are computed first, so that the copies hold points that fit the arcs before
    // the drag.
    feComputeArcLabelPoint(b.coverage, arc);
    arcs.push_back({arc, arc->labelPoint});
  }
  std::vector<std::pair<fpolyrec*, Point3d>> polygons;
  for (fpolyrec* polygon : {square, triangle}) {
    feComputePolygonCentroid(polygon);
    polygons.push_back({polygon, polygon->labelPoint});
  }
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  Drag(dialog, At(dialog, 10, 10), At(dialog, 12, 12));
  ASSERT_GT(d->x, 11.0);
  // Without a moved label the comparison after Cancel would prove nothing. The triangle's label
  // moves because the dragged node is one of its corners too. Index 1 is the triangle, by the
  // order of the loop above.
  ASSERT_NE(triangle->labelPoint.x, polygons[1].second.x) << "the drop moved the neighbour's label too";
  static_cast<QDialog&>(dialog).reject();
  for (const auto& [arc, before] : arcs) {
    EXPECT_EQ(arc->labelPoint.x, before.x) << "arc " << arc->id;
    EXPECT_EQ(arc->labelPoint.y, before.y) << "arc " << arc->id;
  }
  for (const auto& [polygon, before] : polygons) {
    EXPECT_EQ(polygon->labelPoint.x, before.x) << "polygon " << polygon->id;
    EXPECT_EQ(polygon->labelPoint.y, before.y) << "polygon " << polygon->id;
  }
}

TEST_F(MeshPolygonDialogTest, OkLeavesTheLabelPointOfAnArcGivenAVertexOnItsNewShape) {
  farcrec* bottom = square->outside->arc;
  feComputeArcLabelPoint(b.coverage, bottom);
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  Tool(dialog, T::kCreateVertex);
  // The point (5, 3) is 3 from the bottom arc, 5 from the left and right ones and 7 from the top,
  // so the bottom arc is the nearest. It grows from five points to six.
  QTest::mouseClick(kitDialogItem(&dialog, T::kCanvas), Qt::LeftButton, {}, At(dialog, 5, 3));
  ASSERT_EQ(feGetArcMpoints(bottom).size(), 6u) << "the vertex went into the bottom arc, off its line";
  buttonOf(&dialog, IDC_KIT_OK)->click();
  const Point3d kept = bottom->labelPoint;
  feComputeArcLabelPoint(b.coverage, bottom);
  EXPECT_EQ(kept.x, bottom->labelPoint.x);
  EXPECT_EQ(kept.y, bottom->labelPoint.y);
  // The old arc lay on y = 0, so a label above 0.5 shows that it follows the new shape. Equality
  // alone would also hold if neither value had moved.
  EXPECT_GT(kept.y, 0.5);
}

TEST_F(MeshPolygonDialogTest, OkAndCancelLeaveNoNodeOrArcOfTheCoverageSelected) {
  for (const bool ok : {true, false}) {
    // Both calls are toggles and count on nothing being selected at the start. The second pass
    // therefore relies on OK having cleared the selection in the first.
    seToggleFeatureArc(right->id, false);
    feToggleFeaturePointMark(b.coverage, a);
    ASSERT_EQ(seCountSelectedFeatureArcs(), 1);
    ASSERT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_NODES), 1);
    CDlg2DMeshPoly dialog(square);
    Open(dialog);
    if (ok)
      buttonOf(&dialog, IDC_KIT_OK)->click();
    else
      static_cast<QDialog&>(dialog).reject();
    EXPECT_EQ(seCountSelectedFeatureArcs(), 0) << (ok ? "OK" : "Cancel");
    EXPECT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_NODES), 0) << (ok ? "OK" : "Cancel");
  }
}

TEST_F(MeshPolygonDialogTest, OkAfterARedistributionThatChangesTheCountDemotesTheTriangularNeighbour) {
  CDlg2DMeshPoly dialog(square);
  Open(dialog);
  Distribute(dialog, 1);
  EXPECT_EQ(feGetArcMpoints(right).size(), 2u) << "fewer than two nodes are raised to two";
  // The arc began with five points, so seven is a different count. The triangle shares the arc and
  // can't stay a patch, which shows once OK has closed the dialog.
  Distribute(dialog, 7);
  buttonOf(&dialog, IDC_KIT_OK)->click();
  EXPECT_EQ(feGetArcMpoints(right).size(), 7u);
  EXPECT_EQ(triangle->props.meshType, MESH_TESSELLATE);
  // This mark is what makes Map -> 2D Mesh ask whether to mesh the selected polygons alone.
  EXPECT_EQ(square->selected, 1) << "the polygon is marked for meshing";
}

}  // namespace
