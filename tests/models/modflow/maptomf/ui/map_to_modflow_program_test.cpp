// Map -> MODFLOW in the running program: from Feature Objects it asks "Map -> Model" and draws the
// mapped wells and general heads; from a coverage's "Map To" > "MODFLOW/MODPATH" it maps at once.
#include <gtest/gtest.h>

#include <QAbstractButton>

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

namespace {

constexpr int kMapToModflow = 37401, kApplicable = 6, kOk = 1;
constexpr int kGhb = 2, kWell = 3;

class MapToModflowProgramTest : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    start({"zelt"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({10, 10, 1, 100.0, 100.0, 10.0}));
    ASSERT_TRUE(mfNewSimulation());
    gdModflowDisp.wells.SetOn(1);
    gdModflowDisp.generalHead.SetOn(1);
  }
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    ModflowProgramFixture::TearDown();
  }

  // A MODFLOW coverage, made active, with a well at (45, 45) and a general-head arc down x = 5.
  coveragerec* wellAndHeadCoverage() {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.SetBcTypes({"Wells", "General Head"});
    atts.RebuildTables();
    fpointrec* well = nullptr;
    const Point3d at{45.0, 45.0, 5.0};
    feNewFeaturePoint(c, &well, 'p', &at);
    EAttTable& points = *atts.GetTable(FK_POINT);
    points.SetStringValueByName(points.FindRowById(well->info->id), "Type", "well");
    atts.SetDoubleValue(FK_POINT, well->info->id, "Flow rate", -100.0);
    fpointrec *a = nullptr, *b = nullptr;
    const Point3d p{5.0, 0.0, 0.0}, q{5.0, 100.0, 0.0};
    feNewFeaturePoint(c, &a, 'n', &p);
    feNewFeaturePoint(c, &b, 'n', &q);
    farcrec* arc = nullptr;
    feNewFeatureArc(c, &arc);
    arc->startNode = a;
    arc->endNode = b;
    arc->labelPoint = Point3d{5.0, 50.0, 0.0};
    feLinkArcToNodes(arc);
    atts.AddFeatureRow(arc->id, FK_ARC);
    EAttTable& arcs = *atts.GetTable(FK_ARC);
    arcs.SetStringValueByName(arcs.FindRowById(arc->id), "Type", "gen. head");
    atts.SetDoubleValue(FK_ARC, arc->id, "Cond.", 1.0);
    feSetActiveCoverage(c, false);
    return c;
  }
};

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
  app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(c->treeItem),
                                                      Qt::NoModifier);
  ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
  ptRunContextCommand(ptPrepareContextMenu(c->treeItem, 0, 0), kMapToModflow);
  ASSERT_TRUE(processUntil([] { return mfModelData()->GetNumBcs(kWell) == 1 && commandsAccepted(); }));
  EXPECT_FALSE(asked);
}

}  // namespace
