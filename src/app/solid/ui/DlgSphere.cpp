/*
 * Edits a sphere's centre, radius and division count in m_values, a copy the caller receives only
 * after OK, with the name and material rows taken from the primitive base.
 */
#include "app/solid/ui/DlgSphere.h"


#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

// Ids hold within one dialog only: 3 is the material list here but the edit-materials button in
// the cube, cylinder and prism dialogs.
enum {
  IDC_MATERIALS = 3, IDC_EDIT_MATERIALS = 9, IDC_Z = 16, IDC_X = 127, IDC_Y = 131, IDC_DIVISIONS = 1791,
  IDC_DIVISIONS_SPIN = 1918, IDC_RADIUS = 2846,
};
constexpr int kMinDivisions = 1, kMaxDivisions = 25;

}  // namespace

CDlgSphere::CDlgSphere(const SphereValues& values, QWidget* parent)
    : CDlgPrimitive(492, "Create Sphere", "Sphere", IDC_MATERIALS, IDC_EDIT_MATERIALS, parent), m_values(values) {
  m_name = values.name;
  addReal("Center X:", IDC_X);
  addReal("Center Y:", IDC_Y);
  addReal("Center Z:", IDC_Z);
  addReal("Radius:", IDC_RADIUS);
  // The limits 1 to 25 go to both the number field and its arrows.
  addSpinInteger("Number of divisions:", IDC_DIVISIONS, IDC_DIVISIONS_SPIN, kMinDivisions, kMaxDivisions);
  finishLayout();
}

void CDlgSphere::DoDataExchange(CDataExchange& dx) {
  CDlgPrimitive::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_X, m_values.centre.x, -1);
  dlgDDXDouble(dx, IDC_Y, m_values.centre.y, -1);
  dlgDDXDouble(dx, IDC_Z, m_values.centre.z, -1);
  dlgDDXDouble(dx, IDC_RADIUS, m_values.radius, -1);
  dlgDDXInt(dx, IDC_DIVISIONS, m_values.divisions);
}

bool spRunSphereDialog(SphereValues& values) { return spRunPrimitiveDialog<CDlgSphere>(values); }
