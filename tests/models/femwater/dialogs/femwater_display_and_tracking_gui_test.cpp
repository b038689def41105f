// The FEMWATER particle tracking dialog on screen, which edits the simulation's own fields on OK only,
// and the "Femwater" display page, whose OK marks every boundary-condition list dirty even when
// nothing changed and whose Check None leaves the radius alone.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "FemwaterFixture.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "models/femwater/ui/CDlgDispOptsFemwater.h"
#include "models/femwater/ui/CDlgFWParticleTracking.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

using namespace dialogcontrols;

class FemwaterDisplayAndTrackingTest : public FemwaterFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void TearDown() override {
    fwExchangeDisplayOptions(2);
    FemwaterFixture::TearDown();
  }
};

TEST_F(FemwaterDisplayAndTrackingTest, TheTrackingDialogStoresItsFieldsOnOkOnly) {
  using D = CDlgFWParticleTracking;
  for (bool accept : {false, true}) {
    whenModal([accept](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), "FEMWATER Particle Tracking");
      dynamic_cast<CEditZELT*>(kitDialogItem(w, D::IDC_GRIDS_Y))->SetInt(4);
      click(w, D::IDC_AVERAGE_VELOCITY);
      click(w, accept ? IDC_KIT_OK : IDC_KIT_CANCEL);
    });
    EXPECT_EQ(fwEditParticleTracking(), accept);
    EXPECT_EQ(fwRecord().trackGridsY, accept ? 4 : 1);
    EXPECT_EQ(fwRecord().trackPattern, accept ? 0 : 1);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, accept);
  }
}

TEST_F(FemwaterDisplayAndTrackingTest, OkMarksEveryListDirtyAndCheckNoneLeavesTheRadius) {
  fwDispAtts().wellRadius = 2.5;
  fwDispAtts().SetDirty(0);
  CDlgDispOptsFemwater page;
  page.Exchange(true, fwDispAtts());
  page.OnSetActive();
  click(&page, CDlgDispOptsFemwater::IDC_CHECK_NONE);
  page.OnOK();
  page.Exchange(false, fwDispAtts());
  fwdispoptsrec& o = fwDispAtts();
  for (EDispAtt* att : std::initializer_list<EDispAtt*>{&o.wells, &o.head, &o.bcValues, &o.symbolLegend, &o.wellSuperNode}) {
    EXPECT_FALSE(att->IsOn());
    EXPECT_TRUE(att->IsDirty());
  }
  EXPECT_TRUE(o.canalNodes.IsDirty());
  EXPECT_EQ(o.wellRadius, 2.5);
}

// "Check All" and "Check None" set the thirteen boxes of the boundary conditions only; the "Canals"
// group keeps its boxes, which the page edits like the others.
TEST_F(FemwaterDisplayAndTrackingTest, TheCheckButtonsLeaveTheCanalsGroup) {
  using D = CDlgDispOptsFemwater;
  for (bool all : {true, false}) {
    SCOPED_TRACE(all ? "Check All" : "Check None");
    fwExchangeDisplayOptions(2);
    fwdispoptsrec& o = fwDispAtts();
    o.wells.SetOn(all ? 0 : 1);
    o.reachIds.SetOn(1);
    o.reachNodeIds.SetOn(0);
    o.flowDirections.SetOn(1);
    o.siphons.SetOn(0);
    o.weirs.size = 9;
    CDlgDispOptsFemwater page;
    page.Exchange(true, o);
    page.OnSetActive();
    click(&page, all ? D::IDC_CHECK_ALL : D::IDC_CHECK_NONE);
    click(&page, D::IDC_REACH_NODE_IDS);
    page.OnOK();
    page.Exchange(false, o);
    for (EDispAtt* att : std::initializer_list<EDispAtt*>{&o.wells, &o.wellSuperNode, &o.gradFluxConc, &o.bcValues,
                                                          &o.symbolLegend})
      EXPECT_EQ(att->IsOn() != 0, all);
    EXPECT_TRUE(o.reachIds.IsOn() && o.flowDirections.IsOn());
    EXPECT_TRUE(o.reachNodeIds.IsOn()) << "ticked on the page";
    EXPECT_FALSE(o.siphons.IsOn());
    EXPECT_EQ(o.weirs.size, 9);
  }
}

}  // namespace
