/*
 * Collects a cylinder's two end points, radius and division count on a copy of the caller's
 * values. Each field id is used twice, once where the constructor creates the field and once where
 * DoDataExchange binds it to m_values, and the two must agree. The base class supplies the name,
 * material and button rows.
 */
#include "app/solid/ui/DlgCylinder.h"


#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

enum {
  IDC_EDIT_MATERIALS = 3, IDC_BASE_X = 9, IDC_BASE_Y = 10, IDC_BASE_Z = 11, IDC_TOP_X = 19, IDC_TOP_Y = 20,
  IDC_TOP_Z = 21, IDC_MATERIALS = 31, IDC_DIVISIONS = 1791, IDC_DIVISIONS_SPIN = 1918, IDC_RADIUS = 2846,
};
constexpr int kMinDivisions = 1, kMaxDivisions = 25;

}  // namespace

CDlgCylinder::CDlgCylinder(const CylinderValues& values, QWidget* parent)
    : CDlgPrimitive(493, "Create Cylinders", "Cylinder", IDC_MATERIALS, IDC_EDIT_MATERIALS, parent),
      m_values(values) {
  // The base edits m_name, not m_values.name; spRunPrimitiveDialog copies it back after the other
  // values, so the old name in m_values does not win.
  m_name = values.name;
  addReal("Base X:", IDC_BASE_X);
  addReal("Base Y:", IDC_BASE_Y);
  addReal("Base Z:", IDC_BASE_Z);
  addReal("Top X:", IDC_TOP_X);
  addReal("Top Y:", IDC_TOP_Y);
  addReal("Top Z:", IDC_TOP_Z);
  addReal("Radius:", IDC_RADIUS);
  addSpinInteger("Number of divisions:", IDC_DIVISIONS, IDC_DIVISIONS_SPIN, kMinDivisions, kMaxDivisions);
  finishLayout();
}

void CDlgCylinder::DoDataExchange(CDataExchange& dx) {
  CDlgPrimitive::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_BASE_X, m_values.base.x, -1);
  dlgDDXDouble(dx, IDC_BASE_Y, m_values.base.y, -1);
  dlgDDXDouble(dx, IDC_BASE_Z, m_values.base.z, -1);
  dlgDDXDouble(dx, IDC_TOP_X, m_values.top.x, -1);
  dlgDDXDouble(dx, IDC_TOP_Y, m_values.top.y, -1);
  dlgDDXDouble(dx, IDC_TOP_Z, m_values.top.z, -1);
  dlgDDXDouble(dx, IDC_RADIUS, m_values.radius, -1);
  dlgDDXInt(dx, IDC_DIVISIONS, m_values.divisions);
}

bool spRunCylinderDialog(CylinderValues& values) { return spRunPrimitiveDialog<CDlgCylinder>(values); }
