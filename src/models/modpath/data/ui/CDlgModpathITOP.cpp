/*
 * Sets whether the recharge and evapotranspiration flows count as internal sources or sinks (itop
 * 0) or enter through the top face (itop 1). The dialog works directly on the package records,
 * with index 0 for recharge and 1 for evapotranspiration in each array. OnInitDialog reads itop
 * and only OnOK writes it, so cancelling changes nothing. mpItopCommand opens the dialog when at
 * least one package exists and flags the project as modified after OK.
 */
#include "models/modpath/data/ui/CDlgModpathITOP.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"

namespace {

enum { IDD_MODPATH_ITOP = 3393, IDC_RCH_INTERNAL = 5, IDC_RCH_TOP = 6, IDC_EVT_INTERNAL = 10, IDC_EVT_TOP = 11 };

}  // namespace

// Either pointer may be null for an undefined package. The dialog keeps the pointers without
// owning them, so the records must outlive it.
CDlgModpathITOP::CDlgModpathITOP(mfarealpackagerec* recharge, mfarealpackagerec* evapotranspiration, QWidget* parent)
    : CDialogZELT(IDD_MODPATH_ITOP, parent),
      m_packages{recharge, evapotranspiration},
      m_internal{new CRadioButtonZELT("Treat flow terms as internal sources/sinks for all cells (0)", IDC_RCH_INTERNAL, this),
                 new CRadioButtonZELT("Treat flow terms as internal sources/sinks for all cells (0)", IDC_EVT_INTERNAL, this)},
      m_topFace{new CRadioButtonZELT("Assign flow terms to the top face of all cells (1)", IDC_RCH_TOP, this),
                new CRadioButtonZELT("Assign flow terms to the top of face of all cells (1)", IDC_EVT_TOP, this)} {
  setWindowTitle("MODPATH ITOP");
  auto* layout = new QVBoxLayout(this);
  const char* frames[2] = {"Recharge", "Evapotranspiration"};
  for (int i = 0; i < 2; ++i) {
    auto* box = new QGroupBox(frames[i], this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_internal[i]);
    boxLayout->addWidget(m_topFace[i]);
    layout->addWidget(box);
  }
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgModpathITOP::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  for (int i = 0; i < 2; ++i) {
    m_internal[i]->setEnabled(m_packages[i] != nullptr);
    m_topFace[i]->setEnabled(m_packages[i] != nullptr);
    // Only 1 selects the top face. An itop of 2 would show as internal and be stored as 0 on OK.
    if (m_packages[i]) (m_packages[i]->itop == 1 ? m_topFace[i] : m_internal[i])->setChecked(true);
  }
  return result;
}

void CDlgModpathITOP::OnOK() {
  for (int i = 0; i < 2; ++i)
    if (m_packages[i]) m_packages[i]->itop = m_topFace[i]->isChecked() ? 1 : 0;
  CDialogZELT::OnOK();
}

bool mpItopPackagesExist() {
  const mfpackages& packages = mfPackages();
  return packages.recharge || packages.evapotranspiration;
}

void mpItopCommand() {
  mfpackages& packages = mfPackages();
  if (!mpItopPackagesExist()) {
    utMessage(MSG_WARNING, "Recharge and Evapotranspiration packages are not defined.");
    return;
  }
  // The packages keep ownership; get() yields null for an undefined one, whose buttons are then
  // disabled.
  CDlgModpathITOP dialog(packages.recharge.get(), packages.evapotranspiration.get());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODPATH, 1);
}
