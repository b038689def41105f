/*
 * Builds the wizard page on which the user picks the source of the top and bottom surfaces, with
 * variants for solids, HUF and mesh that fill the group at the left. OnInitDialog first replaces
 * modes in the sheet's options that the project can't satisfy, then shows them. From then on the
 * radio buttons lead, and UpdateControls writes their state back into the options on each click.
 * Constants and tree paths reach the options only through Save, which runs on Next, Back and
 * Finish. The solids and mesh variants call the base version of a method first and then handle
 * their own group.
 */
#include "app/horizons/ui/HorizonsTopBotPage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/horizons/HorizonsToMesh.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "models/modflow/solids/SolidsToHuf.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_TOPBOT_SOLID = 4544,
  IDD_TOPBOT_MESH = 4555,
  IDC_USE_2D_MESH = 1043,
  IDC_USE_COVERAGE = 1047,
  IDC_TOP_TIN = 1040,
  IDC_TOP_BOREHOLES = 1041,
  IDC_TOP_CONSTANT = 1042,
  IDC_BOTTOM_TIN = 1044,
  IDC_BOTTOM_BOREHOLES = 1045,
  IDC_BOTTOM_CONSTANT = 1046,
  IDC_TOP_VALUE = 6,
  IDC_BOTTOM_VALUE = 7,
  IDC_TOP_TREE = 3095,
  IDC_BOTTOM_TREE = 3096,
  IDC_PRIMARY_TREE = 3100,
  IDC_ADJUST_GRID = 1993,
  IDC_TOP_UNITS = 20000,
  IDC_BOTTOM_UNITS = 20001,
};

// The group of one end of the stack: its three sources, the constant with its length units and the
// TIN tree. The page writes the units text into the label of the units id.
QGroupBox* endGroup(const char* title, QWidget* page, QWidget* boreholes, QWidget* constant, QWidget* value,
                    int unitsId, QWidget* tin, QWidget* tree) {
  auto* group = new QGroupBox(title, page);
  // Adding the widgets to this layout makes the group their parent, although they were created on
  // the page.
  auto* layout = new QGridLayout(group);
  auto* units = new QLabel(page);
  setKitControlId(units, unitsId);
  layout->addWidget(boreholes, 0, 0, 1, 3);
  layout->addWidget(constant, 1, 0);
  layout->addWidget(value, 1, 1);
  layout->addWidget(units, 1, 2);
  layout->addWidget(tin, 2, 0, 1, 3);
  layout->addWidget(tree, 3, 0, 1, 3);
  return group;
}

// With neither of the two buttons checked the answer is HOR_FROM_BOREHOLES, so calling this before
// showMode would turn any stored mode into that one.
int modeOf(const CRadioButtonZELT* tin, const CRadioButtonZELT* constant) {
  return tin->isChecked() ? HOR_FROM_TIN : constant->isChecked() ? HOR_FROM_CONSTANT : HOR_FROM_BOREHOLES;
}

// The reverse of modeOf: a mode that is neither TIN nor constant checks the boreholes button.
// setChecked does not emit clicked, so the caller has to run UpdateControls itself.
void showMode(int mode, CRadioButtonZELT* boreholes, CRadioButtonZELT* tin, CRadioButtonZELT* constant) {
  (mode == HOR_FROM_TIN ? tin : mode == HOR_FROM_CONSTANT ? constant : boreholes)->setChecked(true);
}

// Fills the tree with the TINs and their folders and selects the TIN at the path.
void fillTinTree(CETreeItemCtrl* tree, const std::string& path) {
  // Without a TIN root the tree stays empty, and bhSelectedItemPath then finds nothing to store.
  ETreeItem* root = ptGetModuleRoot(MK_TIN);
  if (!root) return;
  // Signals stay blocked until the function returns, so filling and preselecting are not taken for
  // a choice by the user.
  const QSignalBlocker quiet(tree);
  tree->AddSubtreeOfKinds(root, {TI_FOLDER, TI_TIN}, true, nullptr);
  if (ETreeItem* tin = ptFindItemByPath(root, path)) tree->SelectItem(tin);
}

}  // namespace

CDlgHorizonsTopBot::CDlgHorizonsTopBot(int templateId, CDlgHorizonsWiz* sheet) : CDlgHorizonsPage(templateId, sheet) {
  m_topBoreholes = new CRadioButtonZELT("Top of boreholes", IDC_TOP_BOREHOLES, this);
  m_topConstant = new CRadioButtonZELT("Constant elevation:", IDC_TOP_CONSTANT, this);
  m_topTin = new CRadioButtonZELT("TIN elevations:", IDC_TOP_TIN, this);
  m_bottomBoreholes = new CRadioButtonZELT("Bottom of boreholes", IDC_BOTTOM_BOREHOLES, this);
  m_bottomConstant = new CRadioButtonZELT("Constant elevation:", IDC_BOTTOM_CONSTANT, this);
  m_bottomTin = new CRadioButtonZELT("TIN elevations:", IDC_BOTTOM_TIN, this);
  m_topValue = new CEditZELTFloat(IDC_TOP_VALUE, this);
  m_bottomValue = new CEditZELTFloat(IDC_BOTTOM_VALUE, this);
  m_topTree = new CETreeItemCtrl(IDC_TOP_TREE, this);
  m_bottomTree = new CETreeItemCtrl(IDC_BOTTOM_TREE, this);
  // One button group per end keeps the three sources of an end exclusive among themselves, while a
  // choice for the top leaves the bottom's alone.
  auto* top = new QButtonGroup(this);
  auto* bottom = new QButtonGroup(this);
  for (CRadioButtonZELT* r : {m_topBoreholes, m_topConstant, m_topTin}) top->addButton(r);
  for (CRadioButtonZELT* r : {m_bottomBoreholes, m_bottomConstant, m_bottomTin}) bottom->addButton(r);
  for (CRadioButtonZELT* r :
       {m_topBoreholes, m_topConstant, m_topTin, m_bottomBoreholes, m_bottomConstant, m_bottomTin})
    connect(r, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  // Only the frame is made here; the derived constructors give it its layout and contents, and HUF
  // and mesh also change the title.
  m_primary = new QGroupBox("Primary TIN", this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(m_primary, 0, 0, 2, 1);
  layout->addWidget(endGroup("Top elevation", this, m_topBoreholes, m_topConstant, m_topValue, IDC_TOP_UNITS, m_topTin,
                             m_topTree),
                    0, 1);
  layout->addWidget(endGroup("Bottom elevation", this, m_bottomBoreholes, m_bottomConstant, m_bottomValue,
                             IDC_BOTTOM_UNITS, m_bottomTin, m_bottomTree),
                    1, 1);
}

bool CDlgHorizonsTopBot::OnInitDialog() {
  CDlgHorizonsPage::OnInitDialog();
  // This is the sheet's own copy, so the corrections below reach the caller only if the wizard
  // ends with Finish.
  EHorizonsOptions& o = m_sheet->m_options;
  const int tins = tnGetTinCount();
  fillTinTree(m_topTree, o.topTinPath);
  fillTinTree(m_bottomTree, o.bottomTinPath);
  // Boreholes that are not an input can't supply an end surface either, so both ends move to the
  // constant and lose that choice.
  if (!o.useBoreholes) {
    if (o.topMode == HOR_FROM_BOREHOLES) o.topMode = HOR_FROM_CONSTANT;
    if (o.bottomMode == HOR_FROM_BOREHOLES) o.bottomMode = HOR_FROM_CONSTANT;
    m_topBoreholes->setEnabled(false);
    m_bottomBoreholes->setEnabled(false);
  }
  if (o.topMode == HOR_FROM_TIN && tins == 0) o.topMode = HOR_FROM_CONSTANT;
  // The top is settled before the bottom because this test reads it. With one TIN and both ends
  // set to TIN, the top keeps the TIN and the bottom becomes a constant.
  if (o.bottomMode == HOR_FROM_TIN && (tins == 0 || (tins == 1 && o.topMode == HOR_FROM_TIN)))
    o.bottomMode = HOR_FROM_CONSTANT;
  if (tins == 0) {
    m_topTin->setEnabled(false);
    m_bottomTin->setEnabled(false);
  }
  showMode(o.topMode, m_topBoreholes, m_topTin, m_topConstant);
  showMode(o.bottomMode, m_bottomBoreholes, m_bottomTin, m_bottomConstant);
  m_topValue->SetDouble(o.topConstant, -1);
  m_bottomValue->SetDouble(o.bottomConstant, -1);
  // Has to follow showMode, since it reads the modes back from the radio buttons. The call is
  // virtual: on the mesh page it already reaches the mesh version, before the coverage tree is
  // filled, which is why that page calls it once more at its end.
  UpdateControls();
  return true;
}

bool CDlgHorizonsTopBot::OnSetActive() {
  if (!CDlgHorizonsPage::OnSetActive()) return false;
  m_sheet->RefreshButtons(WIZARD_BACK | WIZARD_NEXT);
  return true;
}

void CDlgHorizonsTopBot::UpdateControls() {
  EHorizonsOptions& o = m_sheet->m_options;
  // The modes are stored at once, not just in Save, because the enabling below and the single-TIN
  // rule depend on them.
  o.topMode = modeOf(m_topTin, m_topConstant);
  o.bottomMode = modeOf(m_bottomTin, m_bottomConstant);
  m_topTree->setEnabled(o.topMode == HOR_FROM_TIN);
  m_topValue->setEnabled(o.topMode == HOR_FROM_CONSTANT);
  m_bottomTree->setEnabled(o.bottomMode == HOR_FROM_TIN);
  m_bottomValue->setEnabled(o.bottomMode == HOR_FROM_CONSTANT);
  const int tins = tnGetTinCount();
  // A single TIN can serve only one end. Choosing it for the top disables the bottom's TIN button,
  // and the other way round; leaving the TIN source frees the other end again. With two or more
  // TINs both buttons stay available, and FinishAllowed compares the chosen paths.
  if (tins == 1) {
    m_bottomTin->setEnabled(o.topMode != HOR_FROM_TIN);
    m_topTin->setEnabled(o.bottomMode != HOR_FROM_TIN);
  }
  // Comes last so that it overrules the enabling above: without TINs neither the buttons nor the
  // trees can be used.
  if (tins == 0)
    for (QWidget* w : std::initializer_list<QWidget*>{m_topTin, m_topTree, m_bottomTin, m_bottomTree})
      w->setEnabled(false);
}

void CDlgHorizonsTopBot::Save() {
  EHorizonsOptions& o = m_sheet->m_options;
  // Brings the modes up to date first. Being virtual, it also runs the mesh page's own corrections
  // before that page's Save reads its buttons.
  UpdateControls();
  o.topConstant = m_topValue->GetDouble();
  o.bottomConstant = m_bottomValue->GetDouble();
  // An empty path means that no TIN is selected, for example because a folder is. The stored path
  // is then kept, not erased.
  if (const std::string path = bhSelectedItemPath(MK_TIN, m_topTree, TI_TIN); !path.empty()) o.topTinPath = path;
  if (const std::string path = bhSelectedItemPath(MK_TIN, m_bottomTree, TI_TIN); !path.empty()) o.bottomTinPath = path;
}

int CDlgHorizonsTopBot::OnWizardNext() {
  Save();
  return 0;
}

// Back stores the page just as Next does, so entries survive leaving it in either direction.
int CDlgHorizonsTopBot::OnWizardBack() {
  Save();
  return 0;
}

CDlgHorizonsTopBotSolid::CDlgHorizonsTopBotSolid(CDlgHorizonsWiz* sheet) : CDlgHorizonsTopBot(IDD_TOPBOT_SOLID, sheet) {
  SetPageTitle("Horizons to Solids - Top and Bottom Elevations");
  m_primaryTree = new CETreeItemCtrl(IDC_PRIMARY_TREE, m_primary);
  auto* layout = new QVBoxLayout(m_primary);
  layout->addWidget(m_primaryTree);
}

bool CDlgHorizonsTopBotSolid::OnInitDialog() {
  CDlgHorizonsTopBot::OnInitDialog();
  // ValidateOptions has already replaced a primary path that does not resolve with the first TIN
  // found, so as a rule there is an entry to select.
  fillTinTree(m_primaryTree, m_sheet->m_options.primaryTinPath);
  return true;
}

void CDlgHorizonsTopBotSolid::Save() {
  CDlgHorizonsTopBot::Save();
  if (const std::string path = bhSelectedItemPath(MK_TIN, m_primaryTree, TI_TIN); !path.empty())
    m_sheet->m_options.primaryTinPath = path;
}

// Uses the same template id as the solids page but adds no Save of its own, as the left group
// holds nothing that belongs in the wizard's options.
CDlgHorizonsTopBotHUF::CDlgHorizonsTopBotHUF(CDlgHorizonsWiz* sheet) : CDlgHorizonsTopBot(IDD_TOPBOT_SOLID, sheet) {
  SetPageTitle("Horizons to HUF - Top and Bottom Elevations");
  m_primary->setTitle(QString());
  auto* adjust = new CButtonZELT("Adjust grid elevations...", IDC_ADJUST_GRID, m_primary);
  auto* layout = new QVBoxLayout(m_primary);
  layout->addWidget(adjust);
  layout->addStretch();
  connect(adjust, &QPushButton::clicked, this, [this] { OnAdjustGridElevations(); });
}

// The call takes nothing from the page or the wizard's options, so values typed on the page play
// no part in it until they are saved.
void CDlgHorizonsTopBotHUF::OnAdjustGridElevations() { goDoSolidsToHUF(0, 0); }

void bhiFillMeshingCoverageTree(CETreeItemCtrl* tree, QTreeWidgetItem* parent, ETreeItem* node) {
  tree->AddSubtreeMatching(node, bhiIsMeshingCoverageItem, false, parent);
}

CDlgHorizonsTopBotMesh::CDlgHorizonsTopBotMesh(CDlgHorizonsWiz* sheet) : CDlgHorizonsTopBot(IDD_TOPBOT_MESH, sheet) {
  SetPageTitle("Horizons to Mesh - Top and Bottom Elevations");
  m_primary->setTitle("Primary Mesh");
  m_use2DMesh = new CRadioButtonZELT("Use 2D mesh", IDC_USE_2D_MESH, m_primary);
  m_useCoverage = new CRadioButtonZELT("Use meshing coverage:", IDC_USE_COVERAGE, m_primary);
  // The id is the one the solids page gives its primary TIN tree; a sheet holds only one of the
  // two pages, so they don't meet.
  m_coverageTree = new CETreeItemCtrl(IDC_PRIMARY_TREE, m_primary);
  auto* sources = new QButtonGroup(this);
  auto* layout = new QVBoxLayout(m_primary);
  for (CRadioButtonZELT* r : {m_use2DMesh, m_useCoverage}) {
    sources->addButton(r);
    layout->addWidget(r);
    connect(r, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  }
  layout->addWidget(m_coverageTree);
}

bool CDlgHorizonsTopBotMesh::OnInitDialog() {
  CDlgHorizonsTopBot::OnInitDialog();
  EHorizonsOptions& o = m_sheet->m_options;
  if (ETreeItem* map = ptGetModuleRoot(MK_MAP)) {
    const QSignalBlocker quiet(m_coverageTree);
    bhiFillMeshingCoverageTree(m_coverageTree, nullptr, map);
    if (ETreeItem* coverage = ptFindItemByPath(map, o.meshingCoveragePath)) m_coverageTree->SelectItem(coverage);
  }
  // The path is read back from the control after the fill, so a stored path that no longer
  // resolves, or a selected item that is no coverage, is not taken over. With no coverage selected
  // the page turns to the 2D mesh and disables the coverage button.
  const std::string coverage = bhSelectedItemPath(MK_MAP, m_coverageTree, TI_COVER);
  if (coverage.empty()) {
    o.use2DMesh = 1;
    m_useCoverage->setEnabled(false);
  } else {
    o.meshingCoveragePath = coverage;
  }
  (o.use2DMesh ? m_use2DMesh : m_useCoverage)->setChecked(true);
  // The second run, now with one of the two sources checked, sets the coverage tree's state to
  // match.
  UpdateControls();
  return true;
}

void CDlgHorizonsTopBotMesh::UpdateControls() {
  CDlgHorizonsTopBot::UpdateControls();
  // A 2D mesh without nodes can't serve as the primary mesh, so the choice moves to the coverage.
  // The two buttons are exclusive, so checking the coverage button is what releases the other one.
  if (me2DMesh().nodes.numNodes == 0) {
    m_use2DMesh->setChecked(false);
    m_use2DMesh->setEnabled(false);
    m_useCoverage->setChecked(true);
  }
  m_coverageTree->setEnabled(m_useCoverage->isChecked());
}

void CDlgHorizonsTopBotMesh::Save() {
  CDlgHorizonsTopBot::Save();
  EHorizonsOptions& o = m_sheet->m_options;
  // The base Save has just run UpdateControls, so with an empty 2D mesh this already stores 0.
  o.use2DMesh = m_use2DMesh->isChecked() ? 1 : 0;
  if (const std::string path = bhSelectedItemPath(MK_MAP, m_coverageTree, TI_COVER); !path.empty())
    o.meshingCoveragePath = path;
}
