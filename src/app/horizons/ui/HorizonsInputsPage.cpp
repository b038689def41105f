/*
 * Runs the wizard page where boreholes, TINs and a conceptual model are chosen as sources of
 * horizons. The constructor switches off boreholes or TINs that carry no horizons, OnInitDialog
 * then fills the trees and copies the options into the controls, and from there on clicks and tree
 * selections write back into the same options on the sheet. That order matters: until the controls
 * hold the stored values, UpdateControls and Save would overwrite the options with the state of
 * unset boxes.
 */
#include "app/horizons/ui/HorizonsInputsPage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinTreeItem.h"
#include "map/bhxsect/BhXSect.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "uikit/ui/CheckButtonsZELT.h"

namespace {

enum {
  IDD_HORIZONS_INPUTS = 4546,
  IDC_USE_BOREHOLES = 3078,
  IDC_USE_XSECTS = 1880,
  IDC_IMPLICIT = 1878,
  IDC_ALL_BOREHOLES = 2952,
  IDC_BOREHOLE_FOLDER = 2953,
  IDC_BOREHOLE_TREE = 2737,
  IDC_USE_TINS = 3079,
  IDC_ALL_TINS = 2954,
  IDC_TIN_FOLDER = 2955,
  IDC_TIN_TREE = 2834,
  IDC_USE_MODEL = 2983,
  IDC_MODEL_TREE = 2998,
};

bool boreholeHasHorizon(const boreholerec* b) {
  // Follows the contact list downwards and stops at the first horizon id other than 0; a null
  // borehole has no contacts and gives false.
  for (const contactrec* c = b ? b->contacts : nullptr; c; c = c->below)
    if (c->horizonId != 0) return true;
  return false;
}

// Items of the kind below the folder at the path (else below the root) that pass the test.
template <class Test>
bool anyBelow(int moduleKind, const std::string& path, int kind, Test test) {
  const ETreeItem* root = ptGetModuleRoot(moduleKind);
  if (!root) return false;
  // The folder comes first, then the whole module, also when the folder exists but holds no match.
  // The path therefore only sets the order of the search and cannot make the answer false by
  // itself. A path that leads nowhere gives null and is skipped.
  for (const ETreeItem* start : std::initializer_list<const ETreeItem*>{ptFindItemByPath(root, path), root}) {
    if (!start) continue;
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(start, kind, items);
    for (ETreeItem* item : items)
      if (test(item)) return true;
  }
  return false;
}

bool isHorizonsModel(const ETreeItem* item) {
  // dynamic_cast turns a null item into null, so callers may pass the result of a failed path
  // lookup.
  const auto* entry = dynamic_cast<const ETreeItemConMod*>(item);
  return entry && entry->GetModel() && entry->GetModel()->GetModel() == "Horizons";
}

// The model at the path when it is a horizons model, else the first horizons model of the map.
ETreeItem* horizonsModel(const std::string& path) {
  ETreeItem* root = ptGetModuleRoot(MK_MAP);
  if (!root) return nullptr;
  if (ETreeItem* at = ptFindItemByPath(root, path); isHorizonsModel(at)) return at;
  std::vector<ETreeItem*> models;
  ptFindItemsOfKind(root, TI_CONMOD, models);
  // Reached when the stored path leads nowhere or to an item that is not a horizons model.
  for (ETreeItem* model : models)
    if (isHorizonsModel(model)) return model;
  return nullptr;
}

}  // namespace

CDlgHorizonsInputs::CDlgHorizonsInputs(CDlgHorizonsWiz* sheet) : CDlgHorizonsPage(IDD_HORIZONS_INPUTS, sheet) {
  m_useBoreholes = new CToggleBoxZELT("Use boreholes", IDC_USE_BOREHOLES, this);
  m_useCrossSections = new CToggleBoxZELT("Use borehole cross sections", IDC_USE_XSECTS, this);
  m_implicit = new CToggleBoxZELT("Represent missing horizons implicitly", IDC_IMPLICIT, this);
  m_allBoreholes = new CRadioButtonZELT("Use all boreholes", IDC_ALL_BOREHOLES, this);
  m_boreholeFolder = new CRadioButtonZELT("Select borehole folder", IDC_BOREHOLE_FOLDER, this);
  m_boreholeTree = new CETreeItemCtrl(IDC_BOREHOLE_TREE, this);
  m_useTins = new CToggleBoxZELT("Use horizon TINs", IDC_USE_TINS, this);
  m_allTins = new CRadioButtonZELT("Use all TINs", IDC_ALL_TINS, this);
  m_tinFolder = new CRadioButtonZELT("Select TIN folder", IDC_TIN_FOLDER, this);
  m_tinTree = new CETreeItemCtrl(IDC_TIN_TREE, this);
  m_useModel = new CToggleBoxZELT("Use horizons conceptual model", IDC_USE_MODEL, this);
  m_modelTree = new CETreeItemCtrl(IDC_MODEL_TREE, this);

  auto* boreholeChoice = new QButtonGroup(this);
  boreholeChoice->addButton(m_allBoreholes);
  boreholeChoice->addButton(m_boreholeFolder);
  auto* tinChoice = new QButtonGroup(this);
  tinChoice->addButton(m_allTins);
  tinChoice->addButton(m_tinFolder);
  auto* boreholes = new QGroupBox("Boreholes", this);
  auto* b = new QVBoxLayout(boreholes);
  for (QWidget* w : std::initializer_list<QWidget*>{m_useBoreholes, m_useCrossSections, m_implicit, m_allBoreholes,
                                                    m_boreholeFolder, m_boreholeTree})
    b->addWidget(w);
  auto* tins = new QGroupBox("TINs", this);
  auto* t = new QVBoxLayout(tins);
  for (QWidget* w : std::initializer_list<QWidget*>{m_useTins, m_allTins, m_tinFolder, m_tinTree}) t->addWidget(w);
  auto* model = new QGroupBox("Conceptual model", this);
  auto* m = new QVBoxLayout(model);
  m->addWidget(m_useModel);
  m->addWidget(m_modelTree);
  auto* layout = new QGridLayout(this);
  layout->addWidget(boreholes, 0, 0, 2, 1);
  layout->addWidget(tins, 0, 1);
  layout->addWidget(model, 1, 1);

  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           m_useBoreholes, m_implicit, m_allBoreholes, m_boreholeFolder, m_useTins, m_allTins, m_tinFolder, m_useModel})
    connect(button, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  connect(m_useCrossSections, &QAbstractButton::clicked, this, [this] {
    // Cleared before UpdateControls, which disables the implicit box while cross sections are on:
    // the box would otherwise stay checked with no way to clear it.
    m_implicit->setChecked(false);
    UpdateControls();
  });
  // A change of selection is stored at once; OnInitDialog must therefore block this signal while
  // it fills the trees.
  for (CETreeItemCtrl* tree : {m_boreholeTree, m_tinTree, m_modelTree})
    connect(tree, &QTreeWidget::currentItemChanged, this, [this] { Save(); });

  // Counts the inputs that carry horizons; without any, the matching check box is cleared.
  EHorizonsOptions& o = m_sheet->m_options;
  if (ptGetModuleRoot(MK_BOREHOLE)) {
    m_hasBoreholes = anyBelow(MK_BOREHOLE, o.boreholeFolderPath, TI_BRHOLE,
                              [](ETreeItem* item) { return boreholeHasHorizon(bhGetItemBorehole(item)); });
    // Only the option is cleared: OnInitDialog shows the box unchecked but leaves it enabled as
    // long as the module exists.
    if (!m_hasBoreholes) o.useBoreholes = false;
  }
  if (ptGetModuleRoot(MK_TIN)) {
    m_hasTins = anyBelow(MK_TIN, o.tinFolderPath, TI_TIN, [](ETreeItem* item) {
      const tinrec* tin = tnGetItemTin(item);
      return tin && tin->horizonId != 0;
    });
    if (!m_hasTins) o.useHorizonTins = false;
  }
}

bool CDlgHorizonsInputs::OnInitDialog() {
  EHorizonsOptions& o = m_sheet->m_options;
  if (ptGetModuleRoot(MK_SOLID)) bhMakeUniqueSolidsFolderName(o.newFolderName);
  ETreeItem* model = horizonsModel(o.conceptualModelPath);
  CDlgHorizonsPage::OnInitDialog();
  // Without the blockers, a change of the current item during filling would call Save, which would
  // copy the still unset check boxes over the stored options. They hold until the function
  // returns.
  const QSignalBlocker quietBoreholes(m_boreholeTree), quietTins(m_tinTree), quietModels(m_modelTree);
  if (ETreeItem* root = ptGetModuleRoot(MK_BOREHOLE)) {
    m_boreholeTree->AddSubtreeOfKind(root, TI_FOLDER, true, nullptr);
    if (ETreeItem* folder = ptFindItemByPath(root, o.boreholeFolderPath)) m_boreholeTree->SelectItem(folder);
  } else {
    // The option goes off along with the box, since the box is set from it further down.
    o.useBoreholes = false;
    m_useBoreholes->setEnabled(false);
  }
  if (ETreeItem* root = ptGetModuleRoot(MK_TIN); root && tnGetTinCount() > 0) {
    m_tinTree->AddSubtreeOfKind(root, TI_FOLDER, true, nullptr);
    if (ETreeItem* folder = ptFindItemByPath(root, o.tinFolderPath)) m_tinTree->SelectItem(folder);
  } else {
    // Without TINs a stored folder choice has nothing to refer to, so the selection returns to all
    // items before the radio buttons are set from it.
    o.tinSelection = HOR_ALL_ITEMS;
    o.useHorizonTins = false;
    for (QWidget* w : std::initializer_list<QWidget*>{m_useTins, m_allTins, m_tinFolder}) w->setEnabled(false);
  }
  if (model) {
    m_modelTree->AddSubtreeMatching(
        ptGetModuleRoot(MK_MAP),
        [](const ETreeItem* item) { return item->GetKind() == TI_FOLDER || isHorizonsModel(item); }, true, nullptr);
    m_modelTree->SelectItem(model);
    // horizonsModel may have settled on another model than the stored path named, so the path is
    // brought in line with what the tree shows.
    o.conceptualModelPath = bhItemPath(MK_MAP, model);
  } else {
    o.useConceptualModel = false;
    m_useModel->setEnabled(false);
  }
  // From here the options, already corrected above, go into the controls. UpdateControls has to
  // wait until they are all set because it writes their states back.
  m_useBoreholes->setChecked(o.useBoreholes);
  m_useCrossSections->setChecked(o.useBoreholeCrossSections);
  m_implicit->setChecked(o.representImplicitly);
  (o.boreholeSelection == HOR_SELECTED_FOLDER ? m_boreholeFolder : m_allBoreholes)->setChecked(true);
  m_useTins->setChecked(o.useHorizonTins);
  (o.tinSelection == HOR_SELECTED_FOLDER ? m_tinFolder : m_allTins)->setChecked(true);
  m_useModel->setChecked(o.useConceptualModel);
  UpdateControls();
  return true;
}

bool CDlgHorizonsInputs::OnSetActive() {
  if (!CDlgHorizonsPage::OnSetActive()) return false;
  m_sheet->RefreshButtons(WIZARD_NEXT);
  return true;
}

void CDlgHorizonsInputs::UpdateControls() {
  EHorizonsOptions& o = m_sheet->m_options;
  o.useBoreholes = m_useBoreholes->isChecked();
  o.useHorizonTins = m_useTins->isChecked();
  m_allBoreholes->setEnabled(o.useBoreholes);
  m_boreholeFolder->setEnabled(o.useBoreholes);
  m_allTins->setEnabled(o.useHorizonTins && tnGetTinCount() > 0);
  m_tinFolder->setEnabled(o.useHorizonTins && tnGetTinCount() > 0);
  o.boreholeSelection = m_boreholeFolder->isChecked() ? HOR_SELECTED_FOLDER : HOR_ALL_ITEMS;
  o.tinSelection = m_tinFolder->isChecked() ? HOR_SELECTED_FOLDER : HOR_ALL_ITEMS;
  // A folder tree is open to choice only when its source is on and limited to a folder; with all
  // boreholes chosen it is disabled, though the stored folder path is kept.
  m_boreholeTree->setEnabled(o.boreholeSelection == HOR_SELECTED_FOLDER && o.useBoreholes);
  m_tinTree->setEnabled(o.tinSelection == HOR_SELECTED_FOLDER && o.useHorizonTins);
  o.useConceptualModel = m_useModel->isChecked();
  m_modelTree->setEnabled(o.useConceptualModel);
  m_useCrossSections->setEnabled(o.useBoreholes && !bxGetXSectList().empty());
  // Implicit representation and cross sections exclude each other. The box is read here because on
  // this page useBoreholeCrossSections is written only in Save.
  m_implicit->setEnabled(o.useBoreholes && !m_useCrossSections->isChecked());
}

void CDlgHorizonsInputs::Save() {
  EHorizonsOptions& o = m_sheet->m_options;
  UpdateControls();
  o.useBoreholeCrossSections = m_useCrossSections->isChecked();
  o.representImplicitly = m_implicit->isChecked();
  // An empty path leaves the stored one as it is, so a tree without a usable selection does not
  // wipe an earlier choice.
  if (const std::string path = bhSelectedItemPath(MK_BOREHOLE, m_boreholeTree, TI_FOLDER); !path.empty())
    o.boreholeFolderPath = path;
  if (const std::string path = bhSelectedItemPath(MK_TIN, m_tinTree, TI_FOLDER); !path.empty()) o.tinFolderPath = path;
  if (const std::string path = bhSelectedItemPath(MK_MAP, m_modelTree, TI_CONMOD); !path.empty())
    o.conceptualModelPath = path;
}

int CDlgHorizonsInputs::OnWizardNext() {
  // A conceptual model alone is not enough. Returning -1 keeps the page open, before this call has
  // saved anything; 0 goes on to the next page.
  if (!m_useBoreholes->isChecked() && !m_useTins->isChecked()) {
    utMessage(MSG_ERROR, "Either boreholes or tins must be included in the interpolation");
    return -1;
  }
  Save();
  return 0;
}
