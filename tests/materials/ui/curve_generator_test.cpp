// The curve generator window: computing from its controls, OK handing the curves over, Cancel
// deleting them.
#include "data/materials/ui/CDlgCurveGenerator.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "base/units/Units.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "plots/series/XYSeries.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"

namespace {

class CurveGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    gnResetUnits();
    mlResetCurveGeneratorParams();
    xyDeleteAllSeries();
  }
  void TearDown() override { SetUp(); }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }
  RecordingUserInterface ui;
};

TEST_F(CurveGeneratorTest, PresetSandInMetresGivesSixtyPointCurvesThatOkHandsOver) {
  gnSelectUnits(UNITS_LENGTH, 2);  // metres
  int ids[3] = {7, 8, 9};
  std::string heightLabel;
  whenModal([&](QWidget* dialog) {
    click(dialog, IDC_CURVE_VAN_GENUCHTEN);
    click(dialog, IDC_CURVE_PRESET);
    qobject_cast<QComboBox*>(kitDialogItem(dialog, IDC_CURVE_SOIL))->setCurrentText("Sand");
    EXPECT_FALSE(kitDialogItem(dialog, IDC_CURVE_THETA_S)->isEnabled()) << "presets fix the soil values";
    EXPECT_TRUE(kitDialogItem(dialog, IDC_CURVE_POINT_VALUE)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(kitDialogItem(dialog, IDC_CURVE_HEIGHT))->text(), "10.0");
    click(dialog, IDC_CURVE_COMPUTE);
    // The moisture curve's button shows the computed curve.
    const auto* curveButton = dynamic_cast<CButtonXYSeries*>(kitDialogItem(dialog, IDC_CURVE_VIEW));
    EXPECT_TRUE(curveButton && xyGetNumPoints(curveButton->SeriesId()) == 60);
    click(dialog, 1);
  });
  ASSERT_TRUE(mlGenerateCurves("sand", ids[0], ids[1], ids[2]));
  for (int id : ids) {
    std::vector<double> x;
    xyGetXValues(id, x);
    ASSERT_EQ(x.size(), 60u) << id;
    EXPECT_EQ(x.front(), -10.0);
    EXPECT_EQ(x.back(), 0.0);
  }
  EXPECT_EQ(xyGetSeriesName(ids[0]), "sand mc Sand");
  EXPECT_EQ(mlCurveGeneratorParams().curveType, CURVE_VAN_GENUCHTEN);
  EXPECT_EQ(mlCurveGeneratorParams().soilTexture, 8);
}

// A height typed before the user turns to the parameter source is the one the curves span.
TEST_F(CurveGeneratorTest, ATypedHeightSurvivesAChangeOfParameterSource) {
  int ids[3] = {-1, -1, -1};
  QString shown;
  whenModal([&](QWidget* dialog) {
    click(dialog, IDC_CURVE_VAN_GENUCHTEN);
    auto* height = qobject_cast<QLineEdit*>(kitDialogItem(dialog, IDC_CURVE_HEIGHT));
    // Typed, then the edit loses the focus to the source button.
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(height, &in);
    height->setText("25");
    QApplication::sendEvent(height, &out);
    click(dialog, IDC_CURVE_PRESET);
    shown = height->text();
    click(dialog, IDC_CURVE_COMPUTE);
    click(dialog, 1);
  });
  ASSERT_TRUE(mlGenerateCurves("clay", ids[0], ids[1], ids[2]));
  EXPECT_EQ(shown, "25.0");
  std::vector<double> x;
  xyGetXValues(ids[0], x);
  ASSERT_FALSE(x.empty());
  EXPECT_EQ(x.front(), -25.0);
  EXPECT_EQ(mlCurveGeneratorParams().maxHeight, 25.0);
}

TEST_F(CurveGeneratorTest, CancelAfterComputeKeepsTheMaterialsCurvesAndDeletesTheNewSeries) {
  int ids[3] = {-1, -1, -1};
  whenModal([&](QWidget* dialog) {
    click(dialog, IDC_CURVE_COMPUTE);
    click(dialog, 2);
  });
  EXPECT_FALSE(mlGenerateCurves("clay", ids[0], ids[1], ids[2]));
  EXPECT_EQ(ids[0], -1);
  for (int id = 1; id <= 3; ++id) EXPECT_FALSE(xySeriesExists(id)) << id;
}

}  // namespace
