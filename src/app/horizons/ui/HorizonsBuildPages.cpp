/*
 * Lays out the last wizard page for solids and for meshes, on top of a shared part that picks the
 * interpolation method and the nodal function. The options object of the sheet is the common
 * state: OnInitDialog copies it into the controls, UpdateControls enables what applies and writes
 * some choices straight back, and Save stores the rest. UpdateControls and Save are virtual and
 * the derived versions call their base, so a call from the shared code reaches the whole page. For
 * that reason a derived page sets its check boxes and radio buttons before the base OnInitDialog
 * runs.
 */
#include "app/horizons/ui/HorizonsBuildPages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/horizons/HorizonMaterialTable.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// 2877 is both IDC_INTERSECT and IDC_REFINE: the first is used by the solids page alone and the
// second by the mesh page alone, so neither page carries it twice.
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
  IDD_BUILD_MESH = 4548,
  IDC_REFINE = 2877,
  IDC_REFINE_ALL = 4,
  IDC_REFINE_PYRAMIDS = 52,
  IDC_SUBDIVIDE = 2875,
  IDC_TARGET_THICKNESS = 53,
  IDC_LAYER_COUNT = 16,
  IDC_MATERIALS = 1783,
  IDC_MINIMUM_UNITS = 20001,
};
// FillTable, UpdateControls and OnGridNotify address the table by these numbers; the material
// column must stay 0 because the first column is the fixed one.
enum { COLUMN_MATERIAL = 0, COLUMN_THICKNESS = 1, COLUMN_LAYERS = 2 };
constexpr int kShownColumnWidth = 120;

// The length units beside the minimum thickness; the page writes the units text into it.
QLabel* buildPageMinimumUnits(QWidget* parent) {
  auto* units = new QLabel(parent);
  setKitControlId(units, IDC_MINIMUM_UNITS);
  return units;
}

// Six decimals, with a point whatever the locale.
std::string thicknessText(double value) { return ouFormatReal(value, 6, 15, 0); }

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
  // Each button group is exclusive in itself, so picking a nodal function leaves the method alone.
  auto* methods = new QButtonGroup(this);
  for (CRadioButtonZELT* r : {m_idw, m_naturalNeighbor, m_expert}) m->addWidget(r), methods->addButton(r);
  auto* nodal = new QGroupBox("Nodal function", this);
  auto* n = new QVBoxLayout(nodal);
  auto* functions = new QButtonGroup(this);
  for (CRadioButtonZELT* r : {m_constant, m_gradientPlane, m_quadratic}) n->addWidget(r), functions->addButton(r);
  // Left empty here; the constructor of the derived page gives it a layout and controls.
  m_extra = new QWidget(this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(method, 0, 0);
  layout->addWidget(nodal, 1, 0);
  layout->addWidget(m_extra, 0, 1, 2, 1);
  m_naturalNeighbor->installEventFilter(this);
  // clicked comes from the user's action and not from setChecked, so the setChecked calls inside
  // UpdateControls cannot start it again.
  for (CRadioButtonZELT* r : {m_idw, m_naturalNeighbor, m_expert, m_constant, m_gradientPlane, m_quadratic})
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

bool CDlgHorizonsInterpOptions::PreTranslateMessage(QObject* watched, QEvent* event) {
  // The filter sees the mouse release before the button does. With Ctrl held the flag flips first,
  // then the button handles the release and emits clicked, and UpdateControls shows or hides the
  // expert button. A release outside the button makes no click, so it must not flip the flag
  // either.
  if (watched != m_naturalNeighbor || event->type() != QEvent::MouseButtonRelease) return false;
  const auto* click = static_cast<const QMouseEvent*>(event);
  if ((click->modifiers() & Qt::ControlModifier) && m_naturalNeighbor->rect().contains(click->position().toPoint()))
    m_expertShown = !m_expertShown;
  return false;
}

bool CDlgHorizonsInterpOptions::OnSetActive() {
  if (!CDlgHorizonsPage::OnSetActive()) return false;
  m_sheet->RefreshButtons(WIZARD_BACK);
  return true;
}

void CDlgHorizonsInterpOptions::UpdateControls() {
  EHorizonsOptions& o = m_sheet->m_options;
  // A hidden button must not remain the choice, so hiding the expert method, or opening the page
  // with it stored, falls back to inverse distance. This has to run before interpolationMethod is
  // read from the buttons.
  if (!m_expertShown && m_expert->isChecked()) m_idw->setChecked(true);
  m_expert->setVisible(m_expertShown);
  o.interpolationMethod = m_naturalNeighbor->isChecked() ? HOR_NATURAL_NEIGHBOR
                          : m_expert->isChecked()        ? HOR_EXPERT
                                                         : HOR_IDW;
  // Cross-section points carry values only: their surfaces take a constant nodal function.
  const bool fixedNodal = o.useBoreholeCrossSections;
  // Checking Constant clears the other two through their group, so 0 is stored below. The earlier
  // choice is not remembered for when cross sections are switched off again.
  if (fixedNodal) m_constant->setChecked(true);
  for (CRadioButtonZELT* r : {m_constant, m_gradientPlane, m_quadratic}) r->setEnabled(!fixedNodal);
  o.nodalFunction = m_gradientPlane->isChecked() ? 1 : m_quadratic->isChecked() ? 2 : 0;
}

// UpdateControls already writes both choices of the shared part into the options.
void CDlgHorizonsInterpOptions::Save() { UpdateControls(); }

// Save is virtual, so going back also keeps the settings of the derived page; 0 lets the step go
// ahead.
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
  g->addWidget(buildPageMinimumUnits(m_extra), 1, 2);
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
  // Comes last because the base calls UpdateControls, which copies m_newFolder into the options:
  // with the box not yet set, a stored true would be lost.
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
  // Read even while the field is disabled, so the number survives switching the minimum off.
  o.minimumThickness = m_minimum->GetDouble();
  o.putInNewFolder = m_newFolder->isChecked();
  o.newFolderName = m_folderName->text().toStdString();
}

bool CDlgHorizonsBuildSolid::OnWizardFinish() {
  // Save comes first because it copies the typed name into newFolderName. The name is then made
  // unique in place and shown again, and the base finish runs with the final one.
  Save();
  EHorizonsOptions& o = m_sheet->m_options;
  if (o.putInNewFolder) {
    bhMakeUniqueSolidsFolderName(o.newFolderName);
    m_folderName->SetText(QString::fromStdString(o.newFolderName));
  }
  return CDlgHorizonsInterpOptions::OnWizardFinish();
}

CDlgHorizonsBuildMesh::CDlgHorizonsBuildMesh(CDlgHorizonsWiz* sheet)
    : CDlgHorizonsInterpOptions(IDD_BUILD_MESH, sheet) {
  SetPageTitle("Horizons to Mesh - Build Mesh");
  m_useMinimum = new CToggleBoxZELT("Minimum element thickness:", IDC_USE_MINIMUM, m_extra);
  m_minimum = new CEditZELTFloat(IDC_MINIMUM, m_extra);
  m_refine = new CToggleBoxZELT("Refine Elements", IDC_REFINE, m_extra);
  m_refineAll = new CRadioButtonZELT("Refine all elements", IDC_REFINE_ALL, m_extra);
  m_refinePyramids = new CRadioButtonZELT("Refine layers with pyramid elements", IDC_REFINE_PYRAMIDS, m_extra);
  m_subdivide = new CToggleBoxZELT("Subdivide material layers", IDC_SUBDIVIDE, m_extra);
  m_targetThickness = new CRadioButtonZELT("Target layer thickness", IDC_TARGET_THICKNESS, m_extra);
  m_layerCount = new CRadioButtonZELT("Number of layers", IDC_LAYER_COUNT, m_extra);
  m_table = new CSpreadSheetZELT(m_extra);
  setKitControlId(m_table, IDC_MATERIALS);
  // All four radio buttons end up in the same group box, where Qt would by default treat them as
  // one exclusive set. The two groups keep the refinement choice and the subdivision choice apart.
  auto* refinement = new QButtonGroup(this);
  refinement->addButton(m_refineAll);
  refinement->addButton(m_refinePyramids);
  auto* subdivision = new QButtonGroup(this);
  subdivision->addButton(m_targetThickness);
  subdivision->addButton(m_layerCount);
  auto* group = new QGroupBox("Meshing options", m_extra);
  auto* g = new QGridLayout(group);
  g->addWidget(m_useMinimum, 0, 0);
  g->addWidget(m_minimum, 0, 1);
  g->addWidget(buildPageMinimumUnits(m_extra), 0, 2);
  g->addWidget(m_refine, 1, 0, 1, 2);
  g->addWidget(m_refineAll, 2, 0, 1, 2);
  g->addWidget(m_refinePyramids, 3, 0, 1, 2);
  g->addWidget(m_subdivide, 4, 0, 1, 2);
  g->addWidget(m_targetThickness, 5, 0);
  g->addWidget(m_layerCount, 5, 1);
  g->addWidget(m_table, 6, 0, 1, 2);
  auto* layout = new QVBoxLayout(m_extra);
  layout->addWidget(group);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           m_useMinimum, m_refine, m_refineAll, m_refinePyramids, m_subdivide, m_targetThickness, m_layerCount})
    connect(b, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
}

bool CDlgHorizonsBuildMesh::OnInitDialog() {
  EHorizonsOptions& o = m_sheet->m_options;
  m_useMinimum->setChecked(o.useMinimumThickness);
  m_minimum->SetDouble(o.minimumThickness, -1);
  m_refine->setChecked(o.refineElements);
  (o.refinementMode == 1 ? m_refinePyramids : m_refineAll)->setChecked(true);
  m_subdivide->setChecked(o.subdivideMaterialLayers);
  (o.subdivisionMode == 1 ? m_layerCount : m_targetThickness)->setChecked(true);
  // The base call already runs UpdateControls, at a time when the table is not yet filled; the
  // call at the end repeats it so that the column widths follow the subdivision mode.
  CDlgHorizonsInterpOptions::OnInitDialog();
  // Must come before FillTable, which looks up both values of each material with at() and throws
  // when an id has no entry.
  bhiFillMaterialTable(o);
  FillTable();
  UpdateControls();
  return true;
}

void CDlgHorizonsBuildMesh::FillTable() {
  const EHorizonsOptions& o = m_sheet->m_options;
  m_table->SetColumnCount(3);
  // One row more than there are materials, for the heading: the material with key 0 stands in row
  // 1, and 3 materials take 4 rows.
  m_table->SetRowCount(static_cast<int>(o.materialRows.size()) + 1);
  m_table->SetFixedRowCount(1);
  m_table->SetFixedColumnCount(1);
  m_table->SetItemText(0, COLUMN_MATERIAL, "Materials");
  m_table->SetItemText(0, COLUMN_THICKNESS, "Max layer thickness");
  m_table->SetItemText(0, COLUMN_LAYERS, "Number of layers");
  for (const auto& [row, id] : o.materialRows) {
    const materialrec* material = mlFindMaterialById(id);
    // An id without a material record is shown as the number itself.
    m_table->SetItemText(row + 1, COLUMN_MATERIAL, material ? material->name : std::to_string(id));
    m_table->SetItemText(row + 1, COLUMN_THICKNESS, thicknessText(o.maximumLayerThickness.at(id)));
    m_table->SetItemText(row + 1, COLUMN_LAYERS, std::to_string(o.layerCounts.at(id)));
  }
  m_table->Refresh();
}

void CDlgHorizonsBuildMesh::UpdateControls() {
  m_minimum->setEnabled(m_useMinimum->isChecked());
  const bool subdivide = m_subdivide->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{m_table, m_targetThickness, m_layerCount}) w->setEnabled(subdivide);
  if (m_table->GetRowCount() > 1) {
    // Both value columns stay in the table. The one not in use is hidden by a width of 0, so its
    // numbers are kept while the mode changes.
    const bool byThickness = m_targetThickness->isChecked();
    m_table->SetColumnWidth(COLUMN_THICKNESS, byThickness ? kShownColumnWidth : 0);
    m_table->SetColumnWidth(COLUMN_LAYERS, byThickness ? 0 : kShownColumnWidth);
  }
  m_refineAll->setEnabled(m_refine->isChecked());
  m_refinePyramids->setEnabled(m_refine->isChecked());
  CDlgHorizonsInterpOptions::UpdateControls();
  m_table->Refresh();
}

// The table's numbers are not copied here: OnGridNotify has stored them as each edit ended.
void CDlgHorizonsBuildMesh::Save() {
  EHorizonsOptions& o = m_sheet->m_options;
  CDlgHorizonsInterpOptions::Save();
  o.useMinimumThickness = m_useMinimum->isChecked();
  o.minimumThickness = m_minimum->GetDouble();
  o.refineElements = m_refine->isChecked();
  o.refinementMode = m_refinePyramids->isChecked() ? 1 : 0;
  o.subdivideMaterialLayers = m_subdivide->isChecked();
  o.subdivisionMode = m_layerCount->isChecked() ? 1 : 0;
}

int CDlgHorizonsBuildMesh::OnGridNotify(QWidget*, int code, int row, int column) {
  EHorizonsOptions& o = m_sheet->m_options;
  // Undoes the offset of the heading row: row 2 is key 1, and row 0 gives -1, which is not found.
  // Notices other than a finished edit of a value cell are answered with 1 and change nothing.
  const auto found = o.materialRows.find(row - 1);
  if (code != GRID_END_EDIT || column == COLUMN_MATERIAL || found == o.materialRows.end()) return 1;
  const int id = found->second;
  std::string text = m_table->GetItemText(row, column);
  double value = 0.0;
  if (ioReadDouble(text, value) && value > 0.0) {
    if (column == COLUMN_THICKNESS)
      o.maximumLayerThickness[id] = value;
    else
      o.layerCounts[id] = static_cast<int>(value);
    return 1;
  }
  // Text such as "abc" or "-3" ends up here: the stored value is written back over it, and -1
  // refuses the edit.
  m_table->SetItemText(
      row, column,
      column == COLUMN_THICKNESS ? thicknessText(o.maximumLayerThickness[id]) : std::to_string(o.layerCounts[id]));
  return -1;
}
