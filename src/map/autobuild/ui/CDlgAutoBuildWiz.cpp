/*
 * Builds the three wizard pages and moves their choices into the shared EAutoBuildState. A page
 * fills its controls from the state when it is initialised or activated and writes back on clicks,
 * on Next or Back, or on Finish. The last page also turns the chosen tree items into paths, which
 * is the form the settings keep. Signals from user clicks drive the updates in between, so code
 * that sets a control itself must call the matching update method afterwards.
 */
#include "map/autobuild/ui/CDlgAutoBuildWiz.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "base/Messages.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "map/bhxsect/BhXSect.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum {
  IDD_AUTOBUILD_BOREHOLES = 543,
  IDD_AUTOBUILD_BOUNDARY = 4510,
  IDD_AUTOBUILD_HORIZONS = 4509,
  IDC_ALL_BOREHOLES = 2952,
  IDC_BOREHOLE_FOLDER = 2953,
  IDC_BOREHOLE_TREE = 2737,
  IDC_COVERAGE_TREE = 2963,
  IDC_VERTEX_SPACING = 2821,
  IDC_USE_XSECTS = 2874,
  IDC_EACH_HORIZON = 2954,
  IDC_SELECTED_HORIZONS = 2955,
  IDC_HORIZON_LIST = 18079,
};

// Gives an empty string when either item is null or when no relative path from root to item is
// found; fcAutoBuildHorizonCoverages takes an empty folder path as "use the borehole root".
std::string pathBelow(ETreeItem* root, const ETreeItem* item) {
  std::vector<std::string> names;
  return root && item && ptGetRelativeItemPath(root, item, names) ? ptJoinItemPath(names) : std::string();
}

}  // namespace

// ============================================================================ Boreholes

CDlgAutoBuildBHFolder::CDlgAutoBuildBHFolder(EAutoBuildState& state)
    : CPropertyPageZELT(IDD_AUTOBUILD_BOREHOLES), m_state(state) {
  SetPageTitle("Build Horizon Coverages - Boreholes");
  m_all = new CRadioButtonZELT("Use all boreholes", IDC_ALL_BOREHOLES, this);
  m_folder = new CRadioButtonZELT("Select borehole folder", IDC_BOREHOLE_FOLDER, this);
  m_tree = new CETreeItemCtrl(IDC_BOREHOLE_TREE, this);
  auto* choice = new QButtonGroup(this);
  choice->addButton(m_all);
  choice->addButton(m_folder);
  auto* box = new QGroupBox("Boreholes", this);
  auto* layout = new QVBoxLayout(box);
  for (QWidget* w : std::initializer_list<QWidget*>{m_all, m_folder, m_tree}) layout->addWidget(w);
  (new QVBoxLayout(this))->addWidget(box);
  // Qt emits clicked for user clicks and not for setChecked, which is why OnInitDialog calls
  // UpdateControls itself.
  for (CRadioButtonZELT* radio : {m_all, m_folder})
    connect(radio, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  connect(m_tree, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* entry) { Choose(CETreeItemCtrl::GetNode(entry)); });
}

bool CDlgAutoBuildBHFolder::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // Keeps the tree from emitting signals while it is filled and preselected; the block ends with
  // the function.
  const QSignalBlocker quiet(m_tree);
  ETreeItem* top = bhGetBoreholeFolder();
  m_tree->AddSubtree(top, true, nullptr);
  if (m_state.boreholeFolder) m_tree->SelectItem(m_state.boreholeFolder);
  (m_state.settings.boreholeChoice == 1 ? m_folder : m_all)->setChecked(true);
  UpdateControls();
  return true;
}

bool CDlgAutoBuildBHFolder::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  if (auto* sheet = dynamic_cast<CPropertySheetZELT*>(window())) sheet->SetWizardButtons(WIZARD_NEXT);
  return true;
}

// The borehole root is accepted whatever its kind. When no item results, the earlier choice stays
// in place.
void CDlgAutoBuildBHFolder::Choose(ETreeItem* item) {
  // A borehole stands for the folder it lies in.
  if (item && item->GetKind() != TI_FOLDER && item != bhGetBoreholeFolder()) item = ptGetParentItem(item);
  if (!item) return;
  m_state.boreholeFolder = item;
  m_tree->SelectItem(item);
}

void CDlgAutoBuildBHFolder::UpdateControls() {
  // Switching to "all" leaves boreholeFolder as it is, so switching back finds the same folder
  // still chosen.
  m_state.settings.boreholeChoice = m_folder->isChecked() ? 1 : 0;
  m_tree->setEnabled(m_folder->isChecked());
}

// ============================================================================ Boundary

CDlgAutoBuildBoundCov::CDlgAutoBuildBoundCov(EAutoBuildState& state)
    : CPropertyPageZELT(IDD_AUTOBUILD_BOUNDARY), m_state(state) {
  SetPageTitle("Build Horizon Coverages - Boundary");
  m_tree = new CETreeItemCtrl(IDC_COVERAGE_TREE, this);
  m_spacing = new CEditZELTFloat(IDC_VERTEX_SPACING, this);
  auto* box = new QGroupBox("Boundary Coverage", this);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(m_tree);
  layout->addWidget(new QLabel("New polygon arc vertex spacing:", box));
  layout->addWidget(m_spacing);
  (new QVBoxLayout(this))->addWidget(box);
  connect(m_tree, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* entry) { Choose(CETreeItemCtrl::GetNode(entry)); });
}

bool CDlgAutoBuildBoundCov::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  const QSignalBlocker quiet(m_tree);
  // Folders and conceptual models appear only on the way to a coverage.
  m_tree->AddSubtreeMatching(
      ptGetMapRoot(),
      [](const ETreeItem* node) {
        // A coverage passes at once; any other node is kept only if it is a folder or conceptual
        // model with a coverage found under it, so empty branches drop out.
        if (node->GetKind() == TI_COVER) return true;
        std::vector<ETreeItem*> coverages;
        ptFindItemsOfKind(node, TI_COVER, coverages);
        return !coverages.empty() && (node->GetKind() == TI_FOLDER || node->GetKind() == TI_CONMOD);
      },
      false, nullptr);
  if (m_state.boundaryItem) m_tree->SelectItem(m_state.boundaryItem);
  // The extents are computed before the spacing is read, so the field shows the value the state
  // holds after that step.
  m_state.ComputeBoundaryExtents();
  m_spacing->SetDouble(m_state.vertexSpacing, 6);
  return true;
}

bool CDlgAutoBuildBoundCov::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  if (auto* sheet = dynamic_cast<CPropertySheetZELT*>(window())) sheet->SetWizardButtons(WIZARD_BACK | WIZARD_NEXT);
  return true;
}

// Tries the clicked node first and, if the check turns it down, its first child, so a click on a
// conceptual model can pick the coverage directly below it. Only one level is tried; when neither
// passes, the method returns before it selects a node or refreshes the spacing.
void CDlgAutoBuildBoundCov::Choose(ETreeItem* item) {
  bool noBoreholes = false;
  if (item && !m_state.CheckBoundaryCoverage(item, true, noBoreholes)) item = ptGetFirstChildItem(item);
  if (!item || !m_state.CheckBoundaryCoverage(item, false, noBoreholes)) return;
  m_tree->SelectItem(item);
  m_state.ComputeBoundaryExtents();
  m_spacing->SetDouble(m_state.vertexSpacing, 6);
}

int CDlgAutoBuildBoundCov::OnWizardNext() {
  bool noBoreholes = false;
  QTreeWidgetItem* entry = m_tree->currentItem();
  // Without a current tree entry the item already in the state is checked, so Next also works when
  // nothing was clicked on this page.
  ETreeItem* chosen = entry ? CETreeItemCtrl::GetNode(entry) : m_state.boundaryItem;
  // A refused coverage returns -1 before the spacing is stored.
  if (!m_state.CheckBoundaryCoverage(chosen, true, noBoreholes)) return -1;
  m_state.vertexSpacing = m_spacing->GetDouble();
  return 0;
}

int CDlgAutoBuildBoundCov::OnWizardBack() {
  // Going back stores the typed spacing without checking the coverage, so the edit is kept while
  // an unfinished choice does not hold the user here.
  m_state.vertexSpacing = m_spacing->GetDouble();
  return 0;
}

// ============================================================================ Horizons

CDlgAutoBuildHorizons::CDlgAutoBuildHorizons(EAutoBuildState& state)
    : CPropertyPageZELT(IDD_AUTOBUILD_HORIZONS), m_state(state) {
  SetPageTitle("Build Horizon Coverages - Horizons");
  m_useCrossSections = new CToggleBoxZELT("Use cross sections", IDC_USE_XSECTS, this);
  m_each = new CRadioButtonZELT("Generate for each horizon", IDC_EACH_HORIZON, this);
  m_selected = new CRadioButtonZELT("Generate for selected horizons", IDC_SELECTED_HORIZONS, this);
  m_list = new QListWidget(this);
  m_list->setObjectName(QString::number(IDC_HORIZON_LIST));
  auto* choice = new QButtonGroup(this);
  choice->addButton(m_each);
  choice->addButton(m_selected);
  auto* box = new QGroupBox("Horizons", this);
  auto* layout = new QVBoxLayout(box);
  for (QWidget* w : std::initializer_list<QWidget*>{m_useCrossSections, m_each, m_selected, m_list})
    layout->addWidget(w);
  (new QVBoxLayout(this))->addWidget(box);
  for (CRadioButtonZELT* radio : {m_each, m_selected})
    connect(radio, &QAbstractButton::clicked, this, [this] {
      // The ticks must be saved first because FillList clears the list. The clicked button is
      // already checked at this point: choosing "each" sets every listed horizon on, so a later
      // return to "selected" starts with all of them ticked.
      StoreTicks();
      FillList();
    });
}

bool CDlgAutoBuildHorizons::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  if (auto* sheet = dynamic_cast<CPropertySheetZELT*>(window())) sheet->SetWizardButtons(WIZARD_BACK | WIZARD_FINISH);
  // With no cross sections in the program, a stored 1 is reset here and the box is disabled, so
  // the option cannot be carried into a build that has none to use.
  if (bxGetXSectList().empty()) m_state.settings.useCrossSections = 0;
  m_useCrossSections->setEnabled(!bxGetXSectList().empty());
  m_useCrossSections->setChecked(m_state.settings.useCrossSections != 0);
  (m_state.settings.horizonChoice == 1 ? m_selected : m_each)->setChecked(true);
  // Has to follow the setChecked call: FillList takes horizonChoice from the radio buttons and
  // would otherwise overwrite the stored choice with whatever they showed before.
  FillList();
  return true;
}

void CDlgAutoBuildHorizons::FillList() {
  m_state.settings.horizonChoice = m_selected->isChecked() ? 1 : 0;
  m_list->clear();
  for (const auto& [horizon, on] : m_state.settings.horizonSelection) {
    // Large enough for any 32-bit number: 8 characters of "horizon ", up to 11 for the number with
    // its sign and the terminator make 20.
    char text[32];
    std::snprintf(text, sizeof text, "horizon %d", horizon);
    // Passing the list as parent also appends the entry to it, and the list then owns the entry.
    auto* entry = new QListWidgetItem(text, m_list);
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    // StoreTicks reads the horizon number back from this role, so the displayed text can change
    // without breaking the mapping.
    entry->setData(Qt::UserRole, horizon);
  }
  // Under "each" the ticks stay visible but cannot be edited.
  m_list->setEnabled(m_state.settings.horizonChoice == 1);
}

// Copies the controls into the state. Under "each" the tick marks are ignored and all listed
// horizons are set on; under "selected" each one follows its own tick.
void CDlgAutoBuildHorizons::StoreTicks() {
  m_state.settings.useCrossSections = m_useCrossSections->isChecked() ? 1 : 0;
  const bool each = m_each->isChecked();
  for (int i = 0; i < m_list->count(); ++i) {
    const QListWidgetItem* entry = m_list->item(i);
    m_state.settings.horizonSelection[entry->data(Qt::UserRole).toInt()] = each || entry->checkState() == Qt::Checked;
  }
  bool noBoreholes = false;
  // The check runs again after the ticks are written, so it works with the new horizon selection.
  // Its result is not used here.
  if (m_state.boundaryItem) m_state.CheckBoundaryCoverage(m_state.boundaryItem, false, noBoreholes);
}

int CDlgAutoBuildHorizons::OnWizardBack() {
  StoreTicks();
  return 0;
}

// StoreTicks runs first so that the state holds the last edits when the sheet closes. Paths are
// saved instead of item pointers because the settings outlive this run, while tree items may be
// deleted or reloaded.
bool CDlgAutoBuildHorizons::OnWizardFinish() {
  StoreTicks();
  m_state.settings.boreholeFolderPath = pathBelow(ptGetParentItem(bhGetBoreholeFolder()), m_state.boreholeFolder);
  m_state.settings.boundaryCoveragePath = pathBelow(ptGetMapRoot(), m_state.boundaryItem);
  // A missing coverage brings up this message, and the method still returns true.
  if (!m_state.boundaryCoverage) utMessage(MSG_WARNING, "No boundary coverage selected");
  return true;
}

// ============================================================================ Sheet and command

CDlgAutoBuildWiz::CDlgAutoBuildWiz(EAutoBuildState& state, QWidget* parent)
    : CPropertySheetZELT("Auto-Build Wizard", SHEET_WIZARD, parent), m_state(state) {
  // The order of these calls is the order of the pages. It has to agree with the buttons set in
  // each OnSetActive: the first page offers only Next, the last one Back and Finish.
  AddPage(new CDlgAutoBuildBHFolder(state));
  AddPage(new CDlgAutoBuildBoundCov(state));
  AddPage(new CDlgAutoBuildHorizons(state));
}
