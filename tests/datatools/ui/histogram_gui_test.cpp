#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "DialogFixture.h"
#include "DataSetItemsFixture.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tools/ui/DlgHistogramPrec.h"
#include "data/tools/ui/PlotHistogram.h"

namespace {
class HistogramGuiTest : public DialogFixture<DataSetItemsFixture> {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    fnResetHistogramSettings();
  }
  void TearDown() override {
    fnResetHistogramSettings();
    DataSetItemsFixture::TearDown();
  }
};

TEST_F(HistogramGuiTest, UncheckingAutoKeepsFixedPrecisionEvenOnCancel) {
  HistogramSettings settings{20, PRECISION_AUTO, 3};
  CDlgHistogramPrec dialog(settings);
  whenModal([&](QWidget*) {
    EXPECT_TRUE(dialog.AutoPrecision()->isChecked());
    EXPECT_FALSE(dialog.Precision()->isEnabled());
    EXPECT_FALSE(dialog.Scientific()->isEnabled());
    dialog.AutoPrecision()->click();
    EXPECT_TRUE(dialog.Precision()->isEnabled());
    EXPECT_TRUE(dialog.Scientific()->isEnabled());
    dialog.Precision()->setValue(9);
    dialog.EndDialog(2);
  });
  EXPECT_EQ(dialog.DoModal(), 2);
  EXPECT_EQ(settings.precisionOption, PRECISION_FIXED);
  EXPECT_EQ(settings.precision, 3);  // only OK stores the digits
}

TEST_F(HistogramGuiTest, XAxisOptionRelabelsOnOkOnly) {
  EPlotHistogram chart(300, "Histogram", 1010, 3410, nullptr);
  Histogram h;
  h.edges = {0.0, 12.3456, 24.6912};
  h.counts = {1, 1};
  chart.SetHistogram(h, "Frequency");
  EXPECT_EQ(chart.BoundaryLabels(), (std::vector<std::string>{"0.00", "12.35", "24.69"}));
  whenModal([](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgHistogramPrec*>(w);
    ASSERT_TRUE(dialog);
    dialog->Scientific()->click();
    dialog->Precision()->setValue(1);
    dialog->EndDialog(2);
  });
  EXPECT_FALSE(chart.OnXAxisOption());
  EXPECT_EQ(chart.BoundaryLabels()[1], "12.35");
  whenModal([](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgHistogramPrec*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->Scientific()->isChecked());  // the option changed at the click
    dialog->Precision()->setValue(1);
    static_cast<CDialogZELT*>(dialog)->OnOK();
  });
  EXPECT_TRUE(chart.OnXAxisOption());
  EXPECT_EQ(chart.BoundaryLabels()[1], "1.2e+001");
}

TEST_F(HistogramGuiTest, InformationDialogDrawsItsHistogramOnTheChart) {
  functionrec* d = scalar("head", root, {{10, 20, 30, 40, 50}});
  CDlgFnDataSetInfo dialog(d, 1000, 5, 5);
  whenModal([&](QWidget*) {
    EXPECT_EQ(dialog.Intervals()->value(), 20);
    EXPECT_EQ(dialog.HistogramChart()->Boundaries().size(), 21u);
    EXPECT_EQ(dialog.HistogramChart()->BoundaryLabels().front(), "10.00");
    EXPECT_EQ(dialog.HistogramChart()->Data().yTitle, "Frequency");
    dialog.Intervals()->setValue(4);
    EXPECT_EQ(dialog.HistogramChart()->BoundaryLabels(),
              (std::vector<std::string>{"10.00", "20.00", "30.00", "40.00", "50.00"}));
    static_cast<CDialogZELT&>(dialog).OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(fnHistogramSettings().intervals, 4);
}

}  // namespace
