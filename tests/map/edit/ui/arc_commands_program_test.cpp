// The arc commands in the running program: Redistribute Vertices... is greyed while no arc is selected, and an
// arc picked with "Select Arcs" is respaced through its dialog, which shows the selection's statistics;
// Interp. Vertex Elevations then slopes its vertices between the end nodes, and Reverse Arc Direction
// turns it round with its node-end values; Offset Arc... adds its copies on both sides, and connecting the
// points of the one arc still selected is refused.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "map/edit/ArcCreation.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kSelectArcs = 35330, kRedistributeVertices = 37406, kReverseArcDirection = 37407,
              kOffsetArc = 38428, kConnectArcPoints = 38429, kInterpolateVertexElevations = 38541;

class ArcCommandsProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    seClearSelectedFeatures(true);
    CoverageBuilder::FreeCoverageList();
    ToolGestureFixture::TearDown();
  }
  fpointrec* node(double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, 'n', &at);
    return p;
  }
  coveragerec* coverage = nullptr;
};

TEST_F(ArcCommandsProgramTest, ArcMenuCommandsOnTheClickedArc) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  feSetActiveCoverage(coverage, false);
  farcrec* arc = feCreateArcBetweenNodes(coverage, node(0, 0), node(100, 0));
  feCreateArcBetweenNodes(coverage, node(0, 100), node(100, 100));
  FrameAllData(0, 0);
  settle();

  // With no arc selected there is nothing to respace or turn round.
  tnSetCurrentModule(MODULE_MAP);
  app->frame()->actions().updateCommands();
  EXPECT_FALSE(command(kRedistributeVertices)->isEnabled());
  EXPECT_FALSE(command(kReverseArcDirection)->isEnabled());

  chooseModuleTool(MODULE_MAP, kSelectArcs);
  leftGesture(onScreen(50, 0, 0), onScreen(50, 0, 0));
  ASSERT_TRUE(processUntil([arc] { return seIsFeatureSelected(seFeatureKind::Arc, arc->id); }));

  constexpr int kMode = 1006, kSegments = 1008, kStatistics = 17473;
  QString title, arcs, total;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* table = static_cast<QTableWidget*>(kitDialogItem(dialog, kStatistics));
    arcs = table->item(0, 1)->text().trimmed();
    total = table->item(2, 1)->text().trimmed();
    static_cast<QComboBox*>(kitDialogItem(dialog, kMode))->setCurrentIndex(1);
    static_cast<CEditZELTFloat*>(kitDialogItem(dialog, kSegments))->SetInt(4);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kRedistributeVertices);
  ASSERT_TRUE(processUntil([arc] { return CoverageBuilder::VertexCount(arc) == 3; }));
  EXPECT_EQ(title, "Redistribute Vertices");
  EXPECT_EQ(arcs, "1");
  EXPECT_TRUE(total.startsWith("100")) << total.toStdString();
  const std::vector<Point3d> p = feGetArcMpoints(arc);
  for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i].x, 25.0 * i, 1e-9);
  EXPECT_EQ(CoverageBuilder::VertexCount(coverage->arcs.head->next), 0) << "the arc left unselected";
  EXPECT_EQ(seCountSelectedFeatureArcs(), 0);

  // Interp. Vertex Elevations on the arc clicked again, its start raised to 10.
  arc->startNode->z = 10.0;
  leftGesture(onScreen(60, 0, 0), onScreen(60, 0, 0));
  ASSERT_TRUE(processUntil([arc] { return seIsFeatureSelected(seFeatureKind::Arc, arc->id); }));
  runInModule(MODULE_MAP, kInterpolateVertexElevations);
  ASSERT_TRUE(processUntil([arc] { return arc->vertices->vertex->z == 7.5; }));
  EXPECT_EQ(arc->vertices->next->next->vertex->z, 2.5);

  // Reverse Arc Direction on the arc still selected: its ends and their "Node1"/"Node2" values change places.
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  ASSERT_TRUE(atts);
  EAttTable& table = *atts->GetTable(FK_ARC);
  table.AddColumn(EAttColumn({"Node1 Head", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  table.AddColumn(EAttColumn({"Node2 Head", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  atts->SetDoubleValue(FK_ARC, arc->id, "Node1 Head", 1.0);
  atts->SetDoubleValue(FK_ARC, arc->id, "Node2 Head", 2.0);
  fpointrec* start = arc->startNode;
  setProjectModifiedFlags(PM_ALL, 0);
  runInModule(MODULE_MAP, kReverseArcDirection);
  ASSERT_TRUE(processUntil([arc, start] { return arc->endNode == start; }));
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "the turned arc is a change to save";
  double head1 = 0.0, head2 = 0.0;
  atts->GetDoubleValue(FK_ARC, arc->id, "Node1 Head", head1);
  atts->GetDoubleValue(FK_ARC, arc->id, "Node2 Head", head2);
  EXPECT_EQ(std::make_pair(head1, head2), std::make_pair(2.0, 1.0));
  EXPECT_EQ(arc->vertices->vertex->z, 2.5);

  // Offset Arc... with its defaults: both sides, 10.0.
  QString offsetTitle;
  whenModal([&offsetTitle](QWidget* dialog) {
    offsetTitle = dialog->windowTitle();
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kOffsetArc);
  ASSERT_TRUE(processUntil([this] { return coverage->arcs.count == 4; }));
  EXPECT_EQ(offsetTitle, "Offset Arc");
  std::vector<double> sides;
  for (const farcrec* a = coverage->arcs.head; a; a = a->next)
    if (a != arc && a->startNode->y != 100.0) sides.push_back(a->startNode->y);
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (std::vector<double>{-10.0, 10.0}));

  QString refusal;
  whenModal([&refusal](QWidget* box) {
    refusal = static_cast<QMessageBox*>(box)->text();
    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kConnectArcPoints);
  ASSERT_TRUE(processUntil([&refusal] { return !refusal.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(refusal, "You must have at least 2 arcs selected, but not more than 3, to execute this command. Aborting.");
  EXPECT_EQ(coverage->arcs.count, 4);
}

// The copies Offset Arc... adds are a change to save: closing afterwards asks about them. A cancelled
// dialog adds nothing and leaves a saved project saved.
TEST_F(ArcCommandsProgramTest, OffsetArcMarksTheProjectModifiedOnlyWhenItAddsCopies) {
  start({"zelt"});
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  feSetActiveCoverage(coverage, false);
  farcrec* arc = feCreateArcBetweenNodes(coverage, node(0, 0), node(100, 0));
  struct Case {
    const char* name;
    const char* answer;
    int arcs;
    bool modified;
  };
  for (const Case& c : {Case{"cancelled", "reject", 1, false}, Case{"accepted", "accept", 3, true}}) {
    SCOPED_TRACE(c.name);
    tnSetCurrentModule(MODULE_MAP);
    seClearSelectedFeatures(true);
    seToggleFeatureArc(arc->id, false);
    setProjectModifiedFlags(PM_ALL, 0);
    bool shown = false;
    whenModal([&shown, &c](QWidget* dialog) {
      shown = true;
      QMetaObject::invokeMethod(dialog, c.answer, Qt::QueuedConnection);
    });
    runInModule(MODULE_MAP, kOffsetArc);
    ASSERT_TRUE(processUntil(
        [&shown] { return shown && !QApplication::activeModalWidget() && FrameAcceptsCommands(); }));
    ASSERT_TRUE(processUntil([this, &c] { return coverage->arcs.count == c.arcs; }));
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.modified);
  }
}

}  // namespace
