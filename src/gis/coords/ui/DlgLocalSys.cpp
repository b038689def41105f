/*
 * Collects the values for one translation, rotation or scaling and applies the one whose radio
 * button is checked. OnInitDialog fills in neutral values and stores them, UpdateEnabling keeps
 * only the fields of the checked operation editable, and OnOK stores the values again before it
 * sets the operation. The numbers travel through the shared csLocalTransform, except for the
 * rotation point, which is passed directly.
 */
#include "gis/coords/ui/DlgLocalSys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gis/coords/CoordState.h"
#include "gis/coords/LocalTransform.h"
#include "gis/coords/ui/WizardButtons.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum {
  IDC_SCALE = 2772, IDC_ROTATE = 2773, IDC_TRANSLATE = 2775, IDC_TX = 2778, IDC_TY = 2779, IDC_TZ = 2780,
  IDC_TX_UNITS = 2425, IDC_TY_UNITS = 21, IDC_TZ_UNITS = 22, IDC_ANGLE = 18, IDC_ROTATION_POINT = 2711,
  IDC_PX = 129, IDC_PY = 134, IDC_SX = 128, IDC_SY = 132, IDC_SZ = 17,
};

double value(QWidget* dialog, int id) { return static_cast<CEditZELTFloat*>(kitDialogItem(dialog, id))->GetDouble(); }

}  // namespace

CDlgLocalSys::CDlgLocalSys(QWidget* parent) : CDialogZELT(4375, parent) {
  auto* grid = new QGridLayout;
  int row = 0;
  // Adds a label and an edit in the current row, with a units label when unitsId is not 0. It
  // leaves row alone so that a caller can still add to the same row, as the angle does with its
  // "(deg)" label.
  auto addEdit = [&](const char* text, int id, int column, int unitsId) {
    grid->addWidget(new QLabel(text, this), row, column);
    grid->addWidget(new CEditZELTFloat(id, this), row, column + 1);
    if (unitsId) {
      auto* units = new QLabel(this);
      setKitControlId(units, unitsId);
      grid->addWidget(units, row, column + 2);
    }
  };
  auto* translate = new CRadioButtonZELT("Translate", IDC_TRANSLATE, this);
  grid->addWidget(translate, row++, 0, 1, 3);
  addEdit("X:", IDC_TX, 0, IDC_TX_UNITS), ++row;
  addEdit("Y:", IDC_TY, 0, IDC_TY_UNITS), ++row;
  addEdit("Z:", IDC_TZ, 0, IDC_TZ_UNITS), ++row;
  auto* rotate = new CRadioButtonZELT("Rotate", IDC_ROTATE, this);
  grid->addWidget(rotate, row++, 0, 1, 3);
  addEdit("Angle:", IDC_ANGLE, 0, 0);
  grid->addWidget(new QLabel("(deg)", this), row++, 2);
  auto* point = new CToggleBoxZELT("Rotation Point", IDC_ROTATION_POINT, this);
  grid->addWidget(point, row++, 0, 1, 3);
  addEdit("X:", IDC_PX, 0, 0), ++row;
  addEdit("Y:", IDC_PY, 0, 0), ++row;
  auto* scale = new CRadioButtonZELT("Scale", IDC_SCALE, this);
  grid->addWidget(scale, row++, 0, 1, 3);
  addEdit("X:", IDC_SX, 0, 0), ++row;
  addEdit("Y:", IDC_SY, 0, 0), ++row;
  addEdit("Z:", IDC_SZ, 0, 0), ++row;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(csWizardButtonRow(this, "OK"));

  // The list type is spelled out because radio buttons and the toggle box are different classes
  // and need their common base here.
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{translate, rotate, scale, point})
    connect(button, &QAbstractButton::clicked, this, [this] { UpdateEnabling(); });
  for (int id : {IDC_SX, IDC_SY, IDC_SZ}) {
    auto* edit = static_cast<CEditZELTFloat*>(kitDialogItem(this, id));
    // A scale must stretch, not collapse or mirror.
    connect(edit, &QLineEdit::editingFinished, this, [edit] {
      // Zero or a negative factor is replaced by 1, so an entry of -2 ends up as no scaling on
      // that axis.
      if (edit->GetDouble() <= 0.0) edit->SetDouble(1.0, -1);
    });
  }
  // The button row must exist by now, since the back button is looked up by its id.
  csBindWizardBack(this, backPressed);
}

bool CDlgLocalSys::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // isStep2 is read here, so a caller has to set it before the dialog is shown.
  csShowWizardStep2(this, isStep2, "Translate, Rotate or Scale", "Coordinate Transformation - Step 2");
  static_cast<QRadioButton*>(kitDialogItem(this, IDC_TRANSLATE))->setChecked(true);
  static_cast<QCheckBox*>(kitDialogItem(this, IDC_ROTATION_POINT))->setChecked(true);
  // Zero offsets and angle together with unit factors change nothing. ReadValues then puts them
  // into csLocalTransform, so the shared values are reset as soon as the dialog opens, even if it
  // is cancelled later.
  for (int id : {IDC_TX, IDC_TY, IDC_TZ, IDC_ANGLE, IDC_PX, IDC_PY}) dlgSetItemDouble(this, id, 0.0, -1);
  for (int id : {IDC_SX, IDC_SY, IDC_SZ}) dlgSetItemDouble(this, id, 1.0, -1);
  ReadValues();
  const int units = csProjectCoordSys.horizUnits;
  const char* unitsText = units == CS_METERS || units == CS_DEGREES ? "(m)" : "(ft)";
  for (int id : {IDC_TX_UNITS, IDC_TY_UNITS, IDC_TZ_UNITS}) dlgSetItemText(this, id, unitsText);
  // setChecked does not emit clicked, so the handlers connected in the constructor have not run
  // and the fields must be set up explicitly.
  UpdateEnabling();
  return true;
}

void CDlgLocalSys::UpdateEnabling() {
  const bool translate = dlgIsChecked(this, IDC_TRANSLATE), rotate = dlgIsChecked(this, IDC_ROTATE);
  const bool scale = dlgIsChecked(this, IDC_SCALE);
  for (int id : {IDC_TX, IDC_TY, IDC_TZ}) dlgEnableItem(this, id, translate);
  dlgEnableItem(this, IDC_ANGLE, rotate);
  dlgEnableItem(this, IDC_ROTATION_POINT, rotate);
  // The point's coordinates need both the rotate radio and the toggle. The toggle keeps its state
  // while another operation is selected, so returning to Rotate restores the earlier choice.
  const bool aboutPoint = rotate && dlgIsChecked(this, IDC_ROTATION_POINT);
  dlgEnableItem(this, IDC_PX, aboutPoint);
  dlgEnableItem(this, IDC_PY, aboutPoint);
  for (int id : {IDC_SX, IDC_SY, IDC_SZ}) dlgEnableItem(this, id, scale);
}

// Reads the fields of all three operations, enabled or not; OnOK decides which operation takes
// effect. The rotation point has no place here and is read in OnOK.
void CDlgLocalSys::ReadValues() {
  csLocalTransform.tx = value(this, IDC_TX);
  csLocalTransform.ty = value(this, IDC_TY);
  csLocalTransform.tz = value(this, IDC_TZ);
  csLocalTransform.angle = value(this, IDC_ANGLE);
  csLocalTransform.sx = value(this, IDC_SX);
  csLocalTransform.sy = value(this, IDC_SY);
  csLocalTransform.sz = value(this, IDC_SZ);
}

void CDlgLocalSys::OnOK() {
  ReadValues();
  // Translation is the fallback when neither Scale nor Rotate is checked.
  int op = CS_TRANSLATE;
  if (dlgIsChecked(this, IDC_SCALE))
    op = CS_SCALE;
  else if (dlgIsChecked(this, IDC_ROTATE))
    op = dlgIsChecked(this, IDC_ROTATION_POINT) ? CS_ROTATE_ABOUT_POINT : CS_ROTATE_ABOUT_ORIGIN;
  // The scale factors are not arguments: ReadValues has to put them into csLocalTransform before
  // this call.
  csApplyLocalOp(op, csLocalTransform.angle, csLocalTransform.tx, csLocalTransform.ty, csLocalTransform.tz,
                 value(this, IDC_PX), value(this, IDC_PY));
  CDialogZELT::OnOK();
}
