/*
 * Drives the real-valued slider, its paired edit field and the lighting options dialog through
 * live Qt widgets. The slider tests feed values in decimal units and check both the integer
 * position Qt holds and the real value read back. Pairing joins two children of one parent widget
 * by control id, after which a change in one shows in the other. The dialog test queues its clicks
 * before opening the modal dialog, because the opening call returns when the dialog has ended.
 * Lighting state is global, so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "uikit/ui/BuddyValue.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DlgShadingOpts.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "wingui/draw/Lighting.h"
#include "support/ModalDialogs.h"

namespace {

// QApplication keeps references to argc and argv for its whole life, so they are globals here, not
// locals of the setup function.
int lightingAndSliderGuiArgc = 1;
char lightingAndSliderGuiName[] = "zelt-test";
char* lightingAndSliderGuiArgv[] = {lightingAndSliderGuiName, nullptr};

class LightingAndSliderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A process can hold one QApplication, and an earlier suite may already have made it. It is
    // not deleted here, so later suites can go on using it.
    if (!qApp) new QApplication(lightingAndSliderGuiArgc, lightingAndSliderGuiArgv);
  }
  void TearDown() override {
    // Both calls undo global state: the installed dialog runner and the current lighting would
    // otherwise carry over into the next test.
    drSetLightingDialogRunner(nullptr);
    drResetLighting();
  }
};

TEST_F(LightingAndSliderTest, RealSliderTakesABuddysValueInItsScale) {
  QWidget dialog;
  CSliderCtrlZELTFloat slider(6, &dialog);
  slider.SetDecimals(2);
  slider.SetRange(0.0, 1.0);
  BuddyValue value;
  value.kind = BuddyValue::Real;
  value.real = 0.257;
  value.decimals = -1;
  // With two decimals a position is a hundredth: 0.257 becomes 25.7 and is cut to 25, not rounded
  // up to 26.
  slider.TakeBuddyValue(value);
  EXPECT_EQ(slider.value(), 25);
  EXPECT_DOUBLE_EQ(slider.GetPos(), 0.25);

  slider.SetLineSize(0.05);
  // Three decimals make a position a thousandth, so the range end 1.0 becomes 1000. The position
  // is worked out again from the stored 0.257, not from the cut 0.25, which would have given 250.
  slider.SetDecimals(3);
  EXPECT_EQ(slider.maximum(), 1000);
  EXPECT_DOUBLE_EQ(slider.GetLineSize(), 0.05) << "the real step survives a change of scale";
  EXPECT_DOUBLE_EQ(slider.GetPos(), 0.257) << "the stored value comes back in the finer scale";

  // Each setter moves one end and keeps the other. In thousandths the range 0.5 to 2.5 is 500 to
  // 2500.
  slider.SetRangeMax(2.5);
  slider.SetRangeMin(0.5);
  double low = 0, high = 0;
  slider.GetRange(low, high);
  EXPECT_EQ(std::pair(low, high), std::pair(0.5, 2.5));
  EXPECT_EQ(std::pair(slider.minimum(), slider.maximum()), std::pair(500, 2500));
}

TEST_F(LightingAndSliderTest, SliderAndEditFollowEachOtherWithoutEcho) {
  QWidget dialog;
  CSliderCtrlZELTFloat slider(6, &dialog);
  CEditZELTFloat edit(7, &dialog);
  slider.SetDecimals(2);
  slider.SetRange(0.0, 1.0);
  slider.SetLineSize(0.01);
  edit.SetDoubleRange(0.0, 1.0);
  edit.SetDouble(0.4, 2);
  // The edit's id comes first, then the slider's. Pairing itself moves the slider to the edit's
  // 0.4, which is position 40.
  ASSERT_TRUE(dlgPairControls(&dialog, 7, 6));
  EXPECT_EQ(slider.value(), 40);
  edit.SetDouble(0.75, 2);
  EXPECT_EQ(slider.value(), 75) << "the edit's value moves the slider";
  // The line size 0.01 is one position at two decimals, so a single step goes from 75 to 76.
  slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), "0.76") << "a slider step shows in the edit";
}

TEST_F(LightingAndSliderTest, PairingLeavesTheEditsValueAsItWas) {
  // Pairing pushes the slider's position back into the edit: a dialog opened on 0.29 and closed
  // with OK must still read 0.29 from its edit.
  for (const double start : {0.29, 0.57, 0.58, 0.4}) {
    QWidget dialog;
    CSliderCtrlZELTFloat slider(6, &dialog);
    CEditZELTFloat edit(7, &dialog);
    slider.SetRange(0.0, 1.0);
    slider.SetDecimals(2);
    edit.SetDoubleRange(0.0, 1.0);
    // These starts are picked for their binary form: 0.29 * 100 comes out just below 29, so plain
    // truncation would give position 28 and write 0.28 back into the edit.
    edit.SetDouble(start, -1);
    ASSERT_TRUE(dlgPairControls(&dialog, 7, 6));
    EXPECT_DOUBLE_EQ(edit.GetDouble(), start);
    EXPECT_DOUBLE_EQ(slider.GetPos(), start);
  }
}

TEST_F(LightingAndSliderTest, LightingDialogPlacesTheLightAndFollowsTheLightSourceCheck) {
  kitInstallLightingDialog();
  drLighting start;
  start.lightSource = 1;
  start.ambient = 0.3;
  bool checked = false;
  // The callback is handed over before DoModal, which blocks until the dialog closes. The flag it
  // sets near its end shows that the steps really ran.
  whenModal([&checked](QWidget* dialog) {
    if (!dialog) return ADD_FAILURE() << "no dialog";
    EXPECT_EQ(dialog->windowTitle(), "Lighting Options");
    EXPECT_NE(kitDialogItem(dialog, 56565), nullptr) << "the Help button";
    auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(dialog, 7));
    EXPECT_EQ(edit->text(), "0.30");
    QWidget* canvas = kitDialogItem(dialog, 5);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(canvas->width() / 4, canvas->height() / 2));
    QTest::mouseClick(kitDialogItem(dialog, 11), Qt::LeftButton);
    for (int id : {12, 6, 7, 1037, 15}) EXPECT_FALSE(kitDialogItem(dialog, id)->isEnabled()) << id;
    // This click comes while the light source is off and its controls are disabled. It moves the
    // light from half to a quarter of the height, which is the 0.25 expected for lightY below.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(canvas->width() / 4, canvas->height() / 4));
    QTest::mouseClick(kitDialogItem(dialog, 11), Qt::LeftButton);
    for (int id : {12, 6, 7, 1037, 15}) EXPECT_TRUE(kitDialogItem(dialog, id)->isEnabled()) << id;
    checked = true;
    QTest::mouseClick(kitDialogItem(dialog, 1), Qt::LeftButton);
  });
  drShadingOptions options(start);
  CDlgShadingOpts dialog(options);
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(checked);
  EXPECT_FLOAT_EQ(dialog.Options().result().lightX, 0.25f);
  EXPECT_FLOAT_EQ(dialog.Options().result().lightY, 0.25f) << "a click with the light source off places it too";
  EXPECT_DOUBLE_EQ(drGetLightingState().ambient, drLighting{}.ambient)
      << "the preview gives the layer's lighting back after drawing";

  // The timer has to be started first: it fires inside the event loop of the modal dialog that
  // drLightingDialog opens, and clicks the button with id 2 to end it.
  QTimer::singleShot(100, [] {
    if (QWidget* d = QApplication::activeModalWidget()) QTest::mouseClick(kitDialogItem(d, 2), Qt::LeftButton);
  });
  EXPECT_EQ(drLightingDialog(), 0) << "cancel through the layer's entry";
}

}  // namespace
