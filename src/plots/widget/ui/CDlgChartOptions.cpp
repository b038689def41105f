/*
 * Edits a chart's titles, legend and axis ranges through copies held in the dialog. The
 * constructor loads the members from the chart, DoDataExchange moves them to and from the
 * controls, and OnOK writes them back. Until OnOK the chart is untouched, so cancelling needs no
 * undo. The chart is held by reference and must outlive the dialog; redrawing is left to the
 * caller, as CPlotWidget::RunChartDialog does when DoModal gives 1.
 */
#include "plots/widget/ui/CDlgChartOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "plots/widget/ChartModel.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"

namespace {

enum {
  IDD_CHART_OPTIONS = 4210,
  IDC_TITLE = 101, IDC_SUBTITLE, IDC_X_TITLE, IDC_Y_TITLE,
  // The radio ids run in the order of legendLocation: IDC_LEGEND_TOP is 111, so Left, location 2,
  // is 113.
  IDC_SHOW_LEGEND = 110, IDC_LEGEND_TOP, IDC_LEGEND_BOTTOM, IDC_LEGEND_LEFT, IDC_LEGEND_RIGHT,
  // For both axes the minimum and maximum must directly follow the check box, because axisGroup
  // derives their ids: 120 gives 121 and 122, 123 gives 124 and 125.
  IDC_FIXED_X = 120, IDC_X_MIN, IDC_X_MAX, IDC_FIXED_Y, IDC_Y_MIN, IDC_Y_MAX,
};

QWidget* checkBox(QWidget* parent, const char* text, int id) {
  auto* box = new QCheckBox(text, parent);
  setKitControlId(box, id);
  return box;
}

// "Fixed range" with its minimum and maximum, for one axis.
QGroupBox* axisGroup(QWidget* parent, const char* caption, int fixedId) {
  auto* group = new QGroupBox(caption, parent);
  auto* row = new QHBoxLayout(group);
  row->addWidget(checkBox(group, "Fixed range", fixedId));
  row->addWidget(kitLabelledField(group, "Min:", new CEditZELTFloat(fixedId + 1, group)));
  row->addWidget(kitLabelledField(group, "Max:", new CEditZELTFloat(fixedId + 2, group)));
  return group;
}

}  // namespace

CDlgChartOptions::CDlgChartOptions(EPlotChart& chart, QWidget* parent)
    : CDialogZELT(IDD_CHART_OPTIONS, parent), m_chart(chart) {
  setWindowTitle("Display Options");
  // Loading before the dialog runs lets the first exchange show the chart's own values instead of
  // the member defaults.
  title = chart.title, subtitle = chart.subtitle, xTitle = chart.xTitle, yTitle = chart.yTitle;
  showLegend = chart.showLegend ? 1 : 0;
  legendLocation = chart.legendLocation;
  fixedX = chart.fixedX ? 1 : 0, fixedY = chart.fixedY ? 1 : 0;
  // For an axis fitted to the data these may hold the range last shown, which
  // CPlotWidget::SendChartEvent stores in the chart.
  xMin = chart.xMin, xMax = chart.xMax, yMin = chart.yMin, yMax = chart.yMax;

  auto* titles = new QGroupBox("Titles", this);
  auto* titleFields = new QVBoxLayout(titles);
  titleFields->addWidget(kitLabelledField(titles, "Main title:", new CEditZELT(IDC_TITLE, titles)));
  titleFields->addWidget(kitLabelledField(titles, "Subtitle:", new CEditZELT(IDC_SUBTITLE, titles)));
  titleFields->addWidget(kitLabelledField(titles, "X axis:", new CEditZELT(IDC_X_TITLE, titles)));
  titleFields->addWidget(kitLabelledField(titles, "Y axis:", new CEditZELT(IDC_Y_TITLE, titles)));

  auto* legend = new QGroupBox("Legend", this);
  auto* legendRow = new QHBoxLayout(legend);
  legendRow->addWidget(checkBox(legend, "Show legend", IDC_SHOW_LEGEND));
  const char* sides[] = {"Top", "Bottom", "Left", "Right"};
  for (int i = 0; i < 4; ++i) {
    auto* side = new QRadioButton(sides[i], legend);
    setKitControlId(side, IDC_LEGEND_TOP + i);
    legendRow->addWidget(side);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(titles);
  layout->addWidget(legend);
  layout->addWidget(axisGroup(this, "X Axis", IDC_FIXED_X));
  layout->addWidget(axisGroup(this, "Y Axis", IDC_FIXED_Y));
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgChartOptions::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_TITLE, title);
  dlgDDXText(dx, IDC_SUBTITLE, subtitle);
  dlgDDXText(dx, IDC_X_TITLE, xTitle);
  dlgDDXText(dx, IDC_Y_TITLE, yTitle);
  dlgDDXCheckByte(dx, IDC_SHOW_LEGEND, showLegend);
  // The four radio buttons are exchanged as one number, counted from the first id.
  dlgDDXRadio(dx, IDC_LEGEND_TOP, legendLocation);
  dlgDDXCheckByte(dx, IDC_FIXED_X, fixedX);
  dlgDDXDouble(dx, IDC_X_MIN, xMin, -1);
  dlgDDXDouble(dx, IDC_X_MAX, xMax, -1);
  dlgDDXCheckByte(dx, IDC_FIXED_Y, fixedY);
  dlgDDXDouble(dx, IDC_Y_MIN, yMin, -1);
  dlgDDXDouble(dx, IDC_Y_MAX, yMax, -1);
}

void CDlgChartOptions::OnOK() {
  // If the controls cannot be read, nothing is written and the dialog stays open.
  if (!UpdateData(true)) return;
  m_chart.SetStringProperty(PLOT_TITLE, title);
  m_chart.SetStringProperty(PLOT_SUBTITLE, subtitle);
  m_chart.SetStringProperty(PLOT_X_TITLE, xTitle);
  m_chart.SetStringProperty(PLOT_Y_TITLE, yTitle);
  m_chart.showLegend = showLegend != 0;
  // A negative value means no side is selected; the chart then keeps its location.
  if (legendLocation >= 0) m_chart.SetIntProperty(PLOT_LEGEND_LOCATION, legendLocation);
  m_chart.SetIntProperty(PLOT_X_SCALE, fixedX ? PLOT_MANUAL_SCALE : 0);
  // The limits are written whether or not the axis is fixed.
  m_chart.SetRealProperty(PLOT_X_MIN, xMin);
  m_chart.SetRealProperty(PLOT_X_MAX, xMax);
  m_chart.SetIntProperty(PLOT_Y_SCALE, fixedY ? PLOT_MANUAL_SCALE : 0);
  m_chart.SetRealProperty(PLOT_Y_MIN, yMin);
  m_chart.SetRealProperty(PLOT_Y_MAX, yMax);
  EndDialog(1);
}
