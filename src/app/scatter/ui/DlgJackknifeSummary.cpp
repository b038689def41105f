/*
 * Compares two datasets of one scatter set and shows three error figures that follow the
 * selection. OnInitDialog fills the lists from the active dataset's choices, and each later
 * selection runs compute, which turns list positions into datasets and steps, reads both value
 * arrays and rewrites the texts. The set is looked up once, at construction, and may be null.
 * After Done, scShowJackknifeSummary passes the chosen base dataset on for activation.
 */
#include "app/scatter/ui/DlgJackknifeSummary.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/scatter/Jackknife.h"
#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/tools/DataSetDialogs.h"
#include "geom/scatter/ScatterSet.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_JACKKNIFE_SUMMARY = 1415, IDC_JACKKNIFED = 6, IDC_BASE_STEPS = 8, IDC_JACKKNIFED_STEPS = 10,
       IDC_MEAN = 12, IDC_MEAN_ABSOLUTE = 14, IDC_RMS = 16, IDC_BASE = 2876 };
// The order mean, mean absolute, root mean squared is shared with the labels in the constructor,
// the values in compute and the index of StatisticText; change them together.
constexpr int kStatisticIds[3] = {IDC_MEAN, IDC_MEAN_ABSOLUTE, IDC_RMS};

}  // namespace

CDlgJackknifeSummary::CDlgJackknifeSummary(int scatterKind, QWidget* parent)
    : CDialogZELT(IDD_JACKKNIFE_SUMMARY, parent), m_set(scGetActiveScatterSet(scGetScatterList(scatterKind))) {
  setWindowTitle("Jacknifing Summary");
  m_base = new CComboBoxZELT(IDC_BASE, this);
  m_baseSteps = new CComboBoxZELT(IDC_BASE_STEPS, this);
  m_jackknifed = new QListWidget(this);
  setKitControlId(m_jackknifed, IDC_JACKKNIFED);
  m_jackknifedSteps = new QListWidget(this);
  setKitControlId(m_jackknifedSteps, IDC_JACKKNIFED_STEPS);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Base data set:", this), 0, 0);
  grid->addWidget(m_base, 0, 1);
  grid->addWidget(new QLabel("Base time step:", this), 0, 2);
  grid->addWidget(m_baseSteps, 0, 3);
  grid->addWidget(new QLabel("Jacknifed data sets:", this), 1, 0);
  grid->addWidget(m_jackknifed, 2, 0, 1, 2);
  grid->addWidget(new QLabel("Time steps:", this), 1, 2);
  grid->addWidget(m_jackknifedSteps, 2, 2, 1, 2);
  auto* statistics = new QFormLayout;
  const char* const labels[3] = {"Mean error:", "Mean abs. error:", "Root mean squared error:"};
  for (int i = 0; i < 3; ++i) {
    auto* text = new QLabel(this);
    setKitControlId(text, kStatisticIds[i]);
    statistics->addRow(labels[i], text);
  }
  auto* done = new CButtonZELT("Done", 1, this);
  // The result 1 is what scShowJackknifeSummary tests for; any other way of closing activates
  // nothing.
  connect(done, &QAbstractButton::clicked, this, [this] { EndDialog(1); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(done);
  buttons->addStretch();
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(statistics);
  layout->addLayout(buttons);
  // The combos report activated, which Qt sends only for a user's choice, so setting their index
  // from code computes nothing. The list widgets below report every change of row, from code too,
  // which is why OnInitDialog blocks their signals.
  connect(m_base, qOverload<int>(&QComboBox::activated), this, [this] { compute(); });
  connect(m_baseSteps, qOverload<int>(&QComboBox::activated), this, [this] { compute(); });
  connect(m_jackknifed, &QListWidget::currentRowChanged, this, [this] { compute(); });
  connect(m_jackknifedSteps, &QListWidget::currentRowChanged, this, [this] { compute(); });
}

bool CDlgJackknifeSummary::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // With no set or no active dataset the lists stay empty and compute is not called, so the
  // statistics stay blank.
  functionrec* active = m_set ? m_set->points.scalars.GetActive(true) : nullptr;
  if (!active) {
    dlgEnableItem(this, IDC_BASE, false);
    dlgEnableItem(this, IDC_JACKKNIFED, false);
    return true;
  }
  // Held until the method returns. Without them setCurrentRow would run compute while the step
  // lists are still empty, and again for the step row; the single call at the end replaces both.
  QSignalBlocker blockList(m_jackknifed), blockSteps(m_jackknifedSteps);
  const DataSetChoices choices = fnGetDataSetChoices(m_set->points.scalars);
  for (const std::string& name : choices.names) {
    m_base->AddString(QString::fromStdString(name));
    m_jackknifed->addItem(QString::fromStdString(name));
  }
  // Both sides start on the active dataset, so the first result compares it with itself.
  m_base->setCurrentIndex(choices.activeIndex);
  m_jackknifed->setCurrentRow(choices.activeIndex);
  // Step labels of the dataset active at opening, shared by both step lists.
  if (choices.labels.size() > 1) {
    for (const std::string& label : choices.labels) {
      m_baseSteps->AddString(QString::fromStdString(label));
      m_jackknifedSteps->addItem(QString::fromStdString(label));
    }
    m_baseSteps->setCurrentIndex(choices.currentStep);
    m_jackknifedSteps->setCurrentRow(choices.currentStep);
  }
  compute();
  return true;
}

// Walks the linked list, so a position is right only while the names were added in list order.
// Position 2 follows next twice and gives the third dataset; a position past the end gives null,
// and 0 or less gives the head.
functionrec* CDlgJackknifeSummary::dataSetAt(int position) const {
  functionrec* d = m_set ? m_set->points.scalars.head() : nullptr;
  for (int i = 0; d && i < position; ++i) d = d->next.get();
  return d;
}

// Reads the combo itself, so it can still be called after DoModal returns, as long as the dialog
// object exists.
functionrec* CDlgJackknifeSummary::BaseDataSet() const { return dataSetAt(m_base->currentIndex()); }

// The index must be 0 to 2, as it is used on the id array unchecked.
QString CDlgJackknifeSummary::StatisticText(int index) const {
  auto* label = qobject_cast<QLabel*>(kitDialogItem(this, kStatisticIds[index]));
  return label ? label->text() : QString();
}

// Also enables or disables the step list, so compute calls it for both sides on every change. The
// lists carry the labels of the dataset active at opening, which may have another number of steps
// than this one. With 3 steps, a selection of 5 gives min(5, 2) = 2, and no selection, -1, gives
// step 0.
int CDlgJackknifeSummary::stepOf(functionrec* dataSet, int listId, int selection) {
  const bool transient = dataSet->GetNumTimesteps() >= 2;
  dlgEnableItem(this, listId, transient);
  if (!transient) return dataSet->GetCurrentTimestep();
  // A position past the dataset's own steps falls back to its last step.
  return std::min(std::max(selection, 0), dataSet->GetNumTimesteps() - 1);
}

void CDlgJackknifeSummary::compute() {
  functionrec* base = dataSetAt(m_base->currentIndex());
  functionrec* jackknifed = dataSetAt(m_jackknifed->currentRow());
  if (!base || !jackknifed) return;
  const int baseStep = stepOf(base, IDC_BASE_STEPS, m_baseSteps->currentIndex());
  const int jackknifedStep = stepOf(jackknifed, IDC_JACKKNIFED_STEPS, m_jackknifedSteps->currentRow());
  std::vector<float> baseValues, jackknifedValues;
  std::vector<unsigned char> baseActive, jackknifedActive;
  base->GetScalarValues(baseStep, baseValues, baseActive);
  jackknifed->GetScalarValues(jackknifedStep, jackknifedValues, jackknifedActive);
  // Keeps its default state when a read fails, and the texts are still rewritten from it below, so
  // a failure does not leave old figures on show.
  scJackknifeErrors errors;
  // An empty array on either side is taken as a failed read.
  if (baseValues.empty() || jackknifedValues.empty()) {
    utMessage(MSG_WARNING, "Problem reading binary file. Unable to compute error.");
  } else {
    errors = scJackknifeStatistics(baseValues, baseActive, jackknifedValues, jackknifedActive);
  }
  // No point compared leaves the texts empty, so numbers of the pair chosen before never stand for this one.
  const double values[3] = {errors.mean, errors.meanAbsolute, errors.rootMeanSquared};
  // The formatter gets the whole record besides the single value, since the value alone cannot
  // tell a real result from a comparison without points.
  for (int i = 0; i < 3; ++i)
    dlgSetItemText(this, kStatisticIds[i], QString::fromStdString(scFormatJackknifeStatistic(errors, values[i])));
}

void scShowJackknifeSummary(int scatterKind) {
  // The dialog looks up the active set again from the same kind; this earlier lookup avoids
  // opening it with nothing to compare and supplies the set to activate on.
  scatterrec* set = scGetActiveScatterSet(scGetScatterList(scatterKind));
  if (!set) return;
  CDlgJackknifeSummary dialog(scatterKind, nullptr);
  if (dialog.DoModal() != 1) return;
  scActivateSummaryBase(*set, dialog.BaseDataSet(), scatterKind);
}
