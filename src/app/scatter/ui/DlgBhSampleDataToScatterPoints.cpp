#include "app/scatter/ui/DlgBhSampleDataToScatterPoints.h"

#include <QApplication>
#include <algorithm>
#include <initializer_list>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/borehole/SampleData.h"
#include "uikit/ui/DialogButtons.h"

namespace {

constexpr int IDD_SAMPLE_DATA_TO_SCATTER = 1156;

}  // namespace

CDlgBhSampleDataToScatterPoints::CDlgBhSampleDataToScatterPoints(SampleConversionChoice& choice, QWidget* parent)
    : CDialogZELT(IDD_SAMPLE_DATA_TO_SCATTER, parent),
      m_choice(choice),
      m_dataSet(new QComboBox(this)),
      m_onlySelected(new QRadioButton("Convert only the selected data set", this)),
      m_reduce(new QCheckBox("Reduce sample points", this)),
      m_methods{new QRadioButton("Reduce by averaging points", this), new QRadioButton("Reduce by skipping points", this),
                new QRadioButton("Reduce using deviations", this)},
      m_average(new QSpinBox(this)),
      m_skip(new QSpinBox(this)) {
  setWindowTitle("Sample Data -> Scatter Points");
  int row = 0;
  for (functionrec* d = bhGetSampleDataSets().head(); d; d = d->next.get(), ++row) {
    m_dataSet->addItem(QString::fromStdString(d->GetName()));
    if (d == choice.dataSet) m_dataSet->setCurrentIndex(row);
  }
  auto* all = new QRadioButton("Convert all data sets", this);
  (choice.dataSetChoice == 1 ? m_onlySelected : all)->setChecked(true);
  m_reduce->setChecked(choice.filter.enabled != 0);
  m_methods[std::clamp(choice.filter.method, 0, 2)]->setChecked(true);
  m_average->setRange(1, 1000);
  m_average->setValue(choice.filter.pointsToAverage);
  m_skip->setRange(0, 1000);
  m_skip->setValue(choice.filter.pointsToSkip);
  auto* form = new QFormLayout;
  form->addRow("Data set:", m_dataSet);
  form->addRow("Points to average:", m_average);
  form->addRow("Points to skip:", m_skip);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(all);
  layout->addWidget(m_onlySelected);
  layout->addWidget(m_reduce);
  for (QRadioButton* method : m_methods) layout->addWidget(method);
  layout->addLayout(form);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_reduce, &QCheckBox::toggled, this, [this] { enableReduction(); });
  enableReduction();
}

void CDlgBhSampleDataToScatterPoints::enableReduction() {
  for (QWidget* w : std::initializer_list<QWidget*>{m_methods[0], m_methods[1], m_methods[2], m_average, m_skip})
    w->setEnabled(m_reduce->isChecked());
}

void CDlgBhSampleDataToScatterPoints::OnOK() {
  functionrec* d = bhGetSampleDataSets().head();
  for (int row = 0; d && row < m_dataSet->currentIndex(); ++row) d = d->next.get();
  m_choice.dataSet = d;
  m_choice.dataSetChoice = m_onlySelected->isChecked() ? 1 : 0;
  m_choice.filter.enabled = m_reduce->isChecked() ? 1 : 0;
  for (int m = 0; m < 3; ++m)
    if (m_methods[m]->isChecked()) m_choice.filter.method = m;
  m_choice.filter.pointsToAverage = m_average->value();
  m_choice.filter.pointsToSkip = m_skip->value();
  CDialogZELT::OnOK();
}

bool scRunSampleConversionDialog(SampleConversionChoice& choice) {
  CDlgBhSampleDataToScatterPoints dialog(choice, QApplication::activeWindow());
  return dialog.DoModal() == 1;
}
