// The curve generator window: computing from its controls, OK handing the curves over, Cancel
// deleting them.
#include "data/materials/ui/CDlgCurveGenerator.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

#include "base/units/Units.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "data/series/ui/DlgXYSeries.h"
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

// Each curve's count and range stand under its picture, the range labels even while it has no points.
TEST_F(CurveGeneratorTest, EachCurveShowsItsPointCountAndRange) {
  std::vector<std::string> before, after;
  const auto summaries = [](QWidget* dialog) {
    std::vector<std::string> texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text().startsWith("Num pts.:")) texts.push_back(label->text().toStdString());
    return texts;
  };
  whenModal([&](QWidget* dialog) {
    before = summaries(dialog);
    click(dialog, IDC_CURVE_COMPUTE);  // the default linear front: two points each
    after = summaries(dialog);
    click(dialog, 2);
  });
  int ids[3] = {-1, -1, -1};
  mlGenerateCurves("clay", ids[0], ids[1], ids[2]);
  const std::string empty = "Num pts.: 0  Min Y:   Max Y: ";
  EXPECT_EQ(before, (std::vector<std::string>{empty, empty, empty}));
  EXPECT_EQ(after, (std::vector<std::string>{"Num pts.: 2  Min Y: 0.045  Max Y: 0.43",
                                         "Num pts.: 2  Min Y: 0.01  Max Y: 1.0",
                                         "Num pts.: 2  Min Y: 0.0385  Max Y: 0.0385"}));
}

// The point edit opens with the stored value of its rule and keeps to that rule's range from the
// start, not only after the rule is switched: a percent of 0 would leave no levels to step through.
TEST_F(CurveGeneratorTest, ThePointEditKeepsTheStoredValueAndRangeOfTheRuleItOpensWith) {
  struct Case {
    int rule;
    const char* typed;  // null: nothing typed
    double stored;
  };
  for (const Case& c : {Case{POINTS_TOTAL, nullptr, 80}, Case{POINTS_TOTAL, "1000", 500}, Case{POINTS_TOTAL, "1", 2},
                        Case{POINTS_PERCENT_CHANGE, nullptr, 7}, Case{POINTS_PERCENT_CHANGE, "0", 0.1},
                        Case{POINTS_PERCENT_CHANGE, "50", 25}}) {
    const std::string label = std::to_string(c.rule) + " " + (c.typed ? c.typed : "nothing");
    mlResetCurveGeneratorParams();
    mlCurveGeneratorParams().curveType = CURVE_VAN_GENUCHTEN;
    mlCurveGeneratorParams().pointRule = c.rule;
    mlCurveGeneratorParams().maxPoints = 80;
    mlCurveGeneratorParams().maxPercentChange = 7;
    int ids[3] = {-1, -1, -1};
    whenModal([&](QWidget* dialog) {
      auto* points = qobject_cast<QLineEdit*>(kitDialogItem(dialog, IDC_CURVE_POINT_VALUE));
      if (c.typed) {
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
        QApplication::sendEvent(points, &in);
        points->setText(c.typed);
        QApplication::sendEvent(points, &out);
      }
      click(dialog, IDC_CURVE_COMPUTE);
      click(dialog, 1);
    });
    ASSERT_TRUE(mlGenerateCurves("loam", ids[0], ids[1], ids[2])) << label;
    const curvegenparams& p = mlCurveGeneratorParams();
    EXPECT_EQ(c.rule == POINTS_TOTAL ? p.maxPoints : p.maxPercentChange, c.stored) << label;
    if (c.rule == POINTS_TOTAL) {
      EXPECT_EQ(xyGetNumPoints(ids[0]), c.stored) << label;
    }
  }
}

// A number of points typed with a fraction is shown whole when the field is left, and the curves
// have the number shown; back on the percent rule the field shows fractions again.
TEST_F(CurveGeneratorTest, TheTotalPointsFieldShowsTheWholeNumberTheCurvesGet) {
  mlCurveGeneratorParams().curveType = CURVE_VAN_GENUCHTEN;
  int ids[3] = {-1, -1, -1};
  QString pointsShown, percentShown;
  whenModal([&](QWidget* dialog) {
    auto* points = qobject_cast<QLineEdit*>(kitDialogItem(dialog, IDC_CURVE_POINT_VALUE));
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(points, &in);
    points->setText("40.7");
    QApplication::sendEvent(points, &out);
    pointsShown = points->text();
    click(dialog, IDC_CURVE_COMPUTE);
    click(dialog, IDC_CURVE_PERCENT);
    QApplication::sendEvent(points, &in);
    points->setText("2.5");
    QApplication::sendEvent(points, &out);
    percentShown = points->text();
    click(dialog, 1);
  });
  ASSERT_TRUE(mlGenerateCurves("loam", ids[0], ids[1], ids[2]));
  EXPECT_EQ(pointsShown, "41");
  EXPECT_EQ(xyGetNumPoints(ids[0]), 41);
  EXPECT_EQ(mlCurveGeneratorParams().maxPoints, 41);
  EXPECT_EQ(percentShown, "2.5");
  EXPECT_EQ(mlCurveGeneratorParams().maxPercentChange, 2.5);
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

// OK hands over what the curve buttons show: a curve the user emptied in its editor leaves the
// material's own curve in place, while the other two computed curves are handed over.
TEST_F(CurveGeneratorTest, ACurveEmptiedInItsEditorLeavesTheMaterialsCurve) {
  int ids[3] = {7, 8, 9};
  whenModal([&](QWidget* dialog) {
    click(dialog, IDC_CURVE_COMPUTE);
    whenModal([](QWidget* w) {
      auto* editor = dynamic_cast<CDlgXyseries*>(w);
      ASSERT_NE(editor, nullptr);
      editor->DeleteRows({1, 2});
      editor->OnOK();
    });
    click(dialog, IDC_CURVE_VIEW);
    click(dialog, 1);
  });
  ASSERT_TRUE(mlGenerateCurves("clay", ids[0], ids[1], ids[2]));
  EXPECT_EQ(ids[0], 7);
  for (int id : {ids[1], ids[2]}) {
    EXPECT_NE(id, 8);
    EXPECT_NE(id, 9);
    EXPECT_EQ(xyGetNumPoints(id), 2) << id;
  }
}

}  // namespace
