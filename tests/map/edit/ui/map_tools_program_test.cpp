// The map select tools, Find Feature Object and Snap Vertices to TIN with the mouse in the running
// program: a node dragged with "Select Points\Nodes" takes its arcs along, right clicks open the menu
// of the kind under the cursor, a click-sized "Select Objects" box leaves the selection alone, the
// find dialog selects an arc by id, the snap takes the elevation of the TIN clicked next (the TIN
// markers shown meanwhile), clicks and a double click with "Create Arc" make one arc and a click with
// "Create Point" makes a free point.
#include <unistd.h>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QImage>
#include <QMessageBox>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "geom/tin/Tin.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSelectPointsNodes = 0x8A00, kSelectObjects = 0x945D;
constexpr int kFindFeatureObject = 38526, kSnapVerticesToTin = 38191;
constexpr int kCreatePoint = 35331, kCreateVertex = 35332, kCreateArc = 35333, kMapToolsProgramSelectArcs = 0x8A02;

class MapToolsProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    seUnselectAll(true);
    seClearSelectedFeatures(true);
    CoverageBuilder::FreeCoverageList();
    ToolGestureFixture::TearDown();
    std::filesystem::remove(file);
  }
  // Two arcs from a node at (100, 0) and a free point, in the active coverage, framed in plan view.
  void startOnCoverage() {
    start({"zelt"});
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
    feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
    feSetActiveCoverage(coverage, false);
    corner = node(100, 0);
    left = feCreateArcBetweenNodes(coverage, node(0, 0), corner);
    up = feCreateArcBetweenNodes(coverage, corner, node(100, 100));
    const Point3d at{30, 70, 0};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    FrameAllData(0, 0);
    settle();
  }
  fpointrec* node(double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, 'n', &at);
    return p;
  }
  bool marked(const fpointrec* p) { return feIsFeaturePointMarked(coverage, p); }
  void drawAcrossAViewChange(const std::function<void()>& changeView);
  void rightClick(QPoint at) {
    QCoreApplication::postEvent(&surface(),
                                new QContextMenuEvent(QContextMenuEvent::Mouse, at, surface().mapToGlobal(at)));
  }
  // The second item of the pop-up a right click opens, which is then closed.
  std::string secondItemOfPopupAt(QPoint at) {
    std::string second;
    whenPopup([&second](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      second = menu->actions().size() > 1 ? menu->actions()[1]->text().toStdString() : "-";
      menu->close();
    });
    rightClick(at);
    EXPECT_TRUE(processUntil([&second] { return !second.empty(); }));
    return second;
  }

  coveragerec* coverage = nullptr;
  fpointrec* corner = nullptr;
  fpointrec* point = nullptr;
  farcrec* left = nullptr;
  farcrec* up = nullptr;
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zelt-map-tools-" + std::to_string(::getpid()) + ".tin");
};

TEST_F(MapToolsProgramTest, SelectPointsNodesDragsANodeWithItsArcsAndRightClicksOpenTheKindsMenu) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kSelectPointsNodes);
  const Point3d leftLabel = left->labelPoint, upLabel = up->labelPoint;
  leftGesture(onScreen(100, 0, 0), onScreen(80, 20, 0));
  ASSERT_TRUE(processUntil([this] { return corner->x != 100; })) << "the drag moved the node";
  EXPECT_NEAR(corner->x, 80, 1.5);
  EXPECT_NEAR(corner->y, 20, 1.5);
  EXPECT_TRUE(marked(corner));
  EXPECT_EQ(left->endNode, corner);
  EXPECT_NE(left->labelPoint.x, leftLabel.x) << "the arcs that end at the node follow it";
  EXPECT_NE(up->labelPoint.y, upLabel.y);

  EXPECT_EQ(secondItemOfPopupAt(onScreen(30, 70, 0)), "Delete") << "581 \"Points\"";
  EXPECT_TRUE(marked(point)) << "the right click selects the point";
  EXPECT_EQ(secondItemOfPopupAt(onScreen(0, 0, 0)), "Node -> Vertex") << "580 \"Nodes\"";
  EXPECT_EQ(secondItemOfPopupAt(onScreen(50, 40, 0)), "Paste Text") << "536 \"Nothing\"";
}

TEST_F(MapToolsProgramTest, AClickSizedSelectObjectsBoxChangesNothingAndARealBoxSelects) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kSelectObjects);
  feToggleFeaturePointMark(coverage, point);
  const QPoint empty = onScreen(60, 40, 0);
  post(QEvent::MouseButtonPress, empty, Qt::LeftButton);
  post(QEvent::MouseMove, empty + QPoint(30, 30), Qt::LeftButton);
  post(QEvent::MouseMove, empty + QPoint(2, 2), Qt::LeftButton);
  post(QEvent::MouseButtonRelease, empty + QPoint(2, 2), Qt::NoButton);
  settle();
  EXPECT_TRUE(marked(point)) << "a box of 2 pixels is a click and does nothing";
  EXPECT_EQ(seCountSelectedFeatureArcs(), 0);

  // A box around the upper arc and its two nodes: they are selected, the point no more.
  leftGesture(onScreen(90, 110, 0), onScreen(110, -10, 0));
  ASSERT_TRUE(processUntil([this] { return seIsFeatureSelected(seFeatureKind::Arc, up->id); }));
  EXPECT_FALSE(marked(point));
  EXPECT_TRUE(marked(up->endNode));
  EXPECT_TRUE(marked(corner));
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Arc, left->id)) << "its far node lies outside";
}

TEST_F(MapToolsProgramTest, AClickBesideEveryObjectTakesTheMarksOffThePicture) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kSelectPointsNodes);
  const QImage plain = surface().grabPicture();
  leftGesture(onScreen(30, 70, 0), onScreen(30, 70, 0));
  ASSERT_TRUE(processUntil([this] { return marked(point); }));
  leftGesture(onScreen(100, 0, 0), onScreen(100, 0, 0));
  ASSERT_TRUE(processUntil([this] { return marked(corner) && !marked(point); }));
  settle();
  EXPECT_NE(surface().grabPicture(), plain) << "the node is marked";
  leftGesture(onScreen(60, 40, 0), onScreen(60, 40, 0));
  ASSERT_TRUE(processUntil([] { return seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES) == 0; }));
  settle();
  EXPECT_EQ(surface().grabPicture(), plain) << "every mark is taken off again";
}

TEST_F(MapToolsProgramTest, FindFeatureObjectSelectsArcTwo) {
  startOnCoverage();
  constexpr int kArcButton = 11, kIdEdit = 4;
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    static_cast<QAbstractButton*>(kitDialogItem(dialog, kArcButton))->setChecked(true);
    static_cast<QLineEdit*>(kitDialogItem(dialog, kIdEdit))->setText("2");
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kFindFeatureObject);
  ASSERT_TRUE(processUntil([] { return seCountSelectedFeatureArcs() == 1; }));
  EXPECT_EQ(title, "Find Feature Object");
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, up->id)) << "the second arc made";
  EXPECT_EQ(up->id, 2);
}

TEST_F(MapToolsProgramTest, SnapVerticesToTinTakesTheElevationOfTheTinClickedNext) {
  // The source TIN's vertices at z 0, one of them beyond the target, which is flat at z 5.
  std::ofstream out(file);
  out << "TIN\nBEGT\nTNAM \"source\"\nMAT 1\nVERT 4\n10 10 0 0\n60 10 0 0\n10 60 0 0\n400 10 0 0\nENDT\n";
  out << "BEGT\nTNAM \"target\"\nMAT 1\nVERT 3\n0 0 5 0\n300 0 5 0\n0 300 5 0\nTRI 1\n1 2 3\nENDT\n";
  out.close();
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 2; }));
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  tinrec* source = nullptr;
  tinrec* target = nullptr;
  for (tinrec* tin : tnGetTins()) (tin->name == "source" ? source : target) = tin;
  ASSERT_TRUE(source && target);
  tnSetActiveTin(source);
  FrameAllData(0, 0);
  settle();
  for (vertexrec* v = source->vertices.head; v; v = v->next) seInsertVertexIntoSelectedVertices(v, 0);

  // The source TIN clicked first is refused with a warning; the target is taken next.
  std::string warning;
  whenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    warning = box->text().toStdString();
    box->button(QMessageBox::Ok)->click();
  });
  tnSetCurrentModule(MODULE_TIN);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kSnapVerticesToTin)->isEnabled();
  }));
  // While it waits, the TINs show the markers they are picked by (the triangle's base below the
  // centroid): the target is clicked once its marker shows. The markers go again with the command.
  settle();
  const QImage before = surface().grabPicture();
  const QPoint onTarget = onScreen(target->centroid.x, target->centroid.y, target->centroid.z);
  bool markersShown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (markersShown || warning.empty() || !coloursChangedAt(before, surface().grabPicture(), onTarget + QPoint(0, 8)))
      return;
    markersShown = true;
    post(QEvent::MouseButtonPress, onTarget, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, onTarget, Qt::NoButton);
  });
  // The command waits for the click in its own loop, which reads the clicks queued before it.
  const QPoint onSource = onScreen(source->centroid.x, source->centroid.y, source->centroid.z);
  post(QEvent::MouseButtonPress, onSource, Qt::LeftButton);
  post(QEvent::MouseButtonRelease, onSource, Qt::NoButton);
  QTimer deadline;
  endToolLoopsAfter(deadline, std::chrono::seconds(20));
  watch.start(20);
  triggerWhenAccepted(kSnapVerticesToTin);
  ASSERT_TRUE(processUntil([] { return seSelectedVertices().empty(); }, std::chrono::seconds(20)));
  watch.stop();
  EXPECT_TRUE(markersShown);
  settle();
  EXPECT_FALSE(coloursChangedAt(before, surface().grabPicture(), onTarget + QPoint(0, 8)));
  EXPECT_EQ(warning, "The TIN must be different than the TIN where the vertices are selected.");
  for (const vertexrec* v = source->vertices.head; v; v = v->next)
    EXPECT_EQ(v->z, v->x < 300 ? 5.0 : 0.0) << v->x << " " << v->y;
}

TEST_F(MapToolsProgramTest, CreateArcByClicksAndADoubleClickMakesOneArcWithTwoNodes) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kCreateArc);
  const int arcs = coverage->arcs.count, nodes = coverage->nodes.count;
  // The first press starts the builder; its own loop reads the clicks queued after it.
  const QPoint first = onScreen(20, 30, 0), second = onScreen(50, 50, 0), last = onScreen(70, 30, 0);
  // The rubber point follows the moves, so each click is reached by a move, as a real mouse does.
  for (QPoint at : {first, second, last}) {
    post(QEvent::MouseMove, at, Qt::NoButton);
    post(QEvent::MouseButtonPress, at, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  post(QEvent::MouseButtonDblClick, last, Qt::LeftButton);
  post(QEvent::MouseButtonRelease, last, Qt::NoButton);
  QTimer deadline;
  endToolLoopsAfter(deadline, std::chrono::seconds(20));
  ASSERT_TRUE(processUntil([&] { return coverage->arcs.count == arcs + 1; }, std::chrono::seconds(20)));
  EXPECT_EQ(coverage->nodes.count, nodes + 3) << "two new nodes and the middle click's vertex, listed with them";
  const farcrec* arc = coverage->arcs.tail;
  ASSERT_TRUE(arc && arc->startNode && arc->endNode);
  EXPECT_NE(arc->startNode, arc->endNode);
  EXPECT_EQ(arc->startNode->type, 'n');
  EXPECT_EQ(arc->endNode->type, 'n');
  EXPECT_NEAR(arc->startNode->x, 20, 1.5);
  EXPECT_NEAR(arc->endNode->x, 70, 1.5);
  EXPECT_NEAR(arc->endNode->y, 30, 1.5);
}

TEST_F(MapToolsProgramTest, CreateArcSnapsClosesRefusesAndSplits) {
  // The cases draw in parts of the coverage apart from each other.
  // A step of the drawing: a click at a world point, Backspace, or a double click at a world point.
  enum Kind { Click, Backspace, DoubleClick };
  struct Step {
    Kind kind;
    double x = 0, y = 0;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int newArcs;
    std::function<void(const farcrec* made)> check;
  };
  startOnCoverage();
  const std::vector<Case> cases = {
      {"three clicks and a fourth near the first close the arc on one node",
       {{Click, 20, 30}, {Click, 50, 50}, {Click, 70, 30}, {Click, 20.4, 30.3}},
       1,
       [](const farcrec* made) {
         EXPECT_EQ(made->startNode, made->endNode);
         EXPECT_EQ(feGetArcMpoints(made).size(), 4u) << "two vertices";
       }},
      {"a second click near the first point gives no arc", {{Click, 15, 80}, {Click, 15.4, 80.3}}, 0, nullptr},
      {"Backspace right after the first point does nothing",
       {{Click, 60, 80}, {Backspace}, {Click, 75, 90}, {DoubleClick, 85, 80}},
       1,
       [](const farcrec* made) {
         EXPECT_NEAR(made->startNode->x, 60, 1.5);
         EXPECT_EQ(feGetArcMpoints(made).size(), 3u);
       }},
      {"starting on an arc splits it at a new node",
       {{Click, 50, 0}, {Click, 50, 20}, {DoubleClick, 60, 20}},
       2,  // the drawn arc and the second half of the split one
       [this](const farcrec* made) {
         const fpointrec* start = made->startNode;
         EXPECT_NEAR(start->x, 50, 1.5);
         EXPECT_NEAR(start->y, 0, 1e-9) << "on the arc";
         EXPECT_EQ(start->type, 'n');
         int attached = 0;
         for (const farcnodelink* l = start->info->arcLinks; l; l = l->next) ++attached;
         EXPECT_EQ(attached, 3);
         EXPECT_EQ(left->vertices, nullptr) << "split at a node, not given a vertex";
       }},
  };
  chooseModuleTool(MODULE_MAP, kCreateArc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int arcs = coverage->arcs.count;
    for (const Step& step : c.steps) {
      const QPoint at = onScreen(step.x, step.y, 0);
      switch (step.kind) {
        case Backspace:
          for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(&surface(), new QKeyEvent(type, Qt::Key_Backspace, Qt::NoModifier));
          break;
        case Click:
          post(QEvent::MouseMove, at, Qt::NoButton);
          post(QEvent::MouseButtonPress, at, Qt::LeftButton);
          post(QEvent::MouseButtonRelease, at, Qt::NoButton);
          break;
        case DoubleClick:
          post(QEvent::MouseMove, at, Qt::NoButton);
          post(QEvent::MouseButtonPress, at, Qt::LeftButton);
          post(QEvent::MouseButtonRelease, at, Qt::NoButton);
          post(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
          post(QEvent::MouseButtonRelease, at, Qt::NoButton);
          break;
      }
    }
    QTimer deadline;
    endToolLoopsAfter(deadline, std::chrono::seconds(20));
    // The builder reads every queued input within the first round; what is left then is settled.
    ASSERT_TRUE(processUntil([&] { return !QWidget::mouseGrabber(); }, std::chrono::seconds(20)));
    settle();
    deadline.stop();
    ASSERT_EQ(coverage->arcs.count, arcs + c.newArcs);
    if (c.check) c.check(coverage->arcs.tail);
  }
}

// Two points are placed, the view changes while the arc is drawn, and once it has, a third point and a
// click where the first point is now close the arc on it: the placed points followed the view.
void MapToolsProgramTest::drawAcrossAViewChange(const std::function<void()>& changeView) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kCreateArc);
  const int arcs = coverage->arcs.count;
  for (QPointF world : {QPointF(20, 30), QPointF(50, 50)}) {
    const QPoint at = onScreen(world.x(), world.y(), 0);
    post(QEvent::MouseMove, at, Qt::NoButton);
    post(QEvent::MouseButtonPress, at, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  changeView();
  const QPoint before = onScreen(20, 30, 0);
  QTimer changed;
  QObject::connect(&changed, &QTimer::timeout, [&] {
    if (onScreen(20, 30, 0) == before) return;
    changed.stop();
    for (QPoint p : {onScreen(70, 30, 0), onScreen(20, 30, 0)}) {
      post(QEvent::MouseMove, p, Qt::NoButton);
      post(QEvent::MouseButtonPress, p, Qt::LeftButton);
      post(QEvent::MouseButtonRelease, p, Qt::NoButton);
    }
  });
  changed.start(20);
  QTimer deadline;
  endToolLoopsAfter(deadline, std::chrono::seconds(20));
  ASSERT_TRUE(processUntil([&] { return coverage->arcs.count == arcs + 1; }, std::chrono::seconds(20)));
  EXPECT_NE(onScreen(20, 30, 0), before);
  const farcrec* made = coverage->arcs.tail;
  EXPECT_EQ(made->startNode, made->endNode) << "closed on the first point";
  EXPECT_NEAR(made->startNode->x, 20, 1.5);
  EXPECT_EQ(feGetArcMpoints(made).size(), 4u);
}

TEST_F(MapToolsProgramTest, CreateArcFollowsAWheelZoomWithItsPlacedPoints) {
  drawAcrossAViewChange([this] {
    const QPoint centre(surface().width() / 2, surface().height() / 2);
    QCoreApplication::postEvent(&surface(), new QWheelEvent(centre, surface().mapToGlobal(centre), QPoint(),
                                                            QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                                                            Qt::NoScrollPhase, false));
  });
}

TEST_F(MapToolsProgramTest, CreateArcFollowsAMiddleButtonPanWithItsPlacedPoints) {
  drawAcrossAViewChange([this] {
    const QPoint from(surface().width() / 2, surface().height() / 2), to = from + QPoint(60, 40);
    auto middle = [this](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
      QCoreApplication::postEvent(&surface(), new QMouseEvent(type, at, surface().mapToGlobal(at), Qt::MiddleButton,
                                                              held, Qt::NoModifier));
    };
    middle(QEvent::MouseButtonPress, from, Qt::MiddleButton);
    middle(QEvent::MouseMove, (from + to) / 2, Qt::MiddleButton);
    middle(QEvent::MouseMove, to, Qt::MiddleButton);
    middle(QEvent::MouseButtonRelease, to, Qt::NoButton);
  });
}

TEST_F(MapToolsProgramTest, CreatePointMakesAFreePointAwayFromTheArcs) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kCreatePoint);
  const int points = coverage->points.count;
  leftGesture(onScreen(50, 30, 0), onScreen(50, 30, 0));
  ASSERT_TRUE(processUntil([&] { return coverage->points.count == points + 1; }));
  const fpointrec* made = coverage->points.head;
  while (made && made == point) made = made->next;
  ASSERT_NE(made, nullptr);
  EXPECT_NEAR(made->x, 50, 1.5);
  EXPECT_EQ(made->type, 'p');
}

// "Select Arcs" with Shift and Control held: a plain click leaves the arc alone selected among
// everything, Shift adds, Control flips the arc at the point, a click on nothing unselects all; a
// Control box takes only the arcs shown for editing, a plain one every arc inside.
TEST_F(MapToolsProgramTest, SelectArcsTakesShiftAndControlAsSpecified) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kMapToolsProgramSelectArcs);
  const auto selected = [](const farcrec* arc) { return seIsFeatureSelected(seFeatureKind::Arc, arc->id); };
  const QPoint onLeft = onScreen(50, 0, 0), onUp = onScreen(100, 50, 0), nothing = onScreen(50, 50, 0);
  const struct {
    const char* name;
    QPoint from, to;
    Qt::KeyboardModifiers keys;
    bool left, up, point;  // selected afterwards
  } steps[] = {
      {"a plain click unselects everything else", onLeft, onLeft, Qt::NoModifier, true, false, false},
      {"Shift adds", onUp, onUp, Qt::ShiftModifier, true, true, false},
      {"Control flips off", onUp, onUp, Qt::ControlModifier, true, false, false},
      {"Control flips on", onUp, onUp, Qt::ControlModifier, true, true, false},
      {"a click on nothing unselects all", nothing, nothing, Qt::NoModifier, false, false, false},
      {"a Control box takes the arc shown for editing", onScreen(-10, 110, 0), onScreen(110, -10, 0),
       Qt::ControlModifier, false, true, false},
      {"a plain box takes every arc inside", onScreen(-10, 110, 0), onScreen(110, -10, 0), Qt::NoModifier, true, true,
       false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    if (std::string(step.name) == "a plain click unselects everything else") feToggleFeaturePointMark(coverage, point);
    if (std::string(step.name) == "a Control box takes the arc shown for editing") up->state = 2;
    leftGesture(step.from, step.to, step.keys);
    settle();
    EXPECT_EQ(selected(left), step.left);
    EXPECT_EQ(selected(up), step.up);
    EXPECT_EQ(marked(point), step.point);
  }
}

// "Create Point" unselects the points and nodes unless Shift or Control is held, and leaves the arcs
// selected; "Create Vertex" leaves its new vertex alone selected.
TEST_F(MapToolsProgramTest, CreatePointKeepsTheSelectionWithAModifierAndCreateVertexSelectsItsVertex) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kCreatePoint);  // before selecting: a change of tool clears the selections
  seToggleFeatureArc(up->id, false);
  feToggleFeaturePointMark(coverage, point);
  const struct {
    Qt::KeyboardModifiers keys;
    bool pointStays;
  } clicks[] = {{Qt::ShiftModifier, true}, {Qt::ControlModifier, true}, {Qt::NoModifier, false}};
  double x = 20;
  for (const auto& click : clicks) {
    SCOPED_TRACE(int(click.keys));
    std::set<const fpointrec*> before;
    for (const fpointrec* p = coverage->points.head; p; p = p->next) before.insert(p);
    leftGesture(onScreen(x, 40, 0), onScreen(x, 40, 0), click.keys);
    ASSERT_TRUE(processUntil([&] { return coverage->points.count == static_cast<int>(before.size()) + 1; }));
    settle();
    for (const fpointrec* p = coverage->points.head; p; p = p->next)
      if (!before.count(p)) { EXPECT_TRUE(marked(p)) << "the new point is selected"; }
    EXPECT_EQ(marked(point), click.pointStays);
    EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, up->id));
    x += 20;
  }
  chooseModuleTool(MODULE_MAP, kCreateVertex);
  feToggleFeaturePointMark(coverage, point);
  leftGesture(onScreen(60, 0, 0), onScreen(60, 0, 0), Qt::ShiftModifier);
  ASSERT_TRUE(processUntil([this] { return left->vertices != nullptr; }));
  settle();
  EXPECT_TRUE(marked(left->vertices->vertex));
  EXPECT_FALSE(marked(point));
  EXPECT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES), 1);
}

// "Select Objects" puts a clicked arc in editing state, and the picture shows its vertex marker at
// once, as a full redraw does, with or without Shift; before the click the vertex is not marked.
TEST_F(MapToolsProgramTest, SelectObjectsShowsTheVerticesOfAClickedArcAtOnce) {
  startOnCoverage();
  chooseModuleTool(MODULE_MAP, kCreateVertex);
  leftGesture(onScreen(60, 0, 0), onScreen(60, 0, 0));
  ASSERT_TRUE(processUntil([this] { return left->vertices != nullptr; }));
  // Beside the arc, inside the vertex's square marker.
  const QPoint marker = onScreen(60, 0, 0) - QPoint(0, 3);
  auto markerPixel = [this, marker] { return surface().grabPicture().pixel(marker) & 0xFFFFFFu; };
  for (Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    SCOPED_TRACE(int(keys));
    chooseModuleTool(MODULE_MAP, kCreatePoint);  // leaving the tool ends the arc's editing state
    chooseModuleTool(MODULE_MAP, kSelectObjects);
    ASSERT_EQ(left->state, 1);
    const unsigned unmarked = markerPixel();
    leftGesture(onScreen(30, 0, 0), onScreen(30, 0, 0), keys);
    ASSERT_TRUE(processUntil([this] { return left->state == 2; }));
    EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, left->id));
    settle();
    const unsigned afterClick = markerPixel();
    EXPECT_NE(afterClick, unmarked) << "the vertex is marked";
    feSetMapDisplayDirty();
    drRequestRedraw(0);
    settle();
    EXPECT_EQ(markerPixel(), afterClick) << "as a full redraw marks it";
  }
}

}  // namespace
