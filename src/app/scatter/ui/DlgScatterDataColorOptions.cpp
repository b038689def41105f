/*
 * Shows the active dataset's range beside an editable range for the data colours, and stores the
 * latter in the caller's options. The constructor fills the fields from the options, and each
 * finished edit reads both fields, runs a range rule on them and shows both again. The options are
 * written only in OnOK, so leaving the dialog any other way keeps them as they were.
 */
#include "app/scatter/ui/DlgScatterDataColorOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdio>
#include <string>

#include "data/DataSet.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ControlHints.h"

namespace {

constexpr int kTemplate = 4281;

// Six decimals and no exponent: 2.5 gives "2.500000".
std::string lf(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%lf", value);
  return text;
}

// The current step's range of the active dataset of the dimension's active set; false without one.
bool dataRange(bool is2D, double& low, double& high) {
  // A missing set, a missing dataset and a dataset without a current step all end as step -1 or
  // lower; low and high then keep the caller's values.
  scatterrec* set = scGetActiveScatterSet(scGetScatterList(is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D));
  functionrec* dataset = set ? set->points.scalars.GetActive(true) : nullptr;
  const int step = dataset ? dataset->GetCurrentTimestep() : -1;
  if (step < 0) return false;
  low = dataset->GetTimestepMin(step), high = dataset->GetTimestepMax(step);
  return true;
}

}  // namespace

// Keeps a reference to the options, so they must outlive the dialog.
CDlgScatterDataColorOptions::CDlgScatterDataColorOptions(scatterdispopts& options, bool is2D, QWidget* parent)
    : CDialogZELT(kTemplate, parent),
      m_options(options),
      m_specified(new QCheckBox("Data color specified range", this)),
      m_minimum(new QLineEdit(this)),
      m_maximum(new QLineEdit(this)) {
  setWindowTitle("Scatter Data Color Options");
  double low = 0.0, high = 0.0;
  const bool known = dataRange(is2D, low, high);
  auto* data = new QGroupBox("Data range", this);
  auto* dataForm = new QFormLayout(data);
  dataForm->addRow("Minimum value:", new QLabel(QString::fromStdString(known ? lf(low) : " ? "), data));
  dataForm->addRow("Maximum value:", new QLabel(QString::fromStdString(known ? lf(high) : " ? "), data));
  dataForm->addRow("Difference:", new QLabel(QString::fromStdString(known ? lf(high - low) : " ? "), data));
  auto* range = new QFormLayout;
  range->addRow("Minimum value:", m_minimum);
  range->addRow("Maximum value:", m_maximum);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(data);
  layout->addWidget(m_specified);
  layout->addLayout(range);
  layout->addLayout(kitOkCancelRow(this));
  m_specified->setChecked(options.specifiedRange);
  showRange(options.minValue, options.maxValue);
  // Run once by hand because the box got its state before the signal was connected.
  auto enable = [this] {
    m_minimum->setEnabled(m_specified->isChecked());
    m_maximum->setEnabled(m_specified->isChecked());
  };
  enable();
  connect(m_specified, &QCheckBox::toggled, this, enable);
  connect(m_minimum, &QLineEdit::editingFinished, this, [this] { minimumEdited(); });
  connect(m_maximum, &QLineEdit::editingFinished, this, [this] { maximumEdited(); });
}

void CDlgScatterDataColorOptions::readRange(double& minimum, double& maximum) const {
  minimum = m_minimum->text().toDouble();
  maximum = m_maximum->text().toDouble();
}

void CDlgScatterDataColorOptions::showRange(double minimum, double maximum) {
  // Fifteen significant digits keep a value such as 1234567.125 whole; the default six would show
  // 1.23457e+06.
  m_minimum->setText(QString::number(minimum, 'g', 15));
  m_maximum->setText(QString::number(maximum, 'g', 15));
}

void CDlgScatterDataColorOptions::minimumEdited() {
  double minimum = 0.0, maximum = 0.0;
  readRange(minimum, maximum);
  // The rule may change either value, so both fields are rewritten. setText does not emit
  // editingFinished, so this does not call itself again.
  scFixDataColorRangeAfterMinimum(minimum, maximum);
  showRange(minimum, maximum);
}

void CDlgScatterDataColorOptions::maximumEdited() {
  double minimum = 0.0, maximum = 0.0;
  readRange(minimum, maximum);
  scFixDataColorRangeAfterMaximum(minimum, maximum);
  showRange(minimum, maximum);
}

void CDlgScatterDataColorOptions::OnOK() {
  // The two values are stored even when the box is off; disabled fields can still be read.
  m_options.specifiedRange = m_specified->isChecked();
  readRange(m_options.minValue, m_options.maxValue);
  CDialogZELT::OnOK();
}

bool scEditDataColorOptions(scatterdispopts& options, bool is2D) {
  CDlgScatterDataColorOptions dialog(options, is2D, QApplication::activeWindow());
  return dialog.DoModal() == IDC_KIT_OK;
}
