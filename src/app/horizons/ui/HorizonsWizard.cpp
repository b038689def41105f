/*
 * Runs the three horizon wizards and supplies the item path helpers their pages use. A wizard
 * works on its own copy of the options: the constructor replaces choices the project no longer
 * supports, the pages edit the copy through the sheet, and runWizard hands it back only after
 * Finish. The derived wizards differ in their titles and in the second and third page they add
 * behind the shared kind of inputs page.
 */
#include "app/horizons/ui/HorizonsWizard.h"

#include <set>

#include "app/horizons/ui/HorizonsBuildPages.h"
#include "app/horizons/ui/HorizonsInputsPage.h"
#include "app/horizons/ui/HorizonsTopBotPage.h"
#include "base/Messages.h"
#include "base/text/UniqueName.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "map/bhxsect/BhXSect.h"
#include "uikit/ui/PropertyPageZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kHufInterpolationPage = 4514;

// A missing module root counts as unresolved, the same as a path that leads nowhere.
bool resolves(int moduleKind, const std::string& path) {
  const ETreeItem* root = ptGetModuleRoot(moduleKind);
  return root && ptFindItemByPath(root, path);
}

}  // namespace

std::string bhItemPath(int moduleKind, const ETreeItem* item) {
  std::vector<std::string> names;
  const ETreeItem* root = ptGetModuleRoot(moduleKind);
  // No root, no item, or an item that is not below the root all give an empty path, which the
  // pages read as "nothing selected".
  if (!root || !item || !ptGetRelativeItemPath(root, item, names)) return {};
  return ptJoinItemPath(names);
}

void bhMakeUniqueSolidsFolderName(std::string& name) {
  std::set<std::string> names;
  // Without a Solids root the set stays empty, so there is no folder name to clash with.
  if (ETreeItem* solids = ptGetModuleRoot(MK_SOLID)) {
    std::vector<ETreeItem*> folders;
    ptFindItemsOfKind(solids, TI_FOLDER, folders);
    for (const ETreeItem* folder : folders) names.insert(folder->GetName());
  }
  utMakeUniqueName(names, name);
}

std::string bhSelectedItemPath(int moduleKind, CETreeItemCtrl* tree, int kind) {
  // A tree without a current item gives a null node, which ends in the empty path like an item of
  // another kind.
  const ETreeItem* node = CETreeItemCtrl::GetNode(tree->currentItem());
  return node && node->GetKind() == kind ? bhItemPath(moduleKind, node) : std::string();
}

CPropertyPage_Next_Finish::CPropertyPage_Next_Finish(const QString& caption, QWidget* parent)
    : CPropertySheetZELT(caption, SHEET_WIZARD, parent) {}

void CPropertyPage_Next_Finish::RefreshButtons(unsigned buttons) {
  // The first page never gets Back, even when it asks for it; an index below zero is treated the
  // same.
  if (GetActiveIndex() <= 0) buttons &= ~WIZARD_BACK;
  // Next is added for index 0 and 1 only. A second page asking for Back and Next gets both plus
  // Finish; a third page asking for Back alone gets Back and Finish.
  SetWizardButtons(buttons | WIZARD_FINISH | (GetActiveIndex() < 2 ? WIZARD_NEXT : 0));
}

CDlgHorizonsWiz::CDlgHorizonsWiz(const EHorizonsOptions& options, QWidget* parent)
    : CPropertyPage_Next_Finish("Auto-Build Wizard", parent), m_options(options) {
  // Runs before any page exists, so the pages start from choices that have been checked against
  // the project.
  ValidateOptions();
  m_inputs = new CDlgHorizonsInputs(this);
}

void CDlgHorizonsWiz::ValidateOptions() {
  EHorizonsOptions& o = m_options;
  if (ETreeItem* tins = ptGetModuleRoot(MK_TIN)) {
    // An end whose TIN is gone falls back on the boreholes; the top and bottom page turns that
    // into a constant if boreholes are not in use.
    if (o.topMode == HOR_FROM_TIN && !resolves(MK_TIN, o.topTinPath)) o.topMode = HOR_FROM_BOREHOLES;
    if (o.bottomMode == HOR_FROM_TIN && !resolves(MK_TIN, o.bottomTinPath)) o.bottomMode = HOR_FROM_BOREHOLES;
    // An unresolved primary path is replaced by the first TIN found. In a project without TINs it
    // stays as it is.
    if (!resolves(MK_TIN, o.primaryTinPath)) {
      std::vector<ETreeItem*> items;
      ptFindItemsOfKind(tins, TI_TIN, items);
      if (!items.empty()) o.primaryTinPath = bhItemPath(MK_TIN, items.front());
    }
  }
  if (ptGetModuleRoot(MK_BOREHOLE) && o.boreholeSelection == HOR_SELECTED_FOLDER &&
      !resolves(MK_BOREHOLE, o.boreholeFolderPath))
    o.boreholeSelection = HOR_ALL_ITEMS;
  if (ptGetModuleRoot(MK_MAP) && !resolves(MK_MAP, o.conceptualModelPath)) o.useConceptualModel = false;
  if (bxGetXSectList().empty()) o.useBoreholeCrossSections = false;
}

int CDlgHorizonsWiz::DoModal() {
  // The first page refuses nothing, but a project without horizons is told so at once.
  if (!m_inputs->HasHorizons()) utMessage(MSG_ERROR, "No tins or boreholes with valid horizons found.");
  return CPropertyPage_Next_Finish::DoModal();
}

bool CDlgHorizonsWiz::FinishAllowed() {
  // Compares stored options, not controls, so Save has to come first. Equal paths matter only when
  // both modes are TIN: a top from a TIN with a constant bottom passes even if an old bottom path
  // names the same TIN.
  if (m_options.topMode == HOR_FROM_TIN && m_options.bottomMode == HOR_FROM_TIN &&
      m_options.topTinPath == m_options.bottomTinPath) {
    utMessage(MSG_WARNING, "Tins designating Top and Bottom Elevations must be different");
    return false;
  }
  drRequestRedraw(0);
  return true;
}

CDlgHorizonsToSolidWiz::CDlgHorizonsToSolidWiz(const EHorizonsOptions& options, QWidget* parent)
    : CDlgHorizonsWiz(options, parent) {
  m_inputs->SetPageTitle("Horizons to Solids - Horizon Elevations");
  // The order of the AddPage calls fixes the indices that kTopBottomPage, kBuildPage and
  // RefreshButtons count on: inputs 0, top and bottom 1, last page 2.
  AddPage(m_inputs);
  AddPage(new CDlgHorizonsTopBotSolid(this));
  AddPage(new CDlgHorizonsBuildSolid(this));
}

CDlgHorizonsToMeshWiz::CDlgHorizonsToMeshWiz(const EHorizonsOptions& options, QWidget* parent)
    : CDlgHorizonsWiz(options, parent) {
  m_inputs->SetPageTitle("Horizons to Mesh - Horizon Elevations");
  AddPage(m_inputs);
  AddPage(new CDlgHorizonsTopBotMesh(this));
  AddPage(new CDlgHorizonsBuildMesh(this));
}

CDlgHorizonsToHUFWiz::CDlgHorizonsToHUFWiz(const EHorizonsOptions& options, QWidget* parent)
    : CDlgHorizonsWiz(options, parent) {
  m_inputs->SetPageTitle("Horizons to HUF - Horizon Elevations");
  AddPage(m_inputs);
  AddPage(new CDlgHorizonsTopBotHUF(this));
  // Here the interpolation page itself is the last page, so it is given its template id and title
  // from outside.
  auto* interpolation = new CDlgHorizonsInterpOptions(kHufInterpolationPage, this);
  interpolation->SetPageTitle("Horizons to HUF - Interpolation Options");
  AddPage(interpolation);
}

namespace {

// Runs the wizard modally; on Finish its options become the caller's.
bool runWizard(CDlgHorizonsWiz& wizard, EHorizonsOptions& options) {
  if (wizard.DoModal() != ID_WIZFINISH) return false;
  // The copy includes the replacements made by ValidateOptions; any other way out of the wizard
  // drops them along with the user's edits.
  options = wizard.m_options;
  return true;
}

}  // namespace

bool bhRunSolidsWizard(EHorizonsOptions& options) {
  CDlgHorizonsToSolidWiz wizard(options);
  return runWizard(wizard, options);
}

bool bhRunMeshWizard(EHorizonsOptions& options) {
  CDlgHorizonsToMeshWiz wizard(options);
  return runWizard(wizard, options);
}

bool bhRunHufWizard(EHorizonsOptions& options) {
  CDlgHorizonsToHUFWiz wizard(options);
  return runWizard(wizard, options);
}
