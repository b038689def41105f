/*
 * Collects the four numbers of a time series in public members that the caller can read after OK.
 * The constructor stores the starting values, OnInitDialog sends them to the edits, and OnOK reads
 * them back before testing the series they give.
 */
#include "app/scatter/ui/DlgInitValues.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>

#include "geom/scatter/TimeSeries.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_INIT_VALUES = 231, IDC_INITIAL_STEP = 1828, IDC_BIAS = 27, IDC_MAX_STEP = 1830, IDC_MAX_TIME = 1831,
  IDC_INITIAL_STEP_UNITS = 20050, IDC_MAX_STEP_UNITS = 20051, IDC_MAX_TIME_UNITS = 20052,
};
constexpr int kDecimals = 6;

}  // namespace

CDlgInitValues::CDlgInitValues(double initialStep, double bias, double maxStep, double maxTime, int maxCount,
                               QWidget* parent)
    : CDialogZELT(IDD_INIT_VALUES, parent),
      initialStep(initialStep), bias(bias), maxStep(maxStep), maxTime(maxTime), maxCount(maxCount) {
  setWindowTitle("Initialize Times");
  auto* grid = new QGridLayout;
  // A unitsId of 0 means a row without a units label, as for the bias. The other labels get a
  // control id so that they can be found by it later.
  auto addRow = [&](int row, const char* label, int editId, int unitsId) {
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(new CEditZELTFloat(editId, this), row, 1);
    if (unitsId == 0) return;
    auto* units = new QLabel("(units)", this);
    setKitControlId(units, unitsId);
    grid->addWidget(units, row, 2);
  };
  addRow(0, "Initial time step size:", IDC_INITIAL_STEP, IDC_INITIAL_STEP_UNITS);
  addRow(1, "Bias:", IDC_BIAS, 0);
  addRow(2, "Maximum time step size:", IDC_MAX_STEP, IDC_MAX_STEP_UNITS);
  addRow(3, "Maximum simulation time:", IDC_MAX_TIME, IDC_MAX_TIME_UNITS);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgInitValues::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The smallest bias in range is 1, so 0.5 falls outside it. The range is in place before
  // UpdateData fills the edits.
  static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_BIAS))->SetDoubleRange(1, INT_MAX);
  UpdateData(false);
  return true;
}

void CDlgInitValues::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_INITIAL_STEP, initialStep, kDecimals);
  dlgDDXDouble(dx, IDC_BIAS, bias, kDecimals);
  dlgDDXDouble(dx, IDC_MAX_STEP, maxStep, kDecimals);
  dlgDDXDouble(dx, IDC_MAX_TIME, maxTime, kDecimals);
}

void CDlgInitValues::OnOK() {
  // When the edits cannot be read the dialog stays open and no series is tried.
  if (!UpdateData(true)) return;
  // A series longer than the limit keeps the dialog open after its message.
  if (scMakeTimeSeries(false, nullptr, initialStep, bias, maxStep, maxTime, maxCount)) EndDialog(1);
}
