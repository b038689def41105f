// The dialogs of the borehole cross sections on their own: the editor's working copy and its return
// to the stored form, and the snap dialog's refusal of one TIN for both sides.
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "data/tree/ProjectTree.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/bhxsect/BhXSectEditing.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/bhxsect/ui/CDlgBHXSect.h"
#include "map/bhxsect/ui/CDlgSnapToTin.h"
#include "map/features/FeatureRecords.h"
#include "support/ModalDialogs.h"
#include "support/SmallTins.h"
#include "uikit/MouseEventRec.h"
#include "uikit/ui/KitControl.h"

namespace {

// Runs the dialogs without the main program. Boreholes, sections, TINs and the project tree are
// shared state, so they are emptied after each test.
class BoreholeXSectDialogsTest : public ::testing::Test {
 protected:
  // The application object must exist before any widget is made. The borehole tree items are
  // installed after the tree has been reset.
  void SetUp() override {
    ensureApplication();
    ptResetTree();
    bhInstallBoreholeTreeItems();
  }
  // Sections are removed before the boreholes they point to.
  void TearDown() override {
    bxResetXSects();
    bhDeleteAllBoreholes();
    tnDeleteAllTins();
    ptResetTree();
  }
  // A hole with two contacts, at z = 100 and z = 0, added from the top down. The end points are
  // set last, once both contacts are there.
  static boreholerec* hole(const char* name, double x, double y) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
    b->SetName(name, false);
    bhAddContact(b, x, y, 100, 1, 1, 1);
    bhAddContact(b, x, y, 0, 2, 2, 2);
    bhSetEndPoints(b);
    return b;
  }
  // Two holes 250 apart in plan and the committed section between them.
  static bhxsectrec& twoHoleSection() {
    // The right hole is reached as the second entry of the list, so this works only when no other
    // borehole exists. A test that calls it twice must empty the lists in between.
    boreholerec* left = hole("L", 0, 0);
    hole("R", 150, 200);
    // New sections are collected in a list of their own and then committed. The returned reference
    // has to come from the project's list, because pending ends with this function.
    bhxsectlist pending;
    bxNewXSect(pending.emplace_back(), left, bhGetBoreholeList()->next);
    bxCommitNewXSects(pending, false);
    return bxGetXSectList().back();
  }
  static double largestX(coveragerec* panel) {
    double x = -1e300;
    bxForEachPanelPoint(panel, [&x](fpointrec* p) { x = std::max(x, p->x); });
    return x;
  }
  // Processes events until the callback has run and no modal dialog is left, or until 30 seconds
  // have passed. The check at the end turns a timeout into a failure instead of a hang.
  static void waitClosed(bool& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(done && !QApplication::activeModalWidget()) && std::chrono::steady_clock::now() < deadline)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(done);
  }
};

TEST_F(BoreholeXSectDialogsTest, EditorWorksAtPlanLengthAndStoresUnitWidthAfterMirroredOk) {
  bhxsectrec& record = twoHoleSection();
  boreholerec* const left = record.leftHole;
  double widthInEditor = 0.0;
  bool done = false;
  // Registered before the editor starts, because bxRunXSectEditor returns only when the dialog is
  // closed; the callback runs in the meantime.
  whenModal([&](QWidget* dialog) {
    auto* editor = static_cast<CDlgBHXSect*>(dialog);
    // Measured before mirroring, while the copy still has the form in which the editor opened it.
    widthInEditor = largestX(editor->WorkingCopy().panel);
    static_cast<QPushButton*>(kitDialogItem(dialog, CDlgBHXSect::kMirrorButton))->click();
    // Zooming changes the view only.
    editor->PressTool(CDlgBHXSect::kZoom);
    done = true;
    // Queued, so the dialog closes only after this callback has returned and not in the middle of
    // it.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  EXPECT_EQ(bxRunXSectEditor(&record), 1);
  waitClosed(done);
  // The holes are 150 and 200 apart, which gives 250 in the editor. The stored panel is back at
  // width 1, with the left borehole and the mirror flag as before.
  EXPECT_NEAR(widthInEditor, 250.0, 1e-9);
  EXPECT_NEAR(largestX(record.panel), 1.0, 1e-12);
  EXPECT_EQ(record.leftHole, left);
  EXPECT_EQ(record.mirrored, 0);
  EXPECT_DOUBLE_EQ(record.hScale, 1.0);
}

TEST_F(BoreholeXSectDialogsTest, SnapDialogRefusesOneTinForTopAndBottom) {
  // The only TIN, so the first row of either list is the same surface.
  makeSmallTin("ground", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {{1, 2, 3}});
  QString warning;
  bool refused = false, stillOpen = false;
  whenModal([&](QWidget* dialog) {
    for (int id : {CDlgSnapToTin::kSnapTop, CDlgSnapToTin::kSnapBottom})
      static_cast<QCheckBox*>(kitDialogItem(dialog, id))->setChecked(true);
    for (int id : {CDlgSnapToTin::kTopTree, CDlgSnapToTin::kBottomTree})
      static_cast<QListWidget*>(kitDialogItem(dialog, id))->setCurrentRow(0);
    // The warning box blocks inside the accept of the snap dialog, so its handler must be in place
    // before that accept is posted below.
    whenModal([&, dialog](QWidget* box) {
      warning = static_cast<QMessageBox*>(box)->text();
      refused = true;
      QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
      // Waits until the warning has gone and the snap dialog is the active one again, notes that
      // it is still visible, and then cancels it so that bxAskSnapChoice can return.
      whenReady([dialog] { return QApplication::activeModalWidget() == dialog; },
                [&stillOpen, dialog] {
                  stillOpen = dialog->isVisible();
                  QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                },
                "the snap dialog did not stay open");
    });
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  bxSnapChoice choice;
  // Cancelling alone would also give false. The two flags below show that the refusal came first
  // and left the dialog open.
  EXPECT_FALSE(bxAskSnapChoice(false, choice));
  EXPECT_TRUE(refused);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(warning, "The Top and Bottom TIN's you are snapping to must be different!");
}

// Create Arc collects its clicks as the map's arc builder does: a click near the top arc ends the arc
// on it, splitting the top arc at the projected point, and the arc starts on its contact node.
TEST_F(BoreholeXSectDialogsTest, CreateArcEndsOnTheArcItsLastClickSnapsTo) {
  twoHoleSection();
  CDlgBHXSect editor(bxGetXSectList().back());
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  coveragerec* panel = editor.WorkingCopy().panel;
  const auto arcCount = [panel] {
    int n = 0;
    for (const farcrec* a = panel->arcs.head; a; a = a->next) ++n;
    return n;
  };
  fpointrec* start = nullptr;
  double top = -1e300;
  bxForEachPanelPoint(panel, [&](fpointrec* p) {
    // Nodes carry info. Among those exactly on the left column, x = 0, the one with the smallest y
    // is taken, which is the lower contact.
    if (p->info && p->x == 0.0 && (!start || p->y < start->y)) start = p;
    top = std::max(top, p->y);
  });
  ASSERT_NE(start, nullptr);
  const int before = arcCount();
  const double length = editor.WorkingCopy().hScale;
  // Calls the canvas handlers directly with whole pixels. The rounding shifts a click slightly,
  // which is why the x of the arc's end is checked only to within 1 percent of the length.
  const auto click = [&editor](QPointF at) {
    mouseeventrec event;
    event.button = 1;
    const int x = static_cast<int>(std::lround(at.x())), y = static_cast<int>(std::lround(at.y()));
    editor.OnCanvasButtonDown(CDlgBHXSect::kCanvas, x, y, &event);
    editor.OnCanvasButtonUp(CDlgBHXSect::kCanvas, x, y, &event);
  };
  editor.PressTool(CDlgBHXSect::kCreateArc);
  // The first click falls on the contact node, the second on open space in the middle of the
  // panel, and the third two pixels below the top arc, near enough to snap to it.
  click(editor.ToCanvas(start->x, start->y));
  click(editor.ToCanvas(length / 2, top / 2));
  click(editor.ToCanvas(0.7 * length, top) + QPointF(0, 2));
  EXPECT_EQ(arcCount(), before + 2) << "the new arc and the split-off part of the top arc";
  const farcrec* made = nullptr;
  for (const farcrec* a = panel->arcs.head; a; a = a->next)
    if (a->startNode == start) made = a;
  ASSERT_NE(made, nullptr) << "the arc starts on the contact node itself";
  // The y is exact although the click was two pixels off, since the end point is projected onto
  // the arc.
  EXPECT_DOUBLE_EQ(made->endNode->y, top);
  EXPECT_NEAR(made->endNode->x, 0.7 * length, 0.01 * length);
  // Three arcs meet at the new node: the two parts of the split top arc and the new arc.
  int joined = 0;
  for (const farcnodelink* l = made->endNode->info->arcLinks; l; l = l->next) ++joined;
  EXPECT_EQ(joined, 3);
  editor.close();
}

// Select Nodes and Select Vertices drag the point they are pressed on; the points on the borehole
// columns stay at their contacts.
TEST_F(BoreholeXSectDialogsTest, SelectVerticesDragsAVertexWhileTheColumnNodesStay) {
  twoHoleSection();
  CDlgBHXSect editor(bxGetXSectList().back());
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  coveragerec* panel = editor.WorkingCopy().panel;
  const double length = editor.WorkingCopy().hScale;
  double top = -1e300;
  fpointrec* columnNode = nullptr;
  bxForEachPanelPoint(panel, [&](fpointrec* p) {
    top = std::max(top, p->y);
    if (p->info && p->x == 0.0) columnNode = p;
  });
  ASSERT_NE(columnNode, nullptr);
  const auto pixel = [&editor](double x, double y) {
    const QPointF at = editor.ToCanvas(x, y);
    return QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
  };
  // A press, two moves and a release, the first move halfway to the target. With equal start and
  // end it amounts to a plain click.
  const auto drag = [&editor](QPoint from, QPoint to) {
    mouseeventrec event;
    event.button = 1;
    editor.OnCanvasButtonDown(CDlgBHXSect::kCanvas, from.x(), from.y(), &event);
    editor.OnCanvasDrag(CDlgBHXSect::kCanvas, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, &event);
    editor.OnCanvasDrag(CDlgBHXSect::kCanvas, to.x(), to.y(), &event);
    editor.OnCanvasButtonUp(CDlgBHXSect::kCanvas, to.x(), to.y(), &event);
  };

  editor.PressTool(CDlgBHXSect::kCreateVertex);
  drag(pixel(length / 2, top), pixel(length / 2, top));
  fpointrec* vertex = nullptr;
  // A point without info is a vertex and not a node, so this finds the one just created on the top
  // arc.
  bxForEachPanelPoint(panel, [&](fpointrec* p) {
    if (!p->info) vertex = p;
  });
  ASSERT_NE(vertex, nullptr);

  editor.PressTool(CDlgBHXSect::kSelectVertices);
  // The expected position is worked out from the target pixel itself, so no rounding to pixels
  // enters the comparison and it can be exact.
  const QPoint target = pixel(length / 2, top) + QPoint(20, 30);
  drag(pixel(vertex->x, vertex->y), target);
  const QPointF expected = editor.ToPanel(target.x(), target.y());
  EXPECT_DOUBLE_EQ(vertex->x, expected.x());
  EXPECT_DOUBLE_EQ(vertex->y, expected.y());
  EXPECT_TRUE(vertex->selected);

  editor.PressTool(CDlgBHXSect::kSelectNodes);
  const double columnY = columnNode->y;
  // The press falls on the column node and moves 40 pixels across and 10 down; neither coordinate
  // may change.
  drag(pixel(columnNode->x, columnNode->y), pixel(columnNode->x, columnNode->y) + QPoint(40, 10));
  EXPECT_EQ(columnNode->x, 0.0);
  EXPECT_EQ(columnNode->y, columnY);
  editor.close();
}

// A box around the whole panel: Select and Select Polygons take its polygon, Select Arcs its inner
// arcs and Select Nodes its nodes off the columns (none in a blank section).
TEST_F(BoreholeXSectDialogsTest, ABoxSelectsTheFirstKindItHolds) {
  twoHoleSection();
  CDlgBHXSect editor(bxGetXSectList().back());
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  // The box can take only polygons that exist, so they are built first.
  ASSERT_TRUE(editor.BuildPolygons(false));
  coveragerec* panel = editor.WorkingCopy().panel;
  // The panel holds more than one polygon, yet the cases expect a box around everything to select
  // just one.
  ASSERT_GT(panel->polygons.count, 1);
  const auto selected = [panel] {
    int polygons = 0, arcs = 0, points = 0;
    for (const fpolyrec* p = panel->polygons.head; p; p = p->next) polygons += p->selected ? 1 : 0;
    for (const farcrec* a = panel->arcs.head; a; a = a->next) arcs += a->selected ? 1 : 0;
    bxForEachPanelPoint(panel, [&points](fpointrec* p) { points += p->selected ? 1 : 0; });
    return std::vector<int>{polygons, arcs, points};
  };
  const struct {
    CDlgBHXSect::Tool tool;
    std::vector<int> expected;  // polygons, arcs, points selected
  } cases[] = {
      {CDlgBHXSect::kSelect, {1, 0, 0}},
      {CDlgBHXSect::kSelectPolygons, {1, 0, 0}},
      {CDlgBHXSect::kSelectArcs, {0, 2, 0}},
      {CDlgBHXSect::kSelectNodes, {0, 0, 0}},
  };
  // All cases share one editor. The counts are exact, so a selection left over from the tool
  // before would fail the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    editor.PressTool(c.tool);
    mouseeventrec event;
    event.button = 1;
    // The box runs from pixel (1, 1) to two pixels short of the far edges, which takes in the
    // whole panel while both events stay inside the canvas.
    editor.OnCanvasButtonDown(CDlgBHXSect::kCanvas, 1, 1, &event);
    const QSize size = kitDialogItem(&editor, CDlgBHXSect::kCanvas)->size();
    editor.OnCanvasButtonUp(CDlgBHXSect::kCanvas, size.width() - 2, size.height() - 2, &event);
    EXPECT_EQ(selected(), c.expected);
  }
  editor.close();
}

// Delete and Backspace pressed in the canvas take the selected polygon away.
TEST_F(BoreholeXSectDialogsTest, DeleteOrBackspaceInTheCanvasDeletesTheSelection) {
  for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
    SCOPED_TRACE(key);
    // Each key gets a new section. The lists are emptied first because twoHoleSection takes the
    // second borehole in the list as its right one.
    bxResetXSects();
    bhDeleteAllBoreholes();
    twoHoleSection();
    CDlgBHXSect editor(bxGetXSectList().back());
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_TRUE(editor.BuildPolygons(false));
    coveragerec* panel = editor.WorkingCopy().panel;
    fpolyrec* chosen = nullptr;
    // Takes the first polygon with a positive id and passes over the others.
    for (fpolyrec* p = panel->polygons.head; p && !chosen; p = p->next)
      if (p->id > 0) chosen = p;
    ASSERT_TRUE(chosen);
    // The id and the count are saved now, since the key press deletes the polygon that chosen
    // points to.
    const int id = chosen->id, before = panel->polygons.count;
    chosen->selected = 1;
    QTest::keyClick(kitDialogItem(&editor, CDlgBHXSect::kCanvas), key);
    EXPECT_EQ(panel->polygons.count, before - 1);
    bool gone = true;
    // Compared by id, because the pointer may no longer be used after the deletion.
    for (const fpolyrec* p = panel->polygons.head; p; p = p->next) gone = gone && p->id != id;
    EXPECT_TRUE(gone) << "the selected polygon is the one deleted";
    editor.close();
  }
}

// The right button of Select Arcs offers its menu only over selected arcs, which leave the
// selection once the menu closes; the right button of Select adds what it picks.
TEST_F(BoreholeXSectDialogsTest, TheRightButtonOffersTheArcMenuOnlyForSelectedArcs) {
  twoHoleSection();
  CDlgBHXSect editor(bxGetXSectList().back());
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  coveragerec* panel = editor.WorkingCopy().panel;
  // The two arcs are told apart by their roles, so the test does not depend on their order in the
  // list.
  farcrec* top = nullptr;
  farcrec* bottom = nullptr;
  for (farcrec* a = panel->arcs.head; a; a = a->next) {
    if (arcRole(a) == BX_ARC_TOP) top = a;
    if (arcRole(a) == BX_ARC_BOTTOM) bottom = a;
  }
  ASSERT_TRUE(top && bottom);
  const auto middleOf = [&editor](const farcrec* a) {
    const QPointF at = editor.ToCanvas((a->startNode->x + a->endNode->x) / 2, (a->startNode->y + a->endNode->y) / 2);
    return QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
  };
  // The menu runs its own event loop inside the click: a timer of that loop closes it once it is up,
  // and a click that offers none returns at once.
  const auto rightClick = [&editor](QPoint at) {
    bool shown = false;
    // The timer fires every 10 milliseconds and keeps trying until a popup is open. It is declared
    // after shown and so destroyed before it, which means the handler never writes to a variable
    // that is gone.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
      if (QWidget* menu = QApplication::activePopupWidget()) shown = true, menu->close();
    });
    closer.start(10);
    mouseeventrec event;
    event.button = 3;
    editor.OnCanvasButtonDown(CDlgBHXSect::kCanvas, at.x(), at.y(), &event);
    editor.OnCanvasButtonUp(CDlgBHXSect::kCanvas, at.x(), at.y(), &event);
    return shown;
  };

  editor.PressTool(CDlgBHXSect::kSelectArcs);
  EXPECT_FALSE(rightClick(middleOf(top))) << "nothing selected, no menu";
  // Selected through the flag, without a click, so that the right button is the only mouse action
  // tested here.
  top->selected = 1;
  EXPECT_TRUE(rightClick(middleOf(top)));
  EXPECT_FALSE(top->selected) << "the arc leaves the selection after the menu";

  editor.PressTool(CDlgBHXSect::kSelect);
  mouseeventrec leftButton;
  leftButton.button = 1;
  const QPoint t = middleOf(top);
  // This time the top arc is selected by a left click. The right click on the bottom arc must then
  // add to the selection, leaving both selected.
  editor.OnCanvasButtonDown(CDlgBHXSect::kCanvas, t.x(), t.y(), &leftButton);
  editor.OnCanvasButtonUp(CDlgBHXSect::kCanvas, t.x(), t.y(), &leftButton);
  ASSERT_TRUE(top->selected);
  rightClick(middleOf(bottom));
  EXPECT_TRUE(top->selected) << "the right button keeps the selection";
  EXPECT_TRUE(bottom->selected);
  editor.close();
}

// Delete All gives a blank panel at the editor's own z magnification: the column nodes sit at the
// contacts' elevations times the magnification, where the columns are drawn.
TEST_F(BoreholeXSectDialogsTest, DeleteAllRebuildsTheBlankPanelAtTheCurrentMagnification) {
  twoHoleSection();
  CDlgBHXSect editor(bxGetXSectList().back());
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  // The magnification is changed before Delete All, so a panel rebuilt at any other scale would
  // fail the check of its top.
  ASSERT_TRUE(bxSetZMagnification(editor.WorkingCopy(), 3.0));
  editor.PressTool(CDlgBHXSect::kDeleteAll);
  // The scale is read after the rebuild. The top contact at 100 must lie at 100 times this value,
  // while the bottom one at 0 stays at 0 whatever the scale.
  const double z = editor.WorkingCopy().vScale;
  double top = -1e300, bottom = 1e300;
  bxForEachPanelPoint(editor.WorkingCopy().panel, [&](fpointrec* p) {
    top = std::max(top, p->y);
    bottom = std::min(bottom, p->y);
  });
  EXPECT_NEAR(top, 100 * z, 1e-9 * z);
  EXPECT_NEAR(bottom, 0.0, 1e-9);
  editor.close();
}

}  // namespace
