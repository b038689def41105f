/*
 * Turns sample data measured along boreholes into contacts, with a preview of the result before it
 * is applied. The dialog works on its own copies of the filter options and contact lines, and the
 * caller stores them back only after OK. While it is open the grid holds the contact lines: edits
 * there, lines moved in the plot and filter changes lead to refreshPlot, which reads the grid and
 * repaints the proposed column. m_lines is rebuilt from the grid only when that column is drawn or
 * OK is pressed. m_currentRow counts from 1 and ties the grid's marker to the plot's current line.
 */
#include "geom/borehole/ui/CDlgBhSampleDataToStratigraphy.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplay.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/ui/EPlotSampleToStrat.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "geom/borehole/ui/SampleFilterControls.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"

namespace {

enum {
  IDD_SAMPLE_DATA_TO_STRATIGRAPHY = 738,
  IDC_BOREHOLES = 2737,
  IDC_DATA_SET = 100,
  IDC_USE_FILTERING = 3078,
  IDC_AVERAGING = 41,
  IDC_SKIPPING = 42,
  IDC_DEVIATIONS = 43,
  IDC_POINTS_TO_AVERAGE = 52,
  IDC_POINTS_TO_SKIP = 61,
  IDC_ANGLE_DEVIATIONS = 70,
  IDC_MINIMUM_ANGLE = 1876,
  IDC_VALUE_DEVIATIONS = 75,
  IDC_MAXIMUM_JUMP = 77,
  IDC_CONTACT_LINES = 1783,
  IDC_NEW_CONTACT = 124,
  IDC_DELETE_CONTACT = 17,
  IDC_MATERIALS_EDITOR = 9,
  IDC_CURRENT_COLUMN = 82,
  IDC_PROPOSED_COLUMN = 81,
  IDC_PLOT = 1038,
  IDC_AVERAGE_SPIN = 53,
  IDC_SKIP_SPIN = 62,
  IDC_ANGLE_SPIN = 73,
  IDC_DEVIATION_SPIN = 78,
};

enum { COL_ROW = 0, COL_CONTACT = 1, COL_MATERIAL = 2, COL_COLOUR = 3 };

constexpr SampleFilterControlIds kFilterIds{IDC_AVERAGING,         IDC_SKIPPING,         IDC_DEVIATIONS,
                                            IDC_POINTS_TO_AVERAGE, IDC_POINTS_TO_SKIP,   IDC_ANGLE_DEVIATIONS,
                                            IDC_MINIMUM_ANGLE,     IDC_VALUE_DEVIATIONS, IDC_MAXIMUM_JUMP,
                                            IDC_AVERAGE_SPIN,      IDC_SKIP_SPIN,        IDC_ANGLE_SPIN,
                                            IDC_DEVIATION_SPIN};
constexpr int kWaterTableGlyphRow = 7;

QColor materialColour(int index) {
  const materialrec* m = mlGetMaterialByIndex(index);
  return m ? QColor(m->color.red, m->color.green, m->color.blue) : QColor(Qt::white);
}

// Packs the colour with red in the lowest byte, as the plot's contact lines take it: red 255,
// green 128, blue 0 gives 255 + 128 * 256 = 33023. An index with no material gives 0, which is
// black, where materialColour gives white.
unsigned materialBgr(int index) {
  const materialrec* m = mlGetMaterialByIndex(index);
  return m ? (m->color.red | m->color.green << 8 | m->color.blue << 16) : 0u;
}

// The box index is used elsewhere as the material index, so the names must stay in material list
// order and none may be left out. The index is set before the caller connects its handler, so
// building a box triggers no refresh.
QComboBox* materialChoice(QWidget* parent, int index) {
  auto* box = new QComboBox(parent);
  std::vector<std::string> names;
  mlGetMaterialNames(names);
  for (const std::string& name : names) box->addItem(QString::fromStdString(name));
  box->setCurrentIndex(index);
  return box;
}

}  // namespace

// m_applied starts equal to m_options, so readOptions does not redo the plot until a filter
// setting has really changed.
CDlgBhSampleDataToStratigraphy::CDlgBhSampleDataToStratigraphy(const bhfilteroptsrec& options,
                                                               const bhcontactlinesrec& lines, functionrec* dataset,
                                                               QWidget* parent)
    : CDialogZELT(IDD_SAMPLE_DATA_TO_STRATIGRAPHY, parent),
      m_options(options),
      m_applied(options),
      m_lines(lines),
      m_dataset(dataset),
      m_tree(new QTreeWidget(this)),
      m_grid(new QTableWidget(0, 4, this)),
      m_canvas(plNewPlotCanvas(this, IDC_PLOT)) {
  setWindowTitle("Sample Data -> Stratigraphy");
  m_nFlags |= 0x1;
  buildControls();
}

CDlgBhSampleDataToStratigraphy::~CDlgBhSampleDataToStratigraphy() = default;

void CDlgBhSampleDataToStratigraphy::buildControls() {
  setKitControlId(m_tree, IDC_BOREHOLES);
  m_plot = std::make_unique<EPlotSampleToStrat>(IDC_PLOT, static_cast<QWidget*>(this), IDC_PLOT);
  setKitControlId(m_grid, IDC_CONTACT_LINES);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* boreholes = new QGroupBox("Boreholes", this);
  auto* b = new QVBoxLayout(boreholes);
  m_tree->setHeaderHidden(true);
  b->addWidget(m_tree);
  auto* datasetButton = new CButtonZELT("Data Set = none", IDC_DATA_SET, boreholes);
  b->addWidget(datasetButton);
  left->addWidget(boreholes);
  auto* useFiltering = new CToggleBoxZELT("Use Filtering", IDC_USE_FILTERING, this);
  left->addWidget(useFiltering);
  auto* filtering = new QGridLayout;
  const std::vector<QAbstractButton*> choices =
      bhAddSampleFilterControls(filtering, this, kFilterIds, "% of max jump:", [this] { readOptions(); });
  left->addLayout(filtering);
  auto* contacts = new QGroupBox("Contact Lines", this);
  auto* c = new QVBoxLayout(contacts);
  m_grid->setHorizontalHeaderLabels({"", "Contact", "Material", ""});
  m_grid->setColumnWidth(COL_ROW, 30);
  m_grid->setColumnWidth(COL_CONTACT, 90);
  m_grid->setColumnWidth(COL_MATERIAL, 120);
  m_grid->setColumnWidth(COL_COLOUR, 35);
  m_grid->verticalHeader()->hide();
  m_grid->setMinimumWidth(290);
  c->addWidget(m_grid);
  auto* gridButtons = new QHBoxLayout;
  auto* newContact = new CButtonZELT("New Contact", IDC_NEW_CONTACT, contacts);
  auto* deleteContact = new CButtonZELT("Delete Contact", IDC_DELETE_CONTACT, contacts);
  auto* materials = new CButtonZELT("Materials Editor...", IDC_MATERIALS_EDITOR, contacts);
  for (QWidget* w : {newContact, deleteContact, materials}) gridButtons->addWidget(w);
  c->addLayout(gridButtons);
  left->addWidget(contacts);
  layout->addLayout(left);
  auto* current = new CCanvasWindowZELT(IDC_CURRENT_COLUMN, this);
  auto* proposed = new CCanvasWindowZELT(IDC_PROPOSED_COLUMN, this);
  for (QWidget* column : {current, proposed}) {
    column->setFixedWidth(40);
    layout->addWidget(column);
  }
  auto* right = new QVBoxLayout;
  m_canvas->setMinimumSize(360, 360);
  right->addWidget(m_canvas, 1);
  right->addLayout(kitHelpOkCancelRow(this));
  layout->addLayout(right, 1);

  connect(newContact, &QPushButton::clicked, this, [this] { OnNewContact(); });
  connect(deleteContact, &QPushButton::clicked, this, [this] { OnDeleteContact(); });
  connect(materials, &QPushButton::clicked, this, [this] { editMaterials(); });
  connect(datasetButton, &QPushButton::clicked, this, [this] { chooseDataset(); });
  connect(useFiltering, &QCheckBox::clicked, this, [this] { readOptions(); });
  for (QAbstractButton* button : choices) connect(button, &QAbstractButton::clicked, this, [this] { readOptions(); });
  // These edits are looked up by id, so the filter controls must have been added by now.
  // editingFinished also fires when focus leaves an unchanged edit; readOptions compares the
  // options to ignore that.
  for (int id : {IDC_POINTS_TO_AVERAGE, IDC_POINTS_TO_SKIP, IDC_MINIMUM_ANGLE, IDC_MAXIMUM_JUMP})
    connect(static_cast<QLineEdit*>(kitDialogItem(this, id)), &QLineEdit::editingFinished, this,
            [this] { readOptions(); });
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // The folder item has no parent and is skipped. Children were added in the order of the
    // borehole list, so the child index gives the number of steps: index 2 follows next twice to
    // the third borehole.
    if (!item || !item->parent()) return;
    boreholerec* b = bhGetBoreholeList();
    for (int i = item->parent()->indexOfChild(item); b && i > 0; --i) b = b->next;
    showBorehole(b);
  });
  connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
    // Qt passes -1 when no cell is current; the last known row is kept then. Row 0 becomes 1.
    if (row < 0) return;
    m_currentRow = row + 1;
    refreshColours();
    refreshPlot();
  });
  connect(m_grid, &QTableWidget::cellChanged, this, [this](int, int column) {
    if (column == COL_CONTACT) refreshPlot();
  });
  m_plot->SetLineHandler([this](int row, double value) { onLineMoved(row, value); });
}

void CDlgBhSampleDataToStratigraphy::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_USE_FILTERING, m_options.enabled);
  bhExchangeSampleFilterOptions(dx, kFilterIds, m_options);
}

bool CDlgBhSampleDataToStratigraphy::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setDatasetButtonText();
  m_plot->SetXAxisTitle(m_dataset ? m_dataset->GetName() : "");
  m_grid->setRowCount(0);
  // The rows go in before the tree is filled, because fillBoreholeTree selects the first borehole
  // and so already draws the plot through showBorehole.
  for (size_t i = 0; i < m_lines.values.size(); ++i) addGridRow(m_lines.values[i], m_lines.materials[i]);
  fillBoreholeTree();
  refreshColours();
  refreshPlot();
  updateEnabling();
  return true;
}

void CDlgBhSampleDataToStratigraphy::fillBoreholeTree() {
  m_tree->clear();
  auto* folder = new QTreeWidgetItem(m_tree, {"Boreholes"});
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    new QTreeWidgetItem(folder, {QString::fromStdString(b->name)});
  folder->setExpanded(true);
  if (folder->childCount() > 0) m_tree->setCurrentItem(folder->child(0));
}

void CDlgBhSampleDataToStratigraphy::setDatasetButtonText() {
  if (!m_dataset) return;
  dlgSetItemText(this, IDC_DATA_SET, QString("Data Set = %1").arg(QString::fromStdString(m_dataset->GetName())));
}

// Loads the borehole's profile as two arrays of equal length, values against elevations, for
// refreshPlot to filter and draw. A null borehole leaves both empty.
void CDlgBhSampleDataToStratigraphy::showBorehole(boreholerec* borehole) {
  m_borehole = borehole;
  m_values.clear(), m_elevations.clear();
  if (!borehole) return;
  for (const Point3d& p : borehole->samplePoints) m_elevations.push_back(p.z);
  const int count = borehole->SampleCount();
  bhSetSampleFilterCountRanges(this, kFilterIds, count);
  if (m_dataset && count > 0)
    bhGetArrayFromBoreholeDataset(borehole, m_dataset, m_values, m_dataset->GetCurrentTimestep());
  // Pads with zeros when there is no dataset or there are fewer values than points, as the plot
  // and the filter take the two arrays as pairs: 12 points and no dataset give 12 zeros.
  m_values.resize(m_elevations.size());
  refreshPlot();
  updateEnabling();
  // Has to follow updateEnabling, which would switch these three on again when filtering is
  // checked. With no samples there is nothing to filter.
  if (count == 0)
    for (int id : {IDC_AVERAGING, IDC_SKIPPING, IDC_DEVIATIONS}) dlgEnableItem(this, id, false);
  if (QWidget* column = kitDialogItem(this, IDC_CURRENT_COLUMN)) column->update();
}

int CDlgBhSampleDataToStratigraphy::RowCount() const { return m_grid->rowCount(); }

// Adds a row at the end. Signals are blocked because setItem emits cellChanged, and refreshPlot
// would then read a row that has no material box yet.
void CDlgBhSampleDataToStratigraphy::addGridRow(double value, int material) {
  const QSignalBlocker block(m_grid);
  const int row = m_grid->rowCount();
  m_grid->insertRow(row);
  auto* number = new QTableWidgetItem(QString::number(row + 1));
  number->setFlags(Qt::ItemIsEnabled);
  m_grid->setItem(row, COL_ROW, number);
  m_grid->setItem(row, COL_CONTACT, new QTableWidgetItem(QString::number(value, 'g', 15)));
  QComboBox* choice = materialChoice(m_grid, material);
  m_grid->setCellWidget(row, COL_MATERIAL, choice);
  connect(choice, &QComboBox::currentIndexChanged, this, [this] {
    refreshColours();
    refreshPlot();
  });
  auto* swatch = new QTableWidgetItem;
  swatch->setFlags(Qt::ItemIsEnabled);
  m_grid->setItem(row, COL_COLOUR, swatch);
}

void CDlgBhSampleDataToStratigraphy::rebuildLinesFromGrid() {
  m_lines = {};
  for (int row = 0; row < m_grid->rowCount(); ++row) {
    const QTableWidgetItem* value = m_grid->item(row, COL_CONTACT);
    const auto* material = static_cast<QComboBox*>(m_grid->cellWidget(row, COL_MATERIAL));
    m_lines.values.push_back(value ? value->text().toDouble() : 0.0);
    m_lines.materials.push_back(material ? material->currentIndex() : 0);
  }
  m_lines.Sort();
}

// Changing a background or text emits cellChanged, hence the blocker. The arrow goes behind the
// number of the row that m_currentRow names, the first row being 1.
void CDlgBhSampleDataToStratigraphy::refreshColours() {
  const QSignalBlocker block(m_grid);
  for (int row = 0; row < m_grid->rowCount(); ++row) {
    const auto* material = static_cast<QComboBox*>(m_grid->cellWidget(row, COL_MATERIAL));
    if (QTableWidgetItem* swatch = m_grid->item(row, COL_COLOUR))
      swatch->setBackground(materialColour(material ? material->currentIndex() : -1));
    if (QTableWidgetItem* number = m_grid->item(row, COL_ROW))
      number->setText(QString::number(row + 1) + (row + 1 == m_currentRow ? " \u25B6" : ""));
  }
}

void CDlgBhSampleDataToStratigraphy::refreshPlot() {
  std::vector<double> filteredValues, filteredElevations;
  // The filter is skipped for an empty profile; the plot then gets null pointers in place of the
  // filtered curve.
  const bool filtering = m_options.enabled && !m_elevations.empty();
  if (filtering) {
    int count = static_cast<int>(m_values.size());
    bhNewFilter(m_values, m_elevations, filteredValues, filteredElevations, count, m_options, true);
  }
  m_plot->SetProfile(m_values, m_elevations, filtering ? &filteredValues : nullptr,
                     filtering ? &filteredElevations : nullptr);
  std::vector<EPlotSampleToStrat::ContactLine> lines;
  for (int row = 0; row < m_grid->rowCount(); ++row) {
    const QTableWidgetItem* value = m_grid->item(row, COL_CONTACT);
    const auto* material = static_cast<QComboBox*>(m_grid->cellWidget(row, COL_MATERIAL));
    lines.push_back({value ? value->text().toDouble() : 0.0, materialBgr(material ? material->currentIndex() : -1)});
  }
  m_plot->SetContactLines(lines, m_currentRow);
  if (QWidget* column = kitDialogItem(this, IDC_PROPOSED_COLUMN)) column->update();
}

void CDlgBhSampleDataToStratigraphy::updateEnabling() {
  const bool filtering = dlgIsChecked(this, IDC_USE_FILTERING);
  for (int id : {IDC_AVERAGING, IDC_SKIPPING, IDC_DEVIATIONS}) dlgEnableItem(this, id, filtering);
  bhEnableSampleFilterControls(this, kFilterIds, filtering);
  dlgEnableItem(this, IDC_DELETE_CONTACT, m_grid->rowCount() > 0);
  if (QWidget* column = kitDialogItem(this, IDC_PROPOSED_COLUMN)) column->update();
}

// UpdateData(true) reads the controls into m_options through DoDataExchange. Unchanged options
// stop short of refreshPlot, which would run the filter again.
void CDlgBhSampleDataToStratigraphy::readOptions() {
  UpdateData(true);
  if (m_options == m_applied) return updateEnabling();
  m_applied = m_options;
  refreshPlot();
  updateEnabling();
}

void CDlgBhSampleDataToStratigraphy::OnNewContact() {
  addGridRow(bhNewContactLineValue(m_dataset), 0);
  m_currentRow = m_grid->rowCount();
  refreshColours();
  refreshPlot();
  updateEnabling();
}

void CDlgBhSampleDataToStratigraphy::OnDeleteContact() {
  if (m_currentRow < 1 || m_currentRow > m_grid->rowCount()) return;
  {
    // Removing a row can move Qt's current cell, and currentCellChanged would then alter
    // m_currentRow before it is clamped below.
    const QSignalBlocker block(m_grid);
    m_grid->removeRow(m_currentRow - 1);
  }
  // Keeps the selection on a row that exists: deleting row 3 of 3 gives 2. Deleting the only row
  // gives 1, which the check at the top turns away while the grid is empty.
  m_currentRow = std::max(1, std::min(m_currentRow, m_grid->rowCount()));
  refreshColours();
  refreshPlot();
  updateEnabling();
}

// Called by the plot with a row counted from 1; larger rows are cut to the last one and an empty
// grid is ignored. With the value -999.0 the row becomes current and its contact stays as it is.
void CDlgBhSampleDataToStratigraphy::onLineMoved(int row, double value) {
  row = std::min(row, m_grid->rowCount());
  if (row < 1) return;
  if (value != -999.0) {
    const QSignalBlocker block(m_grid);
    m_grid->item(row - 1, COL_CONTACT)->setText(QString::number(value, 'g', 15));
  }
  m_currentRow = row;
  refreshColours();
  refreshPlot();
}

void CDlgBhSampleDataToStratigraphy::chooseDataset() {
  const int numValues = bhCountSamplePoints(bhGetBoreholeList());
  CDlgFnSelectDataset select(ptGetBoreholeDataFolder(), false, false, numValues, numValues, m_dataset, this);
  const bool chosen = select.DoModal() == 1 && select.m_dataset;
  m_dataset = chosen ? select.m_dataset : bhGetSampleDataSets().GetActive(true);
  setDatasetButtonText();
  showBorehole(m_borehole);
}

void CDlgBhSampleDataToStratigraphy::editMaterials() {
  // Each box holds its own copy of the material names, so all boxes are built again after the
  // editor closes. The selected indexes are saved first, and each new box must be connected again,
  // since setCellWidget replaces the old one together with its connection.
  std::vector<int> indexes;
  for (int row = 0; row < m_grid->rowCount(); ++row)
    indexes.push_back(static_cast<QComboBox*>(m_grid->cellWidget(row, COL_MATERIAL))->currentIndex());
  mlEditMaterials(0);
  for (int row = 0; row < m_grid->rowCount(); ++row) {
    QComboBox* choice = materialChoice(m_grid, indexes[row]);
    m_grid->setCellWidget(row, COL_MATERIAL, choice);
    connect(choice, &QComboBox::currentIndexChanged, this, [this] {
      refreshColours();
      refreshPlot();
    });
  }
  refreshColours();
  refreshPlot();
  updateEnabling();
}

void CDlgBhSampleDataToStratigraphy::OnOK() {
  // Takes in an edit that may not have been finished and then rebuilds m_lines, so that the
  // contacts are made from what the dialog shows now.
  UpdateData(true);
  rebuildLinesFromGrid();
  bhSampleDataToStratigraphy(m_dataset, m_options, m_lines);
  CDialogZELT::OnOK();
}

void CDlgBhSampleDataToStratigraphy::OnCanvasDraw(int controlId, int width, int height, QPainter* painter,
                                                  CCanvasWindowZELT*) {
  painter->fillRect(0, 0, width, height, Qt::white);
  if (controlId == IDC_CURRENT_COLUMN || controlId == IDC_PROPOSED_COLUMN)
    drawColumn(painter, width, height, controlId == IDC_PROPOSED_COLUMN);
}

void CDlgBhSampleDataToStratigraphy::drawColumn(QPainter* painter, int width, int height, bool proposed) {
  if (!m_borehole || !m_dataset) return;
  // A scratch copy owns no display lists: the proposed contacts never reach the real borehole.
  boreholerec column;
  column.ownsDisplayLists = false;
  column.top = m_borehole->top;
  column.bottom = m_borehole->bottom;
  column.samplePoints = m_borehole->samplePoints;
  column.hasWaterTable = m_borehole->hasWaterTable;
  column.waterTableElevation = m_borehole->waterTableElevation;
  for (const contactrec* c = m_borehole->contacts; c; c = c->below)
    bhAddContact(&column, c->x, c->y, c->z, c->soilId, c->hguId, c->horizonId);
  // Uses the same m_options and rebuilt m_lines that OnOK passes on, so the preview follows grid
  // edits that have not been accepted yet.
  if (proposed) {
    rebuildLinesFromGrid();
    std::vector<double> values, elevations;
    bhFilteredSampleProfile(m_borehole, m_dataset, m_options, values, elevations);
    bhBuildContactsFromSamples(&column, values, elevations, m_lines);
  }
  const double span = column.top.z - column.bottom.z;
  // A borehole of zero height would make rowOf divide by zero.
  if (span <= 0.0) return;
  // Maps an elevation to a pixel row with 0 at the top: with height 200, top 100 and bottom 50,
  // elevation 75 gives 200 * 25 / 50 = 100.
  auto rowOf = [&](double z) { return static_cast<int>(height * (column.top.z - z) / span); };
  const bool byHgu = bhGetDisplayOptions().displayByHgu != 0;
  // A contact's material fills the space down to the next contact, so the last contact only closes
  // the one above it and a column with one contact stays white.
  for (const contactrec* c = column.contacts; c && c->below; c = c->below) {
    const int top = rowOf(c->z), bottom = rowOf(c->below->z);
    painter->fillRect(0, top, width, bottom - top, materialColour(mlGetMaterialIndex(byHgu ? c->hguId : c->soilId)));
  }
  if (column.hasWaterTable && column.waterTableElevation <= column.top.z) {
    // Past the limit the elevation is scaled to the rows from 7 to height: with height 207, top
    // 100 and bottom 50, a water table at 75 has plain row 103 and is drawn at 7 + 0.5 * 200 =
    // 107.
    const int plain = rowOf(column.waterTableElevation);
    const int row = plain <= kWaterTableGlyphRow
                        ? kWaterTableGlyphRow
                        : kWaterTableGlyphRow + static_cast<int>((column.top.z - column.waterTableElevation) / span *
                                                                 (height - kWaterTableGlyphRow));
    painter->setPen(Qt::blue);
    bhiDrawWaterTableGlyph(width / 2, row,
                           [painter](int x0, int y0, int x1, int y1) { painter->drawLine(x0, y0, x1, y1); });
  }
}

void bhRunSampleDataToStratigraphy() {
  // With no sample datasets the dialog opens with a null dataset, keeps the button text "Data Set
  // = none" and leaves both columns white.
  functionrec* dataset = bhGetSampleDataSets().head() ? bhGetSampleDataSets().GetActive(true) : nullptr;
  CDlgBhSampleDataToStratigraphy dialog(bhGetStratigraphyFilterOptions(), bhGetStratigraphyContactLines(), dataset,
                                        QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  bhGetStratigraphyFilterOptions() = dialog.m_options;
  bhGetStratigraphyContactLines() = dialog.m_lines;
}
