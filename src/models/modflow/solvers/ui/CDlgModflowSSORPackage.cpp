/*
 * Shows an SSOR record in a dialog whose four edits are bound directly to it. DoDataExchange
 * serves both directions: loading fills the edits and saving writes the record. No control depends
 * on another, so there is no enabling step after a load, unlike in the SIP and PCG2 dialogs.
 * mfEditSSORPackage runs the dialog and passes the record on as defaults.
 */
#include "models/modflow/solvers/ui/CDlgModflowSSORPackage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVBoxLayout>
#include <climits>

#include "core/project/ProjectState.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/solvers/SolverDefaults.h"
#include "models/modflow/solvers/ui/SolverDialogRows.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum { IDD_SSOR = 1139, IDC_MXITER = 4, IDC_ACCL = 8, IDC_HCLOSE = 10, IDC_PRINT = 12, IDC_RESET = 20, IDC_UNITS = 20000 };

}  // namespace

// Keeps a reference to the record, not a copy, so the record must stay alive until the dialog is
// gone.
CDlgModflowSSORPackage::CDlgModflowSSORPackage(mfssorrec& ssor, QWidget* parent)
    : CDialogZELT(IDD_SSOR, parent), m_ssor(ssor) {
  setWindowTitle("MODFLOW SSOR Package");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mfSolverIntRow(this, "Maximum iterations per time step:", IDC_MXITER, 0, INT_MAX));
  // The acceleration parameter is held between 0 and the largest single-precision value, though
  // the record is edited as a double.
  layout->addLayout(mfSolverRealRow(this, "Acceleration parameter:", IDC_ACCL, 0, 0.0, kMaxSinglePrecision));
  layout->addLayout(mfSolverRealRow(this, "Head change criterion for convergence:", IDC_HCLOSE, IDC_UNITS));
  layout->addLayout(mfSolverIntRow(this, "Print-out interval:", IDC_PRINT));
  auto* reset = new CButtonZELT("Reset", IDC_RESET, this);
  connect(reset, &QAbstractButton::clicked, this, [this] { OnReset(); });
  layout->addWidget(reset);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgModflowSSORPackage::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_MXITER, m_ssor.mxiter);
  dlgDDXDouble(dx, IDC_ACCL, m_ssor.accl, -1);
  dlgDDXDouble(dx, IDC_HCLOSE, m_ssor.hclose, -1);
  dlgDDXInt(dx, IDC_PRINT, m_ssor.iprsor);
}

void CDlgModflowSSORPackage::OnReset() {
  if (!mfSolverResetConfirmed("This will delete all current slice-successive over-relaxation data!")) return;
  // The record is unchanged while the user types, so loading it again is enough to undo the edits.
  UpdateData(false);
}

void mfEditSSORPackage() {
  mfssorrec* ssor = mfPackages().ssor.get();
  if (!ssor) return;
  CDlgModflowSSORPackage dialog(*ssor, QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
  // Comes after DoModal so that the defaults include the values an OK has just written.
  mfStoreSsorDefaults(*ssor);
}
