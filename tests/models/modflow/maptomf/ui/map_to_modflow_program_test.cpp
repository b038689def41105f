// Map -> MODFLOW in the running program: from Feature Objects it asks "Map -> Model" and draws the
// mapped wells and general heads; from a coverage's "Map To" > "MODFLOW/MODPATH" it maps at once,
// drawing specified heads and barriers, and names the lakes without bathymetry in one warning.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "app/frame/ModflowProgramFixture.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/TopologyLinks.h"
#include "models/modflow/griddata/BarrierData.h"

namespace {

constexpr int kMapToModflow = 37401, kApplicable = 6, kOk = 1;
constexpr int kGhb = 2, kWell = 3, kChd = 5;

class MapToModflowProgramTest : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    start({"zelt"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({10, 10, 1, 100.0, 100.0, 10.0}));
    ASSERT_TRUE(mfNewSimulation());
    gdModflowDisp.wells.SetOn(1);
    gdModflowDisp.generalHead.SetOn(1);
    gdModflowDisp.specifiedHead.SetOn(1);
    gdModflowDisp.barrier.SetOn(1);
  }
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    ModflowProgramFixture::TearDown();
  }

  // A MODFLOW coverage, made active, with a well at (45, 45) and a general-head arc down x = 5.
  coveragerec* wellAndHeadCoverage() {
    coveragerec* c = mappedCoverage({"Wells", "General Head"});
    ECovAtts& atts = *fcGetCoverageAtts(c);
    fpointrec* well = nullptr;
    const Point3d at{45.0, 45.0, 5.0};
    feNewFeaturePoint(c, &well, 'p', &at);
    EAttTable& points = *atts.GetTable(FK_POINT);
    points.SetStringValueByName(points.FindRowById(well->info->id), "Type", "well");
    atts.SetDoubleValue(FK_POINT, well->info->id, "Flow rate", -100.0);
    farcrec* arc = typedArc(c, {5.0, 0.0, 0.0}, {5.0, 100.0, 0.0}, "gen. head");
    atts.SetDoubleValue(FK_ARC, arc->id, "Cond.", 1.0);
    return c;
  }

  // An active MODFLOW coverage of the source/sink kinds.
  static coveragerec* mappedCoverage(const std::set<std::string>& kinds) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.SetBcTypes(kinds);
    atts.RebuildTables();
    feSetActiveCoverage(c, false);
    return c;
  }
  // An arc of the type between two new nodes.
  static farcrec* typedArc(coveragerec* c, Point3d p, Point3d q, const std::string& type) {
    fpointrec *a = nullptr, *b = nullptr;
    feNewFeaturePoint(c, &a, 'n', &p);
    feNewFeaturePoint(c, &b, 'n', &q);
    farcrec* arc = nullptr;
    feNewFeatureArc(c, &arc);
    arc->startNode = a;
    arc->endNode = b;
    arc->labelPoint = Point3d{(p.x + q.x) / 2, (p.y + q.y) / 2, 0.0};
    feLinkArcToNodes(arc);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.AddFeatureRow(arc->id, FK_ARC);
    EAttTable& arcs = *atts.GetTable(FK_ARC);
    arcs.SetStringValueByName(arcs.FindRowById(arc->id), "Type", type);
    return arc;
  }
  // The coverage's "Map To" > "MODFLOW/MODPATH".
  void mapFromTheExplorer(coveragerec* c) {
    app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(c->treeItem),
                                                        Qt::NoModifier);
    ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
    ptRunContextCommand(ptPrepareContextMenu(c->treeItem, 0, 0), kMapToModflow);
  }
};

TEST_F(MapToModflowProgramTest, SpecifiedHeadsAndABarrierAreDrawn) {
  coveragerec* c = mappedCoverage({"Specified Head", "Barrier"});
  farcrec* heads = typedArc(c, {5.0, 0.0, 0.0}, {5.0, 100.0, 0.0}, "spec. head");
  fcGetCoverageAtts(c)->SetDoubleValue(FK_ARC, heads->id, "Node1 Head-Stage", 10.0);
  farcrec* barrier = typedArc(c, {50.0, 0.0, 0.0}, {50.0, 100.0, 0.0}, "barrier");
  fcGetCoverageAtts(c)->SetDoubleValue(FK_ARC, barrier->id, "Hyd. char.", 0.01);
  ASSERT_NO_FATAL_FAILURE(mapFromTheExplorer(c));
  ASSERT_TRUE(processUntil([] { return mfModelData()->GetNumBcs(kChd) == 10 && commandsAccepted(); }));
  ASSERT_TRUE(mfBarrierData());
  EXPECT_EQ(mfBarrierData()->numBarriers, 10);
  EXPECT_TRUE(processUntil([this] { return displayListShown("mf_spechead") && displayListShown("mf_horzflow"); }));
}

TEST_F(MapToModflowProgramTest, LakesWithoutBathymetryAreNamedInOneWarning) {
  coveragerec* c = mappedCoverage({"Lake"});
  ECovAtts& atts = *fcGetCoverageAtts(c);
  for (const char* name : {"A", "B"}) {
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(c, &polygon);
    atts.AddFeatureRow(polygon->id, FK_POLYGON);
    EAttTable& table = *atts.GetTable(FK_POLYGON);
    table.SetStringValueByName(table.FindRowById(polygon->id), "Type", "lake");
    table.SetStringValueByName(table.FindRowById(polygon->id), "Name", name);
  }
  static std::vector<std::string> shown;
  shown.clear();
  whenModal([](QWidget* box) {
    shown.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
    qobject_cast<QMessageBox*>(box)->accept();
  });
  ASSERT_NO_FATAL_FAILURE(mapFromTheExplorer(c));
  ASSERT_TRUE(processUntil([] { return !shown.empty() && commandsAccepted(); }));
  EXPECT_EQ(shown, (std::vector<std::string>{"The bathymetry is not defined for the following lake(s): A, B. These "
                                             "lakes will not be assigned to the MODFLOW grid."}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no second warning";
}

TEST_F(MapToModflowProgramTest, FeatureObjectsAsksTheScopeAndDrawsTheMappedSymbols) {
  wellAndHeadCoverage();
  bool shown = false, applicable = false;
  whenModal([&](QWidget* dialog) {
    shown = dialog->windowTitle() == "Map -> Model";
    applicable = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kApplicable))->isChecked();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kOk))->click();
  });
  runInModule(MK_MAP, kMapToModflow);
  ASSERT_TRUE(processUntil([] { return mfModelData()->GetNumBcs(kWell) == 1 && commandsAccepted(); }));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(applicable);
  EXPECT_EQ(mfModelData()->GetNumBcs(kGhb), 10);
  EXPECT_TRUE(processUntil([this] { return displayListShown("mf_Wells") && displayListShown("mf_genhead"); }));
}

TEST_F(MapToModflowProgramTest, TheCoveragesMapToMenuMapsWithoutTheDialog) {
  coveragerec* c = wellAndHeadCoverage();
  bool asked = false;
  whenModal([&](QWidget* dialog) {
    asked = true;
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  ASSERT_NO_FATAL_FAILURE(mapFromTheExplorer(c));
  ASSERT_TRUE(processUntil([] { return mfModelData()->GetNumBcs(kWell) == 1 && commandsAccepted(); }));
  EXPECT_FALSE(asked);
}

}  // namespace
