/*
 * Runs the theme properties dialog on its own copies of the name and the choice, which the caller
 * reads after OK. Tables tie each check box to a flag by position, and OnInitDialog fills the
 * widgets from the copies. Object names are changed in m_data at once, with the grid rebuilt after
 * each edit; the check boxes and the theme name are taken over for good in OnOK. While the grid is
 * being rebuilt, m_filling keeps its signals from being taken for user edits.
 */
#include "display/themes/ui/CDlgDispTemplates.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/tree/TreeLookups.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kTemplate = 598;
enum { IDC_NAME = 125, IDC_AUTO_UPDATE = 2345, IDC_GRID = 3021, IDC_DELETE = 17, IDC_ALL_ON = 56, IDC_ALL_OFF = 55,
       IDC_HELP = 56565 };

// The control id and label of one check box; its position in the table is the index of its flag.
struct FlagBox {
  int id;
  const char* text;
};

// In flag order.
constexpr FlagBox kGeneral[kThemeGeneralFlagCount] = {
    {2881, "Z magnification"}, {2908, "Background color"}, {2909, "Drawing grid"}, {2910, "Triad"},
    {2882, "Lighting"},        {2883, "View"},             {2884, "Plot axes"}};
// One entry shorter than the flag array: the last module kind has no check box, so in this dialog
// only All On and All Off change its flag.
constexpr FlagBox kModules[kThemeModuleFlagCount - 1] = {
    {2897, "TINs"},    {2898, "Boreholes"}, {2899, "Solids"},     {2900, "2D Mesh"}, {2901, "2D Grid"}, {2902, "2D Scatter"},
    {2903, "3D Mesh"}, {2904, "3D Grid"},   {2905, "3D Scatter"}, {2906, "Map"},     {2907, "GIS"}};
constexpr FlagBox kDatasets[kThemeDatasetFlagCount] = {
    {2886, "Vectors"},       {2887, "Color ramp"},       {2888, "Cross-sections"},   {2889, "Isosurfaces"},
    {2885, "Cell shading"},  {2890, "Contour labels"},   {2891, "TIN contours"},     {2892, "2D Mesh contours"},
    {2893, "2D Grid contours"}, {2894, "3D Mesh contours"}, {2895, "3D Grid contours"}, {2896, "Map contours"}};

// Box i is stored in made[i], so the order of the table decides which flag a box shows. Adding a
// box to the layout also makes it a child of the group.
template <size_t N, size_t M>
QGroupBox* flagGroup(const char* title, const FlagBox (&boxes)[N], std::array<CToggleBoxZELT*, M>& made,
                     QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  for (size_t i = 0; i < N; ++i) {
    made[i] = new CToggleBoxZELT(boxes[i].text, boxes[i].id, parent);
    layout->addWidget(made[i]);
  }
  layout->addStretch();
  return group;
}

QPushButton* idButton(const char* text, int id, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  setKitControlId(button, id);
  return button;
}

}  // namespace

CDlgDispTemplates::CDlgDispTemplates(const std::string& name, const EDisplayThemeData& data, QWidget* parent)
    : CDialogZELT(kTemplate, parent),
      m_name(name),
      m_data(data),
      m_nameEdit(new QLineEdit(this)),
      m_autoUpdate(new CToggleBoxZELT("Load this theme when objects with the following names are selected in the "
                                      "Project Explorer:",
                                      IDC_AUTO_UPDATE, this)),
      m_grid(new QTableWidget(this)),
      m_delete(idButton("Delete", IDC_DELETE, this)) {
  setWindowTitle("Display Theme Properties");
  setKitControlId(m_nameEdit, IDC_NAME);
  setKitControlId(m_grid, IDC_GRID);
  m_grid->setColumnCount(2);
  m_grid->horizontalHeader()->setStretchLastSection(true);
  m_grid->horizontalHeader()->hide();
  m_grid->verticalHeader()->hide();
  // With contiguous selection the chosen rows form one span, which is what OnDelete passes on as
  // first and last row.
  m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Display Theme name:", this));
  nameRow->addWidget(m_nameEdit);

  auto* settings = new QGroupBox("Display settings to include with theme", this);
  auto* columns = new QHBoxLayout;
  columns->addWidget(flagGroup("General:", kGeneral, m_general, this));
  columns->addWidget(flagGroup("Display options:", kModules, m_modules, this));
  columns->addWidget(flagGroup("Data set rendering:", kDatasets, m_datasets, this));
  auto* allButtons = new QHBoxLayout;
  QPushButton* allOn = idButton("All On", IDC_ALL_ON, this);
  QPushButton* allOff = idButton("All Off", IDC_ALL_OFF, this);
  allButtons->addWidget(allOn);
  allButtons->addWidget(allOff);
  allButtons->addStretch();
  auto* settingsLayout = new QVBoxLayout(settings);
  settingsLayout->addLayout(columns);
  settingsLayout->addLayout(allButtons);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  setKitControlId(buttons->button(QDialogButtonBox::Ok), 1);
  setKitControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  setKitControlId(buttons->addButton("Help", QDialogButtonBox::HelpRole), IDC_HELP);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(nameRow);
  layout->addWidget(m_autoUpdate);
  layout->addWidget(m_grid);
  layout->addWidget(m_delete, 0, Qt::AlignLeft);
  layout->addWidget(settings);
  layout->addWidget(buttons);

  connect(allOn, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(allOff, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(m_delete, &QPushButton::clicked, this, &CDlgDispTemplates::OnDelete);
  // The clicked signal comes from the user and not from setChecked, so OnInitDialog has to call
  // FillGrid itself.
  connect(m_autoUpdate, &QCheckBox::clicked, this, &CDlgDispTemplates::FillGrid);
  connect(m_grid, &QTableWidget::itemSelectionChanged, this, &CDlgDispTemplates::UpdateEnabling);
  connect(m_grid, &QTableWidget::cellChanged, this, &CDlgDispTemplates::OnCellEdited);
  // The textEdited signal is not sent for setText, so putting back a cleaned name does not start
  // OnNameEdited again.
  connect(m_nameEdit, &QLineEdit::textEdited, this, &CDlgDispTemplates::OnNameEdited);
}

bool CDlgDispTemplates::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Presence comes first: the clearing, the enabling below and a later All On all rely on it.
  m_present = dpGetThemeModulesPresent();
  dpClearMissingThemeModules(m_data, m_present);
  for (int module = 0; module < kThemeModuleFlagCount - 1; ++module) {
    m_modules[module]->setEnabled(m_present[module]);
    // A missing module disables its own box and that of its contours: without 2D meshes, both "2D
    // Mesh" and "2D Mesh contours" are greyed.
    const int contour = dpThemeContourFlagOfModule(module);
    if (contour >= 0) m_datasets[contour]->setEnabled(m_present[module]);
  }
  m_nameEdit->setText(QString::fromStdString(m_name));
  m_autoUpdate->setChecked(m_data.autoUpdate);
  ShowFlags();
  FillGrid();
  return true;
}

void CDlgDispTemplates::ShowFlags() {
  for (int i = 0; i < kThemeGeneralFlagCount; ++i) m_general[i]->setChecked(m_data.generalFlags[i]);
  for (int i = 0; i < kThemeModuleFlagCount - 1; ++i) m_modules[i]->setChecked(m_data.moduleFlags[i]);
  for (int i = 0; i < kThemeDatasetFlagCount; ++i) m_datasets[i]->setChecked(m_data.datasetFlags[i]);
}

void CDlgDispTemplates::ReadFlags() {
  for (int i = 0; i < kThemeGeneralFlagCount; ++i) m_data.generalFlags[i] = m_general[i]->isChecked();
  for (int i = 0; i < kThemeModuleFlagCount - 1; ++i) m_data.moduleFlags[i] = m_modules[i]->isChecked();
  for (int i = 0; i < kThemeDatasetFlagCount; ++i) m_data.datasetFlags[i] = m_datasets[i]->isChecked();
}

void CDlgDispTemplates::SetAll(bool on) {
  // The check boxes need not be read first, since every flag that has a box is overwritten here
  // and then shown again.
  dpSetAllThemeFlags(m_data, on, m_present);
  // Keeps the name typed so far without a check; OnOK sets it again once the name has passed.
  m_name = m_nameEdit->text().toStdString();
  ShowFlags();
}

void CDlgDispTemplates::FillGrid() {
  // Setting an item sends cellChanged. Without this guard OnCellEdited would treat each new cell
  // as an edit and start another refill inside this one.
  m_filling = true;
  // Two names give three rows, the last one empty for typing a new name.
  const int rows = static_cast<int>(m_data.objectNames.size()) + 1;
  m_grid->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    // These flags leave out editing, so the row number can be selected but not typed over.
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_grid->setItem(row, 0, number);
    const bool nameRow = row < rows - 1;
    m_grid->setItem(row, 1, new QTableWidgetItem(nameRow ? QString::fromStdString(m_data.objectNames[row]) : ""));
  }
  m_filling = false;
  UpdateEnabling();
}

void CDlgDispTemplates::UpdateEnabling() {
  m_grid->setEnabled(m_autoUpdate->isChecked());
  const QList<QTableWidgetSelectionRange> ranges = m_grid->selectedRanges();
  const int names = static_cast<int>(m_data.objectNames.size());
  // Delete needs a selection that ends on a name: with three names, a span down to row 2 will do,
  // one that reaches the empty row 3 will not.
  m_delete->setEnabled(!ranges.isEmpty() && ranges.last().bottomRow() < names);
}

void CDlgDispTemplates::OnNameEdited() {
  std::string text = m_nameEdit->text().toStdString();
  // The text is written back only if something was removed, because setText would move the cursor
  // to the end at every keystroke.
  if (!dpCleanThemeName(text)) return;
  ptWarnInvalidCharacter();
  m_nameEdit->setText(QString::fromStdString(text));
  m_nameEdit->setFocus();
}

void CDlgDispTemplates::OnCellEdited(int row, int column) {
  if (m_filling || column != 1) return;
  const bool added = dpEditThemeObjectName(m_data.objectNames, row, m_grid->item(row, 1)->text().toStdString());
  // The refill runs whatever the result: it brings back the old name after an empty text and adds
  // a new empty row after an append. It also replaces the edited item, so the text is taken out
  // before.
  FillGrid();
  // After an append in row 2 the cursor goes to the new empty row 3, ready for the next name.
  if (added) m_grid->setCurrentCell(row + 1, 1);
}

void CDlgDispTemplates::OnDelete() {
  const QList<QTableWidgetSelectionRange> ranges = m_grid->selectedRanges();
  if (ranges.isEmpty()) return;
  const int first = ranges.first().topRow();
  if (!dpDeleteThemeObjectNames(m_data.objectNames, first, ranges.last().bottomRow())) return;
  FillGrid();
  // Selects the row above the deleted span, or row 0 if the span began there; row 0 exists even
  // without names, as the empty row.
  m_grid->setCurrentCell(first > 0 ? first - 1 : 0, 1);
}

void CDlgDispTemplates::OnOK() {
  // The name is checked before anything is taken over, so a refused name leaves the dialog open
  // with the check boxes as the user set them.
  const std::string name = m_nameEdit->text().toStdString();
  const std::string warning = dpCheckThemeName(name);
  if (!warning.empty()) {
    utMessage(MSG_WARNING, warning);
    m_nameEdit->setFocus();
    return;
  }
  m_name = name;
  m_data.autoUpdate = m_autoUpdate->isChecked();
  ReadFlags();
  CDialogZELT::OnOK();
}
