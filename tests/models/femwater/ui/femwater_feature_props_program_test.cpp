// The feature properties of a FEMWATER coverage in the running program: Properties on the selected
// arcs of the active coverage opens the FEMWATER dialog on the arcs, with the flow types in
// "BC type:" and the flux rate headed with its units.
#include <gtest/gtest.h>

#include <QApplication>

#include "RunningProgramFixture.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/TreeLookups.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/TopologyLinks.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/ui/CDlgFPropFW.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

constexpr int kEditProperties = 37349, kToolSelectArcs = 35330;

using FemwaterFeaturePropsProgramTest = RunningProgramFixture;

TEST_F(FemwaterFeaturePropsProgramTest, PropertiesOfSelectedArcsOpenTheFemwaterDialog) {
  start({"zelt"});
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "FEMWATER";
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  atts.SetBcTypes({"Flow BC"});
  atts.RebuildTables();
  // The module and tool before selecting: a change of either clears the selections.
  tnSetCurrentModule(MODULE_MAP);
  tnSetCurrentTool(kToolSelectArcs);
  for (double y : {0.0, 10.0}) {
    fpointrec *start = nullptr, *end = nullptr;
    const Point3d a{0.0, y, 0.0}, b{10.0, y, 0.0};
    feNewFeaturePoint(coverage, &start, 'n', &a);
    feNewFeaturePoint(coverage, &end, 'n', &b);
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    arc->startNode = start;
    arc->endNode = end;
    feLinkArcToNodes(arc);
    atts.AddFeatureRow(arc->id, FK_ARC);
    seToggleFeatureArc(arc->id, false);
  }
  feSetActiveCoverage(coverage, true);

  QStringList offered;
  std::string kind, heading;
  whenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgFPropFW*>(modal);
    ASSERT_NE(dialog, nullptr);
    kind = dialog->FeatureTypeCombo()->currentText().toStdString();
    for (int i = 0; i < dialog->TypeFilterCombo()->count(); ++i) offered << dialog->TypeFilterCombo()->itemText(i);
    heading = dialog->Grid()->GetItemText(0, dialog->GetWorkingTable()->GetColumnIndex("Flux rate"));
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kEditProperties);
  ASSERT_TRUE(processUntil([&] { return !offered.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(kind, "Arcs");
  EXPECT_EQ(offered, (QStringList{"ANY/NONE", "spec. head", "spec. flux", "variable flux"}));
  EXPECT_EQ(heading, "Flux rate\n(ft/d)");
  seClearSelectedFeatures(true);
}

}  // namespace
