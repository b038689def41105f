/*
 * Lets the user choose the scatter set, data set, time step and method of an interpolation,
 * working on a copy of the options. OnInitDialog resolves the stored names and time to m_set,
 * m_dataSet and m_step, and the choose methods keep these in step with the copy. After a user's
 * choice, UpdateData(true) first brings the controls into m_options, then enableControls decides
 * from m_options what is open. Method settings are edited in dialogs of their own, and
 * scRunInterpOptionsDialog copies the result back on acceptance.
 */
#include "geom/scatter/interp/ui/DlgInterpOpts.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/ui/DlgIdwopts.h"
#include "geom/scatter/interp/ui/DlgNatneighopts.h"
#include "geom/scatter/kriging/ui/DlgKrigopts.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// The numbers need to be unique only within one dialog: 13 is a push button here and a radio
// button in the IDW options.
enum {
  IDD_INTERP_OPTIONS = 1467, IDC_IDW_OPTIONS = 10, IDC_NATNEIGH_OPTIONS = 13, IDC_KRIGING_OPTIONS = 14,
  IDC_DEFAULT_VALUE = 16, IDC_TRUNCATE = 18, IDC_TRUNCATE_MIN = 19, IDC_DEFAULT_TO_HIDDEN = 20, IDC_TRUNCATE_MAX = 21,
  IDC_ANISOTROPY = 23, IDC_LINEAR = 90, IDC_IDW = 91, IDC_CLOUGH_TOCHER = 92, IDC_NATNEIGH = 93, IDC_KRIGING = 94,
  IDC_TRUNCATE_TO_DATA = 96, IDC_TRUNCATE_TO_RANGE = 97, IDC_LOG = 98, IDC_LOG_MINIMUM = 100, IDC_AZIMUTH = 134,
  IDC_Z_SCALE = 135, IDC_SETS = 1006, IDC_DATA_SETS = 1008, IDC_STEPS = 1009, IDC_ALL_STEPS = 1010,
  IDC_DEFAULT_TO_UNLOADED = 2811,
};

// Null when the id is absent or is not a button. Callers use the result unchecked, so pass only
// ids of buttons that the constructor creates.
QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

// Carries a bool through the byte that the check box exchange works on, for loading as well as
// saving.
void exchangeCheck(CDataExchange& dx, int id, bool& value) {
  unsigned char on = value;
  dlgDDXCheckByte(dx, id, on);
  value = on != 0;
}

// Compares whole names and returns the first match, so of two data sets with the same name the
// later one is not found. Null when none matches.
functionrec* dataSetNamed(functionlisttype& list, const std::string& name) {
  for (functionrec* d = list.head(); d; d = d->next.get())
    if (d->GetName() == name) return d;
  return nullptr;
}

}  // namespace

// The combo boxes are kept as members because they are refilled while the dialog is open; the
// other controls are reached by id. Qt parents own all of them, so nothing is deleted by hand.
CDlgInterpOpts::CDlgInterpOpts(const EInterpOptions& options, QWidget* parent)
    : CDialogZELT(IDD_INTERP_OPTIONS, parent),
      m_options(options),
      m_sets(new CComboBoxZELT(IDC_SETS, this)),
      m_dataSets(new CComboBoxZELT(IDC_DATA_SETS, this)),
      m_steps(new CComboBoxZELT(IDC_STEPS, this)) {
  auto* data = new QGroupBox("Data", this);
  auto* dataForm = new QFormLayout(data);
  dataForm->addRow("Scatter point set:", m_sets);
  dataForm->addRow("Data set:", m_dataSets);
  dataForm->addRow("Time step:", m_steps);
  dataForm->addRow(new CToggleBoxZELT("Use all time steps", IDC_ALL_STEPS, data));

  auto* method = new QGroupBox("Interpolation method", this);
  auto* methodGrid = new QGridLayout(method);
  methodGrid->addWidget(new CRadioButtonZELT("Linear", IDC_LINEAR, method), 0, 0);
  methodGrid->addWidget(new CRadioButtonZELT("Inverse distance weighted", IDC_IDW, method), 1, 0);
  methodGrid->addWidget(new CButtonZELT("Options...", IDC_IDW_OPTIONS, method), 1, 1);
  methodGrid->addWidget(new CRadioButtonZELT("Clough-Tocher", IDC_CLOUGH_TOCHER, method), 2, 0);
  methodGrid->addWidget(new CRadioButtonZELT("Natural neighbor", IDC_NATNEIGH, method), 3, 0);
  methodGrid->addWidget(new CButtonZELT("Options...", IDC_NATNEIGH_OPTIONS, method), 3, 1);
  methodGrid->addWidget(new CRadioButtonZELT("Kriging", IDC_KRIGING, method), 4, 0);
  methodGrid->addWidget(new CButtonZELT("Options...", IDC_KRIGING_OPTIONS, method), 4, 1);

  auto* values = new QGroupBox(this);
  auto* valuesLayout = new QFormLayout(values);
  valuesLayout->addRow(new CToggleBoxZELT("Log interpolation", IDC_LOG, values));
  valuesLayout->addRow("Set data values <= 0 to:", new CEditZELTFloat(IDC_LOG_MINIMUM, values));
  valuesLayout->addRow(new CToggleBoxZELT("Truncate values", IDC_TRUNCATE, values));
  valuesLayout->addRow(new CRadioButtonZELT("Truncate to min/max of data set", IDC_TRUNCATE_TO_DATA, values));
  valuesLayout->addRow(new CRadioButtonZELT("Truncate to specified range", IDC_TRUNCATE_TO_RANGE, values));
  valuesLayout->addRow("Min:", new CEditZELTFloat(IDC_TRUNCATE_MIN, values));
  valuesLayout->addRow("Max:", new CEditZELTFloat(IDC_TRUNCATE_MAX, values));
  valuesLayout->addRow("Default extrapolation value:", new CEditZELTFloat(IDC_DEFAULT_VALUE, values));
  valuesLayout->addRow(new CToggleBoxZELT("Assign default extrapolation value to hidden objects",
                                          IDC_DEFAULT_TO_HIDDEN, values));
  valuesLayout->addRow(new CToggleBoxZELT("Assign default extrapolation value to unloaded subdomains",
                                          IDC_DEFAULT_TO_UNLOADED, values));

  auto* anisotropy = new QGroupBox("Anisotropy", this);
  auto* anisotropyForm = new QFormLayout(anisotropy);
  anisotropyForm->addRow("Horizontal anisotropy:", new CEditZELTFloat(IDC_ANISOTROPY, anisotropy));
  anisotropyForm->addRow("Azimuth:", new CEditZELTFloat(IDC_AZIMUTH, anisotropy));
  anisotropyForm->addRow("Vertical Anisotropy (1/z mag.):", new CEditZELTFloat(IDC_Z_SCALE, anisotropy));

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(data);
  left->addWidget(method);
  auto* right = new QVBoxLayout;
  right->addWidget(values);
  right->addWidget(anisotropy);
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(kitHelpOkCancelRow(this));

  // These are the controls whose state decides what else is open. clicked comes from the user and
  // not from setChecked, so the boxes that enableControls clears do not start another refresh.
  for (int id : {IDC_LINEAR, IDC_IDW, IDC_CLOUGH_TOCHER, IDC_NATNEIGH, IDC_KRIGING, IDC_TRUNCATE_TO_DATA,
                 IDC_TRUNCATE_TO_RANGE, IDC_LOG, IDC_TRUNCATE, IDC_ALL_STEPS})
    connect(button(this, id), &QAbstractButton::clicked, this, [this] { refresh(); });
  // activated is emitted for a choice by the user, not for setCurrentIndex or clear, so refilling
  // the lists does not run these handlers.
  connect(m_sets, qOverload<int>(&QComboBox::activated), this, [this](int index) { chooseSet(index); });
  connect(m_dataSets, qOverload<int>(&QComboBox::activated), this, [this](int index) { chooseDataSet(index); });
  connect(m_steps, qOverload<int>(&QComboBox::activated), this, [this](int index) { chooseStep(index); });
  // The lambdas read m_options at the time of the click. The IDW and natural neighbour dialogs
  // change parts of this dialog's copy, which reach the caller only if this dialog is accepted
  // too.
  connect(button(this, IDC_IDW_OPTIONS), &QAbstractButton::clicked, this,
          [this] { scRunIdwOptions(m_options.is2D, m_options.idw, m_options.recordWeights, this); });
  connect(button(this, IDC_NATNEIGH_OPTIONS), &QAbstractButton::clicked, this,
          [this] { scRunNatNeighOptions(m_options.natNeigh, m_options.recordWeights, this); });
  // Kriging is given the chosen set, data set and step instead of a part of m_options; step -1
  // goes with a null data set.
  connect(button(this, IDC_KRIGING_OPTIONS), &QAbstractButton::clicked, this,
          [this] { krRunKrigingOptionsDialog(m_options.is2D, m_dataSet, m_dataSet ? m_step : -1, m_set, this); });
}

bool CDlgInterpOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  scatterlisttype& list = scGetScatterList(m_options.is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D);
  m_set = nullptr;
  // The stored name is tried first and the loop ends at the first match; the active set stands in
  // when the name is not found.
  for (scatterrec* s = list.head; s && !m_set; s = s->next)
    if (s->name == m_options.scatterSetName) m_set = s;
  if (!m_set) m_set = scGetActiveScatterSet(list);
  if (m_set) {
    m_options.SetScatterSetName(m_set->name);
    m_dataSet = dataSetNamed(m_set->points.scalars, m_options.dataSetName);
    if (!m_dataSet) m_dataSet = m_set->points.scalars.GetActive(true);
  }
  if (m_dataSet) {
    m_options.SetDataSetName(m_dataSet->GetName());
    // The options hold a time, not an index. A time the data set does not have gives a negative
    // index, and the current step is taken with its own time.
    m_step = m_dataSet->FindTimestepIndex(m_options.time);
    if (m_step < 0) m_step = m_dataSet->GetCurrentTimestep();
    m_options.SetTime(m_dataSet->GetTime(m_step));
  }
  std::vector<std::string> names;
  int count = 0, active = 0;
  scGetScatterSetNames(count, active, m_options.is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D, names);
  for (const std::string& name : names) m_sets->AddString(QString::fromStdString(name));
  // The position in this vector serves as the position in the combo box, here and in chooseSet, so
  // scGetScatterSets and scGetScatterSetNames must list the sets in the same order.
  const std::vector<scatterrec*> sets = scGetScatterSets(list);
  for (std::size_t i = 0; i < sets.size(); ++i)
    if (sets[i] == m_set) m_sets->setCurrentIndex(static_cast<int>(i));
  // Needs m_set, m_dataSet and m_step settled, as it selects their entries while filling the
  // lists.
  fillDataSets();
  setWindowTitle(m_options.is2D ? "2D Interpolation Options" : "3D Interpolation Options");
  UpdateData(false);
  enableControls();
  return true;
}

// Entries are added in list order, so a combo position is also the number of links chooseDataSet
// follows from the head. The steps are refilled as well because they belong to the selected data
// set.
void CDlgInterpOpts::fillDataSets() {
  m_dataSets->clear();
  if (m_set) {
    int position = 0;
    for (const functionrec* d = m_set->points.scalars.head(); d; d = d->next.get(), ++position) {
      m_dataSets->AddString(QString::fromStdString(d->GetName()));
      if (d == m_dataSet) m_dataSets->setCurrentIndex(position);
    }
  }
  fillSteps();
}

void CDlgInterpOpts::fillSteps() {
  m_steps->clear();
  // Without a data set the list stays empty, after the old labels have been removed.
  if (!m_dataSet) return;
  std::vector<std::string> labels;
  m_dataSet->GetTimestepLabels(labels, false);
  for (const std::string& label : labels) m_steps->AddString(QString::fromStdString(label));
  if (stepCount() > 1) m_steps->setCurrentIndex(m_step);
}

// Gives 0 without a data set, which enableControls treats like a single step: not transient.
int CDlgInterpOpts::stepCount() const { return m_dataSet ? m_dataSet->GetNumTimesteps() : 0; }

void CDlgInterpOpts::chooseSet(int index) {
  UpdateData(true);
  const std::vector<scatterrec*> sets =
      scGetScatterSets(scGetScatterList(m_options.is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D));
  if (index < 0 || index >= static_cast<int>(sets.size())) return;
  m_set = sets[index];
  m_options.SetScatterSetName(m_set->name);
  // A new set starts at its active data set and that one's current step, whatever was chosen in
  // the former set. If it has no data set, the name is emptied and the time in the options is left
  // alone.
  m_dataSet = m_set->points.scalars.GetActive(true);
  m_options.SetDataSetName(m_dataSet ? m_dataSet->GetName() : "");
  m_step = m_dataSet ? m_dataSet->GetCurrentTimestep() : 0;
  if (m_dataSet) m_options.SetTime(m_dataSet->GetTime(m_step));
  fillDataSets();
  enableControls();
}

void CDlgInterpOpts::chooseDataSet(int index) {
  UpdateData(true);
  functionrec* chosen = m_set ? m_set->points.scalars.head() : nullptr;
  // Index 2 follows two links from the head. An index past the end leaves chosen null, and the
  // former choice stays.
  for (int i = 0; chosen && i < index; ++i) chosen = chosen->next.get();
  if (!chosen) return;
  m_dataSet = chosen;
  m_options.SetDataSetName(chosen->GetName());
  m_step = chosen->GetCurrentTimestep();
  m_options.SetTime(chosen->GetTime(m_step));
  fillSteps();
  enableControls();
}

void CDlgInterpOpts::chooseStep(int index) {
  UpdateData(true);
  m_step = index;
  // The time is what the options keep; OnInitDialog finds the step again from it when the dialog
  // is next opened.
  if (index >= 0 && index < stepCount()) m_options.SetTime(m_dataSet->GetTime(index));
  enableControls();
}

void CDlgInterpOpts::refresh() {
  // Without this step enableControls would decide from the values before the click, since it reads
  // m_options and not the buttons.
  UpdateData(true);
  enableControls();
}

void CDlgInterpOpts::enableControls() {
  // The source can be changed only when weights are being recorded; otherwise the lists just show
  // what the options name.
  const bool chooseSource = m_set && m_options.recordWeights;
  const bool transient = stepCount() > 1;
  dlgEnableItem(this, IDC_SETS, chooseSource);
  dlgEnableItem(this, IDC_DATA_SETS, chooseSource);
  dlgEnableItem(this, IDC_STEPS, chooseSource && transient);
  dlgEnableItem(this, IDC_ALL_STEPS, transient);
  // Both the option and the box are cleared: a box left ticked would set the option again at the
  // next UpdateData(true). Truncation is handled the same way below.
  if (!transient) {
    m_options.allTimeSteps = false;
    button(this, IDC_ALL_STEPS)->setChecked(false);
  }
  // Linear and Clough-Tocher work inside the triangles of the 2D scatter points, so 3D has
  // neither.
  const bool triangleMethods = m_options.is2D && !m_options.recordWeights;
  dlgEnableItem(this, IDC_LINEAR, triangleMethods);
  dlgEnableItem(this, IDC_CLOUGH_TOCHER, triangleMethods);
  dlgEnableItem(this, IDC_NATNEIGH, !m_options.recordWeights);
  dlgEnableItem(this, IDC_TRUNCATE, !m_options.recordWeights);
  if (m_options.recordWeights) {
    m_options.truncate = false;
    button(this, IDC_TRUNCATE)->setChecked(false);
  }
  const int method = m_options.method;
  dlgEnableItem(this, IDC_IDW_OPTIONS, method == IN_IDW);
  dlgEnableItem(this, IDC_NATNEIGH_OPTIONS, method == IN_NATURAL_NEIGHBOR);
  dlgEnableItem(this, IDC_KRIGING_OPTIONS, method == IN_KRIGING && !m_withholdKriging);
  // This only disables: no line here enables the kriging button again. The options button above
  // has the same condition, so it stays closed even if kriging is the stored method.
  if (m_withholdKriging) dlgEnableItem(this, IDC_KRIGING, false);
  dlgEnableItem(this, IDC_LOG_MINIMUM, m_options.useLog);
  // Kriging takes none of these three fields, and the vertical factor also needs a 3D set.
  dlgEnableItem(this, IDC_ANISOTROPY, method != IN_KRIGING);
  dlgEnableItem(this, IDC_AZIMUTH, method != IN_KRIGING);
  dlgEnableItem(this, IDC_Z_SCALE, method != IN_KRIGING && !m_options.is2D);
  const bool truncate = m_options.truncate;
  dlgEnableItem(this, IDC_TRUNCATE_TO_DATA, truncate);
  dlgEnableItem(this, IDC_TRUNCATE_TO_RANGE, truncate);
  // The limits need truncation on and option 1, the specified range. With truncation on and option
  // 0, the two radio buttons are open but both limits stay grey.
  dlgEnableItem(this, IDC_TRUNCATE_MIN, truncate && m_options.truncateOption == 1);
  dlgEnableItem(this, IDC_TRUNCATE_MAX, truncate && m_options.truncateOption == 1);
}

void CDlgInterpOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  exchangeCheck(dx, IDC_ALL_STEPS, m_options.allTimeSteps);
  // Kept because the exchange may leave a negative method; the one held before then stays in
  // force. A negative truncateOption below becomes 0, the data set's own range, instead of its
  // former value.
  const int method = m_options.method;
  dlgDDXRadio(dx, IDC_LINEAR, m_options.method);
  if (m_options.method < 0) m_options.method = method;
  exchangeCheck(dx, IDC_LOG, m_options.useLog);
  dlgDDXDouble(dx, IDC_LOG_MINIMUM, m_options.logMinimum, 6);
  exchangeCheck(dx, IDC_TRUNCATE, m_options.truncate);
  dlgDDXRadio(dx, IDC_TRUNCATE_TO_DATA, m_options.truncateOption);
  if (m_options.truncateOption < 0) m_options.truncateOption = 0;
  dlgDDXDouble(dx, IDC_TRUNCATE_MIN, m_options.truncateMin, 6);
  dlgDDXDouble(dx, IDC_TRUNCATE_MAX, m_options.truncateMax, 6);
  dlgDDXDouble(dx, IDC_ANISOTROPY, m_options.anisotropyRatio, 6);
  dlgDDXDouble(dx, IDC_AZIMUTH, m_options.anisotropyAzimuth, 6);
  dlgDDXDouble(dx, IDC_Z_SCALE, m_options.zScale, 6);
  dlgDDXDouble(dx, IDC_DEFAULT_VALUE, m_options.defaultExtrapolation, 6);
  exchangeCheck(dx, IDC_DEFAULT_TO_HIDDEN, m_options.defaultToHidden);
  exchangeCheck(dx, IDC_DEFAULT_TO_UNLOADED, m_options.defaultToUnloaded);
}

bool scRunInterpOptionsDialog(EInterpOptions& options) {
  // The dialog is constructed on a copy, so options is untouched unless the result is 1. Returning
  // true tells the caller that the options were replaced, even if no value differs.
  CDlgInterpOpts dialog(options, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  options = dialog.GetOptions();
  return true;
}
