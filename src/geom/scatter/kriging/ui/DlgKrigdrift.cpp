/*
 * Shows a check box for each drift term and edits a copy of the flags held in the shared kriging
 * options. One index ties together the label, the control id, the copied flag and the option. The
 * options change only when the dialog saves its controls.
 */
#include "geom/scatter/kriging/ui/DlgKrigdrift.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum { IDD_KRIGDRIFT = 1478, IDC_FIRST_DRIFT = 4 };

const char* const kDriftTexts[] = {"Linear drift in X",          "Linear drift in Y",          "Linear drift in Z",
                                   "Quadratic drift in X",       "Quadratic drift in Y",       "Quadratic drift in Z",
                                   "Cross-quadratic drift in X", "Cross-quadratic drift in Y", "Cross-quadratic drift in Z"};

}  // namespace

CDlgKrigdrift::CDlgKrigdrift(bool is2D, QWidget* parent) : CDialogZELT(IDD_KRIGDRIFT, parent), m_is2D(is2D) {
  setWindowTitle("Drift Coefficients");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Drift terms", this));
  // The label order must follow the option order: i = 4 gives "Quadratic drift in Y", control 8
  // and drift[4]. KR_DRIFT_COUNT may not exceed the nine labels and flags.
  for (int i = 0; i < KR_DRIFT_COUNT; ++i) {
    layout->addWidget(new CToggleBoxZELT(kDriftTexts[i], IDC_FIRST_DRIFT + i, this));
    m_flags[i] = krGetKrigingOptions().drift[i] != 0;
  }
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgKrigdrift::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Fills the boxes from m_flags; the disabling below changes whether a box can be clicked, not
  // its flag.
  UpdateData(false);
  // z terms mean nothing in 2D; the x·z box stays as it always has.
  if (m_is2D)
    for (int term : {KR_DRIFT_Z, KR_DRIFT_ZZ, KR_DRIFT_YZ}) dlgEnableItem(this, IDC_FIRST_DRIFT + term, false);
  return true;
}

void CDlgKrigdrift::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (int i = 0; i < KR_DRIFT_COUNT; ++i) dlgDDXCheckByte(dx, IDC_FIRST_DRIFT + i, m_flags[i]);
  // The exchange also runs to fill the controls, and the options must not be written then. On
  // saving, each flag is stored as exactly 0 or 1.
  if (dx.m_bSaveAndValidate)
    for (int i = 0; i < KR_DRIFT_COUNT; ++i) krGetKrigingOptions().drift[i] = m_flags[i] ? 1 : 0;
}

void krRunDriftDialog(bool is2D, QWidget* parent) {
  CDlgKrigdrift dialog(is2D, parent);
  if (dialog.DoModal() == 1) setProjectModifiedFlags(0x1, 1);
}
