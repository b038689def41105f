#include "app/horizons/ui/HorizonsBuildPages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum {
  IDD_BUILD_SOLID = 4547,
  IDC_IDW = 1879,
  IDC_NATURAL_NEIGHBOR = 55,
  IDC_EXPERT = 58,
  IDC_CONSTANT = 1881,
  IDC_GRADIENT_PLANE = 51,
  IDC_QUADRATIC = 15,
  IDC_INTERSECT = 2877,
  IDC_USE_MINIMUM = 2876,
  IDC_MINIMUM = 126,
  IDC_NEW_FOLDER = 2874,
  IDC_FOLDER_NAME = 125,
};

}  // namespace

CDlgHorizonsInterpOptions::CDlgHorizonsInterpOptions(int templateId, CDlgHorizonsWiz* sheet)
    : CDlgHorizonsPage(templateId, sheet) {
  m_idw = new CRadioButtonZELT("Inverse distance weighted", IDC_IDW, this);
  m_naturalNeighbor = new CRadioButtonZELT("Natural neighbor", IDC_NATURAL_NEIGHBOR, this);
  m_expert = new CRadioButtonZELT("Expert user", IDC_EXPERT, this);
  m_constant = new CRadioButtonZELT("Constant", IDC_CONSTANT, this);
  m_gradientPlane = new CRadioButtonZELT("Gradient plane", IDC_GRADIENT_PLANE, this);
  m_quadratic = new CRadioButtonZELT("Quadratic", IDC_QUADRATIC, this);
  auto* method = new QGroupBox("Interpolation method", this);
  auto* m = new QVBoxLayout(method);
  auto* methods = new QButtonGroup(this);
  for (CRadioButtonZELT* r : {m_idw, m_naturalNeighbor, m_expert}) m->addWidget(r), methods->addButton(r);
  auto* nodal = new QGroupBox("Nodal function", this);
  auto* n = new QVBoxLayout(nodal);
  auto* functions = new QButtonGroup(this);
  for (CRadioButtonZELT* r : {m_constant, m_gradientPlane, m_quadratic}) n->addWidget(r), functions->addButton(r);
  m_extra = new QWidget(this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(method, 0, 0);
  layout->addWidget(nodal, 1, 0);
  layout->addWidget(m_extra, 0, 1, 2, 1);
  connect(m_naturalNeighbor, &QAbstractButton::clicked, this, [this] {
    if (QApplication::keyboardModifiers() & Qt::ControlModifier) m_expertShown = !m_expertShown;
    UpdateControls();
  });
  for (CRadioButtonZELT* r : {m_idw, m_expert, m_constant, m_gradientPlane, m_quadratic})
    connect(r, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
}

bool CDlgHorizonsInterpOptions::OnInitDialog() {
  CDlgHorizonsPage::OnInitDialog();
  const EHorizonsOptions& o = m_sheet->m_options;
  (o.interpolationMethod == HOR_NATURAL_NEIGHBOR ? m_naturalNeighbor
   : o.interpolationMethod == HOR_EXPERT         ? m_expert
                                                 : m_idw)
      ->setChecked(true);
  (o.nodalFunction == 1 ? m_gradientPlane : o.nodalFunction == 2 ? m_quadratic : m_constant)->setChecked(true);
  UpdateControls();
  return true;
}

bool CDlgHorizonsInterpOptions::OnSetActive() {
  if (!CDlgHorizonsPage::OnSetActive()) return false;
  m_sheet->RefreshButtons(WIZARD_BACK);
  return true;
}

void CDlgHorizonsInterpOptions::UpdateControls() {
  EHorizonsOptions& o = m_sheet->m_options;
  if (!m_expertShown && m_expert->isChecked()) m_idw->setChecked(true);
  m_expert->setVisible(m_expertShown);
  o.interpolationMethod = m_naturalNeighbor->isChecked() ? HOR_NATURAL_NEIGHBOR
                          : m_expert->isChecked()        ? HOR_EXPERT
                                                         : HOR_IDW;
  // Cross-section points carry values only: their surfaces take a constant nodal function.
  const bool fixedNodal = o.useBoreholeCrossSections;
  if (fixedNodal) m_constant->setChecked(true);
  for (CRadioButtonZELT* r : {m_constant, m_gradientPlane, m_quadratic}) r->setEnabled(!fixedNodal);
  o.nodalFunction = m_gradientPlane->isChecked() ? 1 : m_quadratic->isChecked() ? 2 : 0;
}

void CDlgHorizonsInterpOptions::Save() { UpdateControls(); }

int CDlgHorizonsInterpOptions::OnWizardBack() {
  Save();
  return 0;
}

CDlgHorizonsBuildSolid::CDlgHorizonsBuildSolid(CDlgHorizonsWiz* sheet)
    : CDlgHorizonsInterpOptions(IDD_BUILD_SOLID, sheet) {
  SetPageTitle("Horizons to Solids - Build Solids");
  m_intersect = new CToggleBoxZELT("Intersect horizon surfaces", IDC_INTERSECT, m_extra);
  m_useMinimum = new CToggleBoxZELT("Minimum solid thickness:", IDC_USE_MINIMUM, m_extra);
  m_minimum = new CEditZELTFloat(IDC_MINIMUM, m_extra);
  m_newFolder = new CToggleBoxZELT("Put solids in new folder", IDC_NEW_FOLDER, m_extra);
  m_folderName = new CEditZELT(IDC_FOLDER_NAME, m_extra);
  auto* group = new QGroupBox("Solids", m_extra);
  auto* g = new QGridLayout(group);
  g->addWidget(m_intersect, 0, 0, 1, 2);
  g->addWidget(m_useMinimum, 1, 0);
  g->addWidget(m_minimum, 1, 1);
  g->addWidget(m_newFolder, 2, 0, 1, 2);
  g->addWidget(new QLabel("New folder name:", group), 3, 0);
  g->addWidget(m_folderName, 3, 1);
  auto* layout = new QVBoxLayout(m_extra);
  layout->addWidget(group);
  for (CToggleBoxZELT* box : {m_intersect, m_useMinimum, m_newFolder})
    connect(box, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
}

bool CDlgHorizonsBuildSolid::OnInitDialog() {
  const EHorizonsOptions& o = m_sheet->m_options;
  m_intersect->setChecked(o.intersectSurfaces);
  m_useMinimum->setChecked(o.useMinimumThickness);
  m_minimum->SetDouble(o.minimumThickness, -1);
  m_newFolder->setChecked(o.putInNewFolder);
  m_folderName->SetText(QString::fromStdString(o.newFolderName));
  return CDlgHorizonsInterpOptions::OnInitDialog();
}

void CDlgHorizonsBuildSolid::UpdateControls() {
  m_minimum->setEnabled(m_useMinimum->isChecked());
  m_sheet->m_options.putInNewFolder = m_newFolder->isChecked();
  m_folderName->setEnabled(m_newFolder->isChecked());
  CDlgHorizonsInterpOptions::UpdateControls();
}

void CDlgHorizonsBuildSolid::Save() {
  EHorizonsOptions& o = m_sheet->m_options;
  CDlgHorizonsInterpOptions::Save();
  o.intersectSurfaces = m_intersect->isChecked();
  o.useMinimumThickness = m_useMinimum->isChecked();
  o.minimumThickness = m_minimum->GetDouble();
  o.putInNewFolder = m_newFolder->isChecked();
  o.newFolderName = m_folderName->text().toStdString();
}

bool CDlgHorizonsBuildSolid::OnWizardFinish() {
  Save();
  EHorizonsOptions& o = m_sheet->m_options;
  if (o.putInNewFolder) {
    bhMakeUniqueSolidsFolderName(o.newFolderName);
    m_folderName->SetText(QString::fromStdString(o.newFolderName));
  }
  return CDlgHorizonsInterpOptions::OnWizardFinish();
}
