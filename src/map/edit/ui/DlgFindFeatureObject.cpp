/*
 * Lets the user choose a kind of feature and an id, and selects that object in the active coverage
 * on OK. The ids are collected by kind when the dialog opens, and decide which buttons are enabled
 * and what range the id field takes. The kind number, 0 to 4, ties this together as index of the
 * buttons and labels, key of the ids and argument of the selection.
 */
#include "map/edit/ui/DlgFindFeatureObject.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "map/edit/FeatureObjectSearch.h"
#include "map/features/CoverageList.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_FIND_FEATURE_OBJECT = 4537, IDC_OBJECT_ID = 4 };
// The radio buttons in the order of the kinds.
constexpr std::array<int, 5> kKindButtonIds{13, 12, 11, 3086, 3087};
constexpr std::array<const char*, 5> kKindLabels{"Point", "Node", "Arc", "Polygon", "Arc group"};

}  // namespace

CDlgFindFeatureObject::CDlgFindFeatureObject(const coveragerec* coverage, QWidget* parent)
    : CDialogZELT(IDD_FIND_FEATURE_OBJECT, parent), coverage_(coverage) {
  setWindowTitle("Find Feature Object");
  auto* grid = new QGridLayout;
  for (int k = 0; k < 5; ++k) {
    kindButtons_[k] = new CRadioButtonZELT(kKindLabels[k], kKindButtonIds[k], this);
    grid->addWidget(kindButtons_[k], k, 0, 1, 2);
    connect(kindButtons_[k], &QRadioButton::toggled, this, [this, k](bool on) {
      // The button being switched off sends this signal too; only the one switched on sets the
      // kind.
      if (!on) return;
      kind = k;
      KindChanged();
    });
  }
  grid->addWidget(new QLabel("Object ID:", this), 5, 0);
  auto* idEdit = new CEditZELTInt(IDC_OBJECT_ID, this);
  connect(idEdit, &QLineEdit::editingFinished, this, [this] { KindChanged(); });
  grid->addWidget(idEdit, 5, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgFindFeatureObject::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  idsByKind_ = feFeatureIdsByKind(coverage_);
  for (int k = 0; k < 5; ++k) kindButtons_[k]->setEnabled(idsByKind_.count(k) != 0);
  // Without any ids every button is disabled and kind keeps the value it had.
  if (!idsByKind_.empty()) kind = idsByKind_.begin()->first;
  kindButtons_[kind]->setChecked(true);
  UpdateData(false);
  // Called outright because setChecked sends no toggled signal when the button is already checked.
  KindChanged();
  return true;
}

void CDlgFindFeatureObject::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_OBJECT_ID, id);
}

void CDlgFindFeatureObject::KindChanged() {
  const auto it = idsByKind_.find(kind);
  if (it == idsByKind_.end()) return;
  // The range runs from the first to the last id listed: ids 3, 7 and 12 give 3 to 12, so 5 lies
  // within it although no object has it.
  static_cast<CEditZELTInt*>(kitDialogItem(this, IDC_OBJECT_ID))->SetIntRange(it->second.front(), it->second.back());
}

void CDlgFindFeatureObject::OnOK() {
  // If the field's value is not accepted the dialog stays open and nothing is selected.
  if (!UpdateData(true)) return;
  feSelectFeatureObject(coverage_, kind, id);
  EndDialog(1);
}

bool seFindFeatureObject() {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return false;
  CDlgFindFeatureObject dialog(coverage);
  return dialog.DoModal() == 1;
}
