// The attribute table of an ART3D coverage: points only, with the point types ART3D knows.
#include <gtest/gtest.h>

#include <QTest>

#include "data/tree/TreeLookups.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "models/art3d/ui/CDlgART3DFProp.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

// Adds a recording user interface to the conceptual model fixture, and makes sure of the
// application object that Qt widgets need.
class Art3dFeatureTableTest : public ConModTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  RecordingUserInterface ui;
};

TEST_F(Art3dFeatureTableTest, ACoverageWithoutMeasurementsOffersOnlyAnyOrNone) {
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  // The model is named before the coverage is created under it.
  model->GetModel()->m_model = "ART3D";
  coveragerec* c = nullptr;
  feNewFeatureCoverage(&c, &feCoverageList, true, model);
  // Observation points with a colour but no measurement yet.
  fcGetCoverageAtts(c)->SetObsTypes({"Color"});
  // The tables are rebuilt after each change of the observation types, before a dialog is opened
  // on the coverage.
  fcGetCoverageAtts(c)->RebuildTables();
  fpointrec* p = nullptr;
  const Point3d at{1.0, 2.0, 0.0};
  feNewFeaturePoint(c, &p, 'p', &at);
  CDlgART3DFProp dialog(c);
  // The feature type is added and the selections collected before the dialog is shown; the second
  // dialog repeats this order.
  dialog.AddFeatureType("Points");
  dialog.CollectSelections();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QStringList filters;
  for (int i = 0; i < dialog.TypeFilterCombo()->count(); ++i) filters << dialog.TypeFilterCombo()->itemText(i);
  EXPECT_EQ(filters, QStringList{"ANY/NONE"});
  EXPECT_EQ(dialog.FeatureTypeCombo()->count(), 1) << "only the points are listed";
  // The column is looked up by its head, and the check keeps a missing one from being used as an
  // index.
  const int type = dialog.GetWorkingTable()->GetColumnIndex("Type");
  ASSERT_GE(type, 0);
  std::vector<std::string> choices;
  dialog.GetCellChoices(type, choices);
  EXPECT_EQ(choices, std::vector<std::string>{"NONE"});
  dialog.hide();

  // "Conc" is a measurement while "Color" is not, so the same point can now be an observation
  // point.
  fcGetCoverageAtts(c)->SetObsTypes({"Color", "Conc"});
  fcGetCoverageAtts(c)->RebuildTables();
  CDlgART3DFProp measured(c);
  measured.AddFeatureType("Points");
  measured.CollectSelections();
  measured.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&measured));
  // The list is reused without clearing. The call replaces its content, or "NONE" would appear
  // twice below.
  measured.GetCellChoices(measured.GetWorkingTable()->GetColumnIndex("Type"), choices);
  measured.hide();
  EXPECT_EQ(choices, (std::vector<std::string>{"NONE", "obs. pt"}));
}

}  // namespace
