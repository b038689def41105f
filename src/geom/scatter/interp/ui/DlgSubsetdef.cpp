/*
 * Runs a modal dialog on a private copy of a subset definition and copies it back only when the
 * dialog ends with 1. Two count edits share the one nearestCount field: OnInitDialog fills both
 * from it and OnOK keeps the one whose radio is checked. The radio groups go through
 * DoDataExchange instead. The 2D flag decides the sector wording and whether the searching scheme
 * can be changed.
 */
#include "geom/scatter/interp/ui/DlgSubsetdef.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>

#include "core/project/ProjectState.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Each radio pair has consecutive ids (12 and 13, 15 and 16), since dlgDDXRadio is given only the
// first of a group.
enum {
  IDD_SUBSET = 1472, IDC_NEAREST_EDIT = 3, IDC_PER_SECTOR_EDIT = 4, IDC_SECTOR_LABEL = 7, IDC_NEAREST = 12,
  IDC_PER_SECTOR = 13, IDC_GLOBAL = 15, IDC_LOCAL = 16,
};

}  // namespace

CDlgSubsetdef::CDlgSubsetdef(const ESubsetDefinition& subset, bool is2D, QWidget* parent)
    : CDialogZELT(IDD_SUBSET, parent), m_subset(subset), m_is2D(is2D) {
  setWindowTitle("Subset Definition");
  auto* points = new QGroupBox("Number of points", this);
  auto* grid = new QGridLayout(points);
  // Created without text; OnInitDialog fills it in by id, because the wording depends on the
  // dimension.
  auto* sectorLabel = new QLabel(points);
  setKitControlId(sectorLabel, IDC_SECTOR_LABEL);
  grid->addWidget(new CRadioButtonZELT("Use nearest", IDC_NEAREST, points), 0, 0);
  grid->addWidget(new CEditZELTInt(IDC_NEAREST_EDIT, points), 0, 1);
  grid->addWidget(new QLabel("pts", points), 0, 2);
  grid->addWidget(new CRadioButtonZELT("Use nearest", IDC_PER_SECTOR, points), 1, 0);
  grid->addWidget(new CEditZELTInt(IDC_PER_SECTOR_EDIT, points), 1, 1);
  grid->addWidget(sectorLabel, 1, 2);
  auto* scheme = new QGroupBox("Searching scheme", this);
  auto* schemeLayout = new QVBoxLayout(scheme);
  schemeLayout->addWidget(new CRadioButtonZELT("Global (search entire set)", IDC_GLOBAL, scheme));
  schemeLayout->addWidget(new CRadioButtonZELT("Local (use triangle topology)", IDC_LOCAL, scheme));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(points);
  layout->addWidget(scheme);
  layout->addLayout(kitHelpOkCancelRow(this));
  for (int id : {IDC_NEAREST, IDC_PER_SECTOR})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { enableControls(); });
}

bool CDlgSubsetdef::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Both edits start from the same count and accept nothing below 1. With a stored count of 16
  // both show 16; choosing the second radio and typing 4 makes OnOK store 4, and the 16 in the
  // first edit is dropped.
  for (int id : {IDC_NEAREST_EDIT, IDC_PER_SECTOR_EDIT}) {
    auto* edit = static_cast<CEditZELTInt*>(kitDialogItem(this, id));
    edit->SetIntRange(1, INT_MAX);
    edit->SetInt(m_subset.nearestCount);
  }
  dlgSetItemText(this, IDC_SECTOR_LABEL, m_is2D ? "pts in each quadrant" : "pts in each octant");
  UpdateData(false);
  // Reads the radios, so it must follow UpdateData(false).
  enableControls();
  return true;
}

// The counts are left out on purpose of this exchange: one field cannot be tied to two edits, so
// OnInitDialog writes them and OnOK reads them.
void CDlgSubsetdef::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_NEAREST, m_subset.nearestOption);
  dlgDDXRadio(dx, IDC_GLOBAL, m_subset.searchScheme);
}

void CDlgSubsetdef::enableControls() {
  const bool perSector = dlgIsChecked(this, IDC_PER_SECTOR);
  dlgEnableItem(this, IDC_NEAREST_EDIT, !perSector);
  dlgEnableItem(this, IDC_PER_SECTOR_EDIT, perSector);
  // For 3D sets the scheme radios still show and exchange the stored value, but the user cannot
  // change it.
  dlgEnableItem(this, IDC_GLOBAL, m_is2D);
  dlgEnableItem(this, IDC_LOCAL, m_is2D);
}

// The count is taken before the base class handles OK, so the copy is complete by the time
// GetSubset is called.
void CDlgSubsetdef::OnOK() {
  const int edit = dlgIsChecked(this, IDC_PER_SECTOR) ? IDC_PER_SECTOR_EDIT : IDC_NEAREST_EDIT;
  m_subset.nearestCount = static_cast<CEditZELTInt*>(kitDialogItem(this, edit))->GetInt();
  CDialogZELT::OnOK();
}

// The caller's subset is written only after a result of 1; the project is then marked modified
// whether or not a value differs.
void scRunSubsetDefinition(ESubsetDefinition& subset, bool is2D, QWidget* parent) {
  CDlgSubsetdef dialog(subset, is2D, parent);
  if (dialog.DoModal() != 1) return;
  setProjectModifiedFlags(0x1, 1);
  subset = dialog.GetSubset();
}
