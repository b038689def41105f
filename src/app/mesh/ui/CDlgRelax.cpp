/*
 * Collects the relaxation settings and starts the relaxation of the 2D mesh. The command seeds the
 * dialog from the current settings, DoDataExchange moves the values between controls and members,
 * and after confirmation the command builds a new settings record from those members. The relax
 * type is no part of that record, so it is passed beside it and is not seeded from the settings.
 */
#include "app/mesh/ui/CDlgRelax.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>

#include "app/mesh/RelaxElements.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_RELAX = 1160,
  IDC_INTERPOLATE = 4,
  IDC_ITERATIONS_LABEL = 5,
  IDC_PRESERVE = 6,
  IDC_TYPE_GROUP = 10,
  IDC_ANGLE = 12,
  IDC_AREA = 13,
  IDC_DENSITY = 14,
  IDC_ITERATIONS = 2505,
};

}  // namespace

// Any nonzero preserve value is reduced to 1, so 2 is stored as 1 and 0 stays 0. The interpolate
// byte is taken unchanged.
CDlgRelax::CDlgRelax(int iterations, int preserve, unsigned char interpolate, QWidget* parent)
    : CDialogZELT(IDD_RELAX, parent),
      m_iterations(iterations),
      m_preserve(static_cast<unsigned char>(preserve != 0)),
      m_interpolate(interpolate) {
  setWindowTitle("Relax Elements");
  auto* count = new QHBoxLayout;
  auto* label = new QLabel("Number of iterations:", this);
  setKitControlId(label, IDC_ITERATIONS_LABEL);
  count->addWidget(label);
  auto* edit = new CEditZELTInt(IDC_ITERATIONS, this);
  // At least one iteration is required; the upper end is just the largest int.
  edit->SetIntRange(1, INT_MAX);
  count->addWidget(edit);
  auto* type = new QGroupBox("Relax type", this);
  setKitControlId(type, IDC_TYPE_GROUP);
  auto* types = new QVBoxLayout(type);
  // The order of these buttons fixes the meaning of m_relaxType: Angle is 0, Area 1 and Density 2.
  // The exchange names only the first button, so a new type must keep the ids and the order in
  // step.
  types->addWidget(new CRadioButtonZELT("Angle", IDC_ANGLE, type));
  types->addWidget(new CRadioButtonZELT("Area", IDC_AREA, type));
  types->addWidget(new CRadioButtonZELT("Density", IDC_DENSITY, type));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(count);
  layout->addWidget(new CToggleBoxZELT("Interpolate Z from existing nodes", IDC_INTERPOLATE, this));
  layout->addWidget(new CToggleBoxZELT("Preserve material boundary", IDC_PRESERVE, this));
  layout->addWidget(type);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgRelax::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_ANGLE, m_relaxType);
  dlgDDXInt(dx, IDC_ITERATIONS, m_iterations);
  dlgDDXCheckByte(dx, IDC_INTERPOLATE, m_interpolate);
  dlgDDXCheckByte(dx, IDC_PRESERVE, m_preserve);
}

void meRelaxElementsCommand() {
  const MeshRelaxSettings& current = meGetRelaxSettings();
  CDlgRelax dialog(current.iterations, current.preserveMaterials, current.interpolateZ, QApplication::activeWindow());
  // Leaving here on cancel means that no relaxation runs and the current settings are not touched
  // by this function.
  if (dialog.DoModal() != 1) return;
  // The values go into a separate record because the current settings are held through a const
  // reference.
  MeshRelaxSettings confirmed;
  confirmed.iterations = dialog.m_iterations;
  confirmed.interpolateZ = dialog.m_interpolate;
  confirmed.preserveMaterials = dialog.m_preserve;
  meRelax2DMesh(dialog.m_relaxType, confirmed);
}

void meRelaxElements() { meRelaxElementsCommand(); }
