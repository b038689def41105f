// The FEMWATER initial conditions on screen: OK refuses while a file the current choices need is
// missing (naming it without its folder) and accepts a missing file they do not need; the controls a
// run type uses; Cancel takes back a generated file name; the generator and the chooser without a 2D
// scatter set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <fstream>

#include "FemwaterFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterSet.h"
#include "models/femwater/ui/CDlgFWGenerateIC.h"
#include "models/femwater/ui/CDlgFWInitialConditions.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

using namespace dialogcontrols;
using D = CDlgFWInitialConditions;

class FemwaterInitialConditionsDialogTest : public FemwaterFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // A record of the given run type, 0 flow, 1 transport or 2 coupled. It names three files in the
  // scratch folder, none of which exists, so OK must refuse as soon as the choices need one of
  // them.
  femwaterrec record(int type) {
    femwaterrec r;
    r.simulationType = type;
    r.modelFolder = modelFolder();
    r.icPressureHeadFile = modelFolder() + "initial.phd";
    r.icConcentrationFile = modelFolder() + "initial.con";
    r.flowPressureHeadFile = modelFolder() + "flow.phd";
    return r;
  }
};

TEST_F(FemwaterInitialConditionsDialogTest, OkChecksTheFilesOfTheCurrentChoices) {
  D flow(record(0));
  flow.show();
  EXPECT_TRUE(on(&flow, D::IDC_TOTAL_HEAD));
  EXPECT_FALSE(on(&flow, D::IDC_GENERATE));
  EXPECT_FALSE(on(&flow, D::IDC_CONC_FROM_FILE));
  click(&flow, D::IDC_CONC_FROM_FILE);
  click(&flow, IDC_KIT_OK);
  EXPECT_EQ(flow.result(), 1) << "the concentration file is no flow run's";
  EXPECT_TRUE(ui.takeMessageTexts().empty());

  D fromFile(record(0));
  fromFile.show();
  // Taking the heads from a file enables the generator and the file name and disables the constant
  // head, the opposite of the state checked for the first dialog.
  click(&fromFile, D::IDC_HEAD_FROM_FILE);
  EXPECT_TRUE(on(&fromFile, D::IDC_GENERATE));
  EXPECT_TRUE(on(&fromFile, D::IDC_IC_HEAD_FILE));
  EXPECT_FALSE(on(&fromFile, D::IDC_TOTAL_HEAD));
  click(&fromFile, IDC_KIT_OK);
  // A refused OK leaves the dialog open, so the same dialog can go on to the hot start check.
  EXPECT_TRUE(fromFile.isVisible());
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Attention: the file initial.phd does not exist"}));
  click(&fromFile, D::IDC_HOT_START);
  EXPECT_FALSE(on(&fromFile, D::IDC_GENERATE)) << "a hot start generates nothing";
  click(&fromFile, IDC_KIT_CANCEL);
}

TEST_F(FemwaterInitialConditionsDialogTest, ATransportRunNeedsItsFlowFile) {
  D transport(record(1));
  transport.show();
  EXPECT_FALSE(on(&transport, D::IDC_GENERATE));
  EXPECT_TRUE(on(&transport, D::IDC_FLOW_FILE));
  EXPECT_TRUE(on(&transport, D::IDC_FLOW_TRANSIENT));
  click(&transport, IDC_KIT_OK);
  // Taking the messages also empties the list, so each check sees only what was reported since the
  // last one.
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Attention: the file flow.phd does not exist"}));
  // Only the file's existence matters to OK; the content is a dummy. The same dialog is then
  // accepted on the second click, which shows that the check is made anew each time.
  std::ofstream(folder / "flow.phd") << "x";
  click(&transport, IDC_KIT_OK);
  EXPECT_EQ(transport.result(), 1);
}

TEST_F(FemwaterInitialConditionsDialogTest, ACoupledColdStartFromConstantsHasNoFileFormat) {
  D coupled(record(2));
  coupled.show();
  EXPECT_FALSE(on(&coupled, D::IDC_IC_ASCII));
  EXPECT_FALSE(on(&coupled, D::IDC_FLOW_ASCII));
  // Reading the concentrations from a file brings in the format choice. The generator stays
  // disabled, because it serves the pressure heads and those still come from a constant.
  click(&coupled, D::IDC_CONC_FROM_FILE);
  EXPECT_TRUE(on(&coupled, D::IDC_IC_ASCII));
  EXPECT_TRUE(on(&coupled, D::IDC_IC_CONC_FILE));
  EXPECT_FALSE(on(&coupled, D::IDC_GENERATE));
}

TEST_F(FemwaterInitialConditionsDialogTest, AStoredNameIsShownInTheModelFolderAndCancelUndoesAGeneratedFile) {
  fwRecord() = record(0);
  // A name without a folder. The dialog's copy shows it with the model folder in front, while the
  // record keeps the bare name until OK.
  fwRecord().icPressureHeadFile = "bare.phd";
  whenModal([this](QWidget* w) {
    EXPECT_EQ(dynamic_cast<D*>(w)->record.icPressureHeadFile, modelFolder() + "bare.phd");
    // What Generate IC... stores at once.
    fwRecord().icPressureHeadFile = modelFolder() + "generated.phd";
    click(w, IDC_KIT_CANCEL);
  });
  EXPECT_FALSE(fwEditInitialConditions());
  // The name set behind the open dialog is gone: Cancel restores the record as it was before the
  // dialog, down to the bare name.
  EXPECT_EQ(fwRecord().icPressureHeadFile, "bare.phd");
  whenModal([](QWidget* w) { click(w, IDC_KIT_OK); });
  EXPECT_TRUE(fwEditInitialConditions());
  EXPECT_EQ(fwRecord().icPressureHeadFile, modelFolder() + "bare.phd") << "stored back as shown";
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));
}

TEST_F(FemwaterInitialConditionsDialogTest, TheGeneratorAndTheChooserNeedAScatterSet) {
  fwGenerateInitialHeads();
  Guid id;
  std::string name = "kept";
  // On refusal the caller's name must stay untouched, so it starts with a recognisable value.
  EXPECT_FALSE(fwSelectScatterDataSet(id, name));
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(ui.messageTexts(),
            (std::vector<std::string>(2, "There must be a 2D scatter point set in memory to access this feature.")));
}

TEST_F(FemwaterInitialConditionsDialogTest, TheChooserHandsBackTheActiveSetAndDataSet) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* set = scCreateScatterSet(list, false);
  EDataSetList::ScalarSteps steps;
  steps.name = "water table";
  // One time step with a single value, matched by one time. The data set must also be made active,
  // since the chooser offers the active one.
  steps.values = {{1.0f}};
  steps.times = {0.0};
  set->points.scalars.SetActive(set->points.scalars.NewScalarDataSet(5, steps, nullptr, nullptr));
  whenModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Select Scatter Set and Data Set");
    // The chooser is the generator's dialog with the head limits hidden.
    EXPECT_TRUE(kitDialogItem(w, CDlgFWGenerateIC::IDC_MINIMUM)->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(w, CDlgFWGenerateIC::IDC_DATA_SET))->text(), "water table");
    click(w, IDC_KIT_OK);
  });
  Guid id;
  std::string name;
  EXPECT_TRUE(fwSelectScatterDataSet(id, name));
  EXPECT_EQ(id, set->guid);
  EXPECT_EQ(name, "water table");
  // The scatter list is global and not part of the fixture's clean-up. A set left behind would
  // break the test that expects none.
  scDeleteAllScatterSets(list);
}

}  // namespace
