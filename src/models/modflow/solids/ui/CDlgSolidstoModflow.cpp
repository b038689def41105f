/*
 * Runs the Solids -> MODFLOW dialog on a copy of the settings that reaches the caller only on OK.
 * One edit serves two settings, so the current mode decides both which number is shown and where
 * the edit's number is stored. A change of mode therefore stores first, switches, and then shows
 * the other number. The folder group reports its changes through a callback that refreshes the
 * same controls.
 */
#include "models/modflow/solids/ui/CDlgSolidstoModflow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/solids/ui/SolidsFolderTree.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_SOLIDS_TO_MODFLOW = 1378,
  IDC_MODE_LABEL = 4,
  IDC_VALUE_LABEL = 5,
  IDC_VALUE = 6,
  IDC_BOUNDARY_MATCHING = 10,
  IDC_GRID_OVERLAY = 11,
  IDC_GRID_OVERLAY_K = 12,
  IDC_ITERATIONS = 24,
  IDC_ITERATIONS_LABEL = 32,
};

}  // namespace

CDlgSolidstoModflow::CDlgSolidstoModflow(const gomodflowsettingsrec& settings, QWidget* parent)
    : CDialogZELT(IDD_SOLIDS_TO_MODFLOW, parent),
      m_settings(settings),
      m_solids(new CSolidsFolderChoice(this)),
      m_modes{new CRadioButtonZELT("Boundary Matching", IDC_BOUNDARY_MATCHING, this),
              new CRadioButtonZELT("Grid Overlay", IDC_GRID_OVERLAY, this),
              new CRadioButtonZELT("Grid Overlay with K Equivalent", IDC_GRID_OVERLAY_K, this)},
      m_valueLabel(new QLabel("Smoothing tolerance:", this)),
      m_value(new CEditZELTFloat(IDC_VALUE, this)),
      m_iterations(new CEditZELTInt(IDC_ITERATIONS, this)) {
  setWindowTitle("Solids -> MODFLOW");
  setKitControlId(m_valueLabel, IDC_VALUE_LABEL);
  auto* modeGroup = new QButtonGroup(this);
  auto* modeBox = new QGroupBox("Solids -> MODFLOW Mode:", this);
  setKitControlId(modeBox, IDC_MODE_LABEL);
  auto* modeLayout = new QVBoxLayout(modeBox);
  // The loop index becomes the stored mode, so the buttons in m_modes must stay in the order of
  // SolidsToModflowMode.
  for (int mode = 0; mode < 3; ++mode) {
    modeGroup->addButton(m_modes[mode]);
    modeLayout->addWidget(m_modes[mode]);
    connect(m_modes[mode], &QAbstractButton::clicked, this, [this, mode] { OnMode(mode); });
  }
  auto* form = new QFormLayout;
  form->addRow(m_valueLabel, m_value);
  auto* iterationsLabel = new QLabel("Max. num. smoothing iterations:", this);
  setKitControlId(iterationsLabel, IDC_ITERATIONS_LABEL);
  form->addRow(iterationsLabel, m_iterations);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(modeBox);
  layout->addLayout(form);
  layout->addWidget(m_solids);
  layout->addLayout(kitHelpOkCancelRow(this));
  m_solids->changed = [this] { Refresh(); };
}

bool CDlgSolidstoModflow::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_root = ptGetModuleRoot(MK_SOLID);
  // The last argument disables "Use all solids" as well when no folder holds a solid.
  m_solids->Fill(m_root, goFindSolidsFolder(m_settings.folderPath), m_settings.useFolder != 0, true);
  // The range check keeps a stored mode outside 0 to 2 from indexing past the three buttons.
  m_modes[m_settings.mode >= 0 && m_settings.mode < 3 ? m_settings.mode : 0]->setChecked(true);
  m_iterations->SetInt(m_settings.maxIterations);
  Refresh();
  return true;
}

// Writes the current mode's setting into the edit and changes its label to match. Both Grid
// Overlay modes show the same minimum thickness.
void CDlgSolidstoModflow::Refresh() {
  m_settings.useFolder = m_solids->UseFolder() ? 1 : 0;
  const bool matching = m_settings.mode == SOLIDS_BOUNDARY_MATCHING;
  m_value->SetDouble(matching ? m_settings.smoothTolerance : m_settings.minThickness, -1);
  m_valueLabel->setText(matching ? "Smoothing tolerance:" : "Minimum Thickness:");
}

void CDlgSolidstoModflow::StoreEditValue() {
  (m_settings.mode == SOLIDS_BOUNDARY_MATCHING ? m_settings.smoothTolerance : m_settings.minThickness) =
      m_value->GetDouble();
}

// The edit must be stored while the old mode is still set. If 0.5 is typed under Boundary
// Matching, it goes to smoothTolerance, and Grid Overlay then shows minThickness; with the mode
// switched first, the 0.5 would land in minThickness.
void CDlgSolidstoModflow::OnMode(int mode) {
  StoreEditValue();
  m_settings.mode = mode;
  Refresh();
}

// The last typed number and the iterations are read here, as no handler stores them while the user
// types.
void CDlgSolidstoModflow::OnOK() {
  StoreEditValue();
  m_settings.useFolder = m_solids->UseFolder() ? 1 : 0;
  m_settings.maxIterations = m_iterations->GetInt();
  CDialogZELT::OnOK();
}

void goInstallSolidsToModflowDialog() {
  goSetSolidsToModflowDialog([](gomodflowsettingsrec& settings, ETreeItem*& folder) {
    CDlgSolidstoModflow dialog(settings, QApplication::activeWindow());
    // On anything but OK the caller's settings and folder stay untouched.
    if (dialog.DoModal() != 1) return false;
    settings = dialog.m_settings;
    folder = dialog.m_solids->Folder();
    return true;
  });
}
