/*
 * Edits a copy of a cube's values in a form built on the shared primitive dialog. The constructor
 * adds a row per number, DoDataExchange moves each number between m_values and the field with the
 * same id, and the caller's values change only after OK. The selected radio button sets whether
 * the point is the origin or the centre, and the label above the coordinates follows it.
 */
#include "app/solid/ui/DlgCube.h"

#include <QLabel>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum {
  IDC_LABEL = 8, IDC_Z = 11, IDC_DX = 14, IDC_DY = 15, IDC_DZ = 16, IDC_X = 127, IDC_Y = 131, IDC_ORIGIN = 3113,
  IDC_CENTRE = 3114, IDC_MATERIALS = 31, IDC_EDIT_MATERIALS = 3,
};
constexpr double kSmallestEdge = 1e-6;

}  // namespace

CDlgCube::CDlgCube(const CubeValues& values, QWidget* parent)
    : CDlgPrimitive(494, "Create Cube", "Cube", IDC_MATERIALS, IDC_EDIT_MATERIALS, parent),
      m_values(values),
      m_coordinateLabel(new QLabel(this)) {
  m_name = values.name;
  auto* origin = new CRadioButtonZELT("Specify cube origin", IDC_ORIGIN, this);
  auto* centre = new CRadioButtonZELT("Specify cube center", IDC_CENTRE, this);
  m_form->addRow(origin);
  m_form->addRow(centre);
  setKitControlId(m_coordinateLabel, IDC_LABEL);
  m_form->addRow(m_coordinateLabel);
  addReal("X:", IDC_X);
  addReal("Y:", IDC_Y);
  addReal("Z:", IDC_Z);
  for (int id : {IDC_DX, IDC_DY, IDC_DZ}) {
    CEditZELTFloat* edit = addReal(id == IDC_DX ? "DX:" : id == IDC_DY ? "DY:" : "DZ:", id);
    // Zero and negative edges fall outside the range, which starts at 1e-6 and ends at the largest
    // finite double.
    edit->SetDoubleRange(kSmallestEdge, 1.7976931348623157e308);
  }
  finishLayout();
  // The two buttons share a parent and exclude each other, so origin toggles whichever one is
  // picked.
  connect(origin, &QRadioButton::toggled, this, [this] { showCoordinateLabel(); });
}

bool CDlgCube::OnInitDialog() {
  CDlgPrimitive::OnInitDialog();
  // With a centred cube, origin is never checked during loading, so no toggle would fill the
  // label.
  showCoordinateLabel();
  return true;
}

void CDlgCube::showCoordinateLabel() {
  m_coordinateLabel->setText(dlgIsChecked(this, IDC_CENTRE) ? "Center Point Coordinates" : "Origin Coordinates");
}

void CDlgCube::DoDataExchange(CDataExchange& dx) {
  CDlgPrimitive::DoDataExchange(dx);
  int choice = m_values.centred ? 1 : 0;
  // Choice 0 is the origin button (3113) and 1 the centre button (3114).
  dlgDDXRadio(dx, IDC_ORIGIN, choice);
  m_values.centred = choice == 1;
  dlgDDXDouble(dx, IDC_X, m_values.point.x, -1);
  dlgDDXDouble(dx, IDC_Y, m_values.point.y, -1);
  dlgDDXDouble(dx, IDC_Z, m_values.point.z, -1);
  dlgDDXDouble(dx, IDC_DX, m_values.dx, -1);
  dlgDDXDouble(dx, IDC_DY, m_values.dy, -1);
  dlgDDXDouble(dx, IDC_DZ, m_values.dz, -1);
}

bool spRunCubeDialog(CubeValues& values) { return spRunPrimitiveDialog<CDlgCube>(values); }
