/*
 * Builds one radio button per species template and lets data exchange tie the chosen button to
 * m_template.
 */
#include "models/art3d/ui/CDlgART3DNewSim.h"

#include <QVBoxLayout>

#include "models/art3d/Art3dTemplates.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

CDlgART3DNewSim::CDlgART3DNewSim(int templateIndex, QWidget* parent)
    : CDialogZELT(IDD_ART3D_NEW_SIM, parent), m_template(templateIndex) {
  setWindowTitle("Default Simulation Options");
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < ART_NUM_TEMPLATES; ++i)
    layout->addWidget(new CRadioButtonZELT(artTemplate(i).label, IDC_FIRST_TEMPLATE + i, this));
  layout->addLayout(kitOkCancelRow(this));
}

void CDlgART3DNewSim::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Button ids must stay consecutive and in template order, since the first id stands for the
  // group: index 1 is the button with id 1997.
  dlgDDXRadio(dx, IDC_FIRST_TEMPLATE, m_template);
}
