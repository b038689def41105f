/*
 * Runs the modal dialog that edits the selected 3D grid cells: one tab page for each model
 * simulation that exists, and a material list that applies to all the cells. The selection is read
 * once in the constructor and handed to the pages, which fill themselves as they are built. On OK
 * the pages write their values first; then the dialog writes the material, unless it is to be
 * kept, marks grid data as changed and clears the selection. fdiEditCellProperties opens the
 * dialog and, after OK, marks the model displays and arrays as well.
 */
#include "app/grid/ui/CDlgCellProperties.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <string>

#include "app/grid/ui/CDlgCellPropertiesMODFLOW.h"
#include "app/grid/ui/CDlgCellPropertiesMT3D.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPageChoice.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/materials/ui/MaterialCombo.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modpath/particles/Particles.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StaticZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDD_CELL_PROPERTIES = 472,
  IDC_EDIT_MATERIALS = 3,
  IDC_CELL_IDS = 5,
  IDC_MATERIALS = 8,
  IDC_TABS = 2577,
  IDC_CELL_INDEX = 2730,
};

}  // namespace

CDlgCellProperties::CDlgCellProperties(bool startOnTransport, QWidget* parent)
    : CDialogZELT(IDD_CELL_PROPERTIES, parent),
      startOnTransportPage(startOnTransport),
      m_cells(seGetSelectedGridCells()),
      m_tabs(new QTabWidget(this)),
      m_indexLabel(new CStaticZELT(IDC_CELL_INDEX, this)),
      m_ids(new CStaticZELT(IDC_CELL_IDS, this)),
      m_editMaterials(new CButtonZELT("Edit Materials...", IDC_EDIT_MATERIALS, this)),
      m_materials(new CComboBoxZELT(IDC_MATERIALS, this)) {
  setWindowTitle("3D Grid Cell Properties");
  setKitControlId(m_tabs, IDC_TABS);
  // The push order is the tab order. With both simulations MODFLOW is tab 0 and transport tab 1,
  // and OnInitDialog counts on that.
  if (mfSimulationExists()) m_pages.push_back(new CDlgCellPropertiesMODFLOW(m_cells, m_tabs));
  if (mtSimulationExists()) m_pages.push_back(new CDlgCellPropertiesMT3D(m_cells, m_tabs));
  for (CPropertyPageZELT* page : m_pages) m_tabs->addTab(page, page->windowTitle());
  auto* index = new QHBoxLayout;
  m_indexLabel->setText("Cell Index:");
  index->addWidget(m_indexLabel);
  index->addWidget(m_ids, 1);
  auto* material = new QHBoxLayout;
  material->addWidget(m_editMaterials);
  material->addWidget(m_materials, 1);
  QHBoxLayout* buttons = kitHelpOkCancelRow(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(index);
  layout->addLayout(material);
  layout->addLayout(buttons);
  connect(m_editMaterials, &QPushButton::clicked, this, [this] { OnEditMaterials(); });
  connect(m_materials, &QComboBox::activated, this, [this] { OnMaterialChange(); });
}

// Rebuilds the list from nothing, so the caller has to set the current entry again afterwards.
void CDlgCellProperties::fillMaterials() {
  m_materials->clear();
  QStringList names;
  mlAppendMaterialNames(names);
  for (const QString& name : names) m_materials->AddString(name);
}

bool CDlgCellProperties::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  if (m_tabs->count() == 0) HideTabs();
  // A set inside a material-set simulation leaves the list empty and the controls disabled;
  // keepMaterials then stops OnOK from writing a material.
  if (fdiActiveMaterialSetInSimulation()) {
    for (QWidget* control : std::initializer_list<QWidget*>{m_indexLabel, m_ids, m_editMaterials, m_materials})
      control->setEnabled(false);
    keepMaterials = true;
  } else {
    showCellsAndMaterial();
  }
  // Index 1 is the transport page only when both pages exist; a single tab is already the current
  // one.
  if (startOnTransportPage && m_tabs->count() > 1) m_tabs->setCurrentIndex(1);
  return true;
}

void CDlgCellProperties::showCellsAndMaterial() {
  fillMaterials();
  // Cells 12, 15 and 20 show as "12, 15...", a single cell 12 as its id alone. An empty selection
  // sets no text.
  if (m_cells.size() == 1)
    m_ids->setText(QString::fromStdString(std::to_string(m_cells[0]->id()) + " "));
  else if (m_cells.size() > 1)
    m_ids->setText(
        QString::fromStdString(std::to_string(m_cells[0]->id()) + ", " + std::to_string(m_cells[1]->id()) + "..."));
  // Starting from false for an empty selection keeps m_cells[0] from being read below.
  bool shared = !m_cells.empty();
  for (const gridcellrec* c : m_cells) shared = shared && c->material == m_cells[0]->material;
  if (shared) {
    m_materials->setCurrentIndex(mlGetMaterialIndex(m_cells[0]->material));
  } else {
    // With mixed materials no entry is current and OK changes nothing until the user picks one.
    keepMaterials = true;
    m_materials->setCurrentIndex(-1);
  }
}

// The tab height is read before hiding and then taken off the dialog's. A dialog 500 high with
// tabs of 300 and a minimum hint of 150 becomes 200 high.
void CDlgCellProperties::HideTabs() {
  const int height = m_tabs->height();
  m_tabs->hide();
  resize(width(), std::max(minimumSizeHint().height(), this->height() - height));
}

// Runs from the activated signal, which Qt sends for a choice by the user but not for
// setCurrentIndex, so filling the list does not clear keepMaterials.
void CDlgCellProperties::OnMaterialChange() {
  keepMaterials = false;
  materialTouched = true;
}

void CDlgCellProperties::OnEditMaterials() {
  // The editor opens on the material the list shows, on the flow model's page: it takes the page to
  // open on, and the material it starts on is the default one.
  if (const int index = m_materials->currentIndex(); index >= 0) mlSetDefaultMaterialId(mlGetMaterialId(index));
  mlEditMaterials(OPEN_MODFLOW);
  // The editor may have changed the materials, so the names are read again before the default
  // material is looked up.
  fillMaterials();
  m_materials->setCurrentIndex(mlGetMaterialIndex(mlGetDefaultMaterialId()));
}

void CDlgCellProperties::OnOK() {
  // Pages whose tab was never opened are written too; they hold valid values because their
  // constructors filled them.
  for (CPropertyPageZELT* page : m_pages) page->OnOK();
  CDialogZELT::OnOK();
  const int index = m_materials->currentIndex();
  if (!keepMaterials && index >= 0)
    for (gridcellrec* c : m_cells) c->material = mlGetMaterialId(index);
  // Marked without testing whether a value really changed.
  gridrec& g = ge3DGrid();
  g.displayDirty = ~0u;
  g.boundaryListsCurrent = 0;
  mpModflowParticles().SetDisplayDirty(true);
  g.geometryChanged = 1;
  gdiFreeGridZoneList(g);
  seClearSelectedGridCells(false);
  if (ptGet3DGridMatFolder()) mlEnsureActiveMaterialSet();
  drRequestRedraw(0);
}

// False without an active set or when its item has no parent.
bool fdiActiveMaterialSetInSimulation() {
  const ETreeItem* set = ptGetActiveMaterialSetItem();
  const ETreeItem* parent = set ? ptGetParentItem(set) : nullptr;
  return parent && parent->GetKind() == TI_3DGRIDMATSIM;
}

void fdiEditCellProperties(bool startOnTransportPage) {
  CDlgCellProperties dialog(startOnTransportPage, QApplication::activeWindow());
  // Any result but OK leaves before something is marked as changed.
  if (dialog.DoModal() != IDC_KIT_OK) return;
  ge3DGrid().displayDirty = ~0u;
  gdMarkModelDisplaysDirty();
  ptInvalidateModflowArrays(-1);
}
