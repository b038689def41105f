/*
 * Runs the Solids -> HUF dialog on its own copy of the settings, which goes back to the caller
 * only on OK. The table's fractions are the shared state: an edit passes through the cell handler,
 * which refreshes the row flags and then rebalances the fractions around the edited row. Because
 * the table also reports changes made by code, one flag mutes the handler while the dialog writes
 * cells, and another holds the controls back until the table is filled.
 */
#include "models/modflow/solids/ui/CDlgSolidToHUF.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/solids/HufGridAdjust.h"
#include "models/modflow/solids/SolidsToModflow.h"
#include "models/modflow/solids/ui/SolidsFolderTree.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DataExchange.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_SOLID_TO_HUF = 4253,
  IDC_FRACTIONS = 1783,
  IDC_MIN_THICKNESS = 1828,
  IDC_ADJUST = 1945,
};

}  // namespace

// The layer count is taken from the 3D grid here, and OnInitDialog later sizes the table by it.
CDlgSolidToHUF::CDlgSolidToHUF(const gohufsettingsrec& settings, QWidget* parent)
    : CDialogZELT(IDD_SOLID_TO_HUF, parent),
      m_settings(settings),
      m_table(new QTableWidget(this)),
      m_minThickness(new CEditZELTFloat(IDC_MIN_THICKNESS, this)),
      m_adjust(new CToggleBoxZELT("Adjust grid cell elevations", IDC_ADJUST, this)) {
  m_solids = new CSolidsFolderChoice(this);
  setWindowTitle("Solids -> HUF");
  int ni = 0, nj = 0;
  geGet3DGridDimensions(&ni, &nj, &m_layers);
  setKitControlId(m_table, IDC_FRACTIONS);
  auto* form = new QFormLayout;
  form->addRow("Minimum cell thickness:", m_minThickness);
  form->addRow(m_adjust);
  form->addRow("Elevation bias:", m_table);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_solids);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_adjust, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  m_solids->changed = [this] { UpdateControls(); };
  connect(m_table, &QTableWidget::cellChanged, this, [this](int row, int column) { OnCellChanged(row, column); });
}

// Fills the folder group and the table, then lets the controls react. The order matters:
// UpdateControls and BalanceFractions read an item in every row, so the rows must exist before
// m_initialised is set.
bool CDlgSolidToHUF::OnInitDialog() {
  m_root = ptGetModuleRoot(MK_SOLID);
  CDialogZELT::OnInitDialog();
  m_solids->Fill(m_root, goFindSolidsFolder(m_settings.folderPath), m_settings.folderChoice == 1, false);
  m_filling = true;
  m_table->setColumnCount(3);
  m_table->setHorizontalHeaderLabels({"Layer", "Edit", "Fraction"});
  m_table->verticalHeader()->hide();
  m_table->setRowCount(m_layers);
  // Each opening starts from equal shares, whatever fractions the settings held: 4 layers give
  // 0.25 each. A grid without layers skips the division.
  m_settings.fractions.assign(static_cast<std::size_t>(m_layers), m_layers > 0 ? 1.0 / m_layers : 0.0);
  for (int row = 0; row < m_layers; ++row) {
    auto* layer = new QTableWidgetItem(QString::number(row + 1));
    layer->setFlags(Qt::ItemIsEnabled);
    m_table->setItem(row, kLayerColumn, layer);
    auto* edit = new QTableWidgetItem;
    edit->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    edit->setCheckState(row == 0 ? Qt::Checked : Qt::Unchecked);
    m_table->setItem(row, kEditColumn, edit);
    m_table->setItem(row, kFractionColumn, new QTableWidgetItem);
  }
  m_filling = false;
  ShowFractions(m_settings.fractions);
  // ShowFractions has already cleared m_filling, so from here on a change of a cell reaches
  // OnCellChanged in full.
  m_initialised = true;
  UpdateControls();
  BalanceFractions(0);
  return true;
}

void CDlgSolidToHUF::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_MIN_THICKNESS, m_settings.minThickness, -1);
  // The exchange works on a byte, so the setting is copied into one before the call and back out
  // after it.
  unsigned char adjust = m_settings.adjust ? 1 : 0;
  dlgDDXCheckByte(dx, IDC_ADJUST, adjust);
  m_settings.adjust = adjust;
}

std::vector<double> CDlgSolidToHUF::Fractions() const {
  std::vector<double> fractions;
  for (int row = 0; row < m_table->rowCount(); ++row)
    fractions.push_back(m_table->item(row, kFractionColumn)->text().toDouble());
  return fractions;
}

// A checked Edit box marks a row whose fraction the user sets; the unchecked rows are the ones
// left free to balance.
std::vector<bool> CDlgSolidToHUF::FixedRows() const {
  std::vector<bool> fixed;
  for (int row = 0; row < m_table->rowCount(); ++row)
    fixed.push_back(m_table->item(row, kEditColumn)->checkState() == Qt::Checked);
  return fixed;
}

// Setting a text raises cellChanged, so without m_filling each row written here would start
// another balancing. The loop stops at the shorter of the table and the list.
void CDlgSolidToHUF::ShowFractions(const std::vector<double>& fractions) {
  m_filling = true;
  for (int row = 0; row < m_table->rowCount() && row < static_cast<int>(fractions.size()); ++row)
    m_table->item(row, kFractionColumn)->setText(QString::fromStdString(ouFormatReal(fractions[row], -1, 15, 0)));
  m_filling = false;
}

void CDlgSolidToHUF::UpdateControls() {
  if (!m_initialised) return;
  m_settings.folderChoice = m_solids->UseFolder() ? 1 : 0;
  const bool adjust = m_adjust->isChecked();
  m_minThickness->setEnabled(adjust);
  m_table->setEnabled(adjust);
  // Changing an item's flags raises cellChanged as well, and the handler calls this method, so it
  // is muted during the loop.
  m_filling = true;
  const std::vector<bool> fixed = FixedRows();
  for (int row = 0; row < m_table->rowCount(); ++row) {
    QTableWidgetItem* fraction = m_table->item(row, kFractionColumn);
    // Only a fixed row's fraction can be typed in; the others are greyed out, as balancing sets
    // them.
    fraction->setFlags(fixed[row] ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable : Qt::NoItemFlags);
  }
  m_filling = false;
}

void CDlgSolidToHUF::BalanceFractions(int row) {
  std::vector<double> fractions = Fractions();
  goBalanceHufFractions(fractions, FixedRows(), row);
  ShowFractions(fractions);
}

void CDlgSolidToHUF::OnCellChanged(int row, int column) {
  if (m_filling || !m_initialised) return;
  if (column == kEditColumn) {
    // At least one row keeps a free fraction.
    const std::vector<bool> fixed = FixedRows();
    // With three rows of which two are checked, checking the third leaves no free row, so that
    // check is taken back at once. The flag keeps this from entering the handler a second time.
    if (std::find(fixed.begin(), fixed.end(), false) == fixed.end()) {
      m_filling = true;
      m_table->item(row, kEditColumn)->setCheckState(Qt::Unchecked);
      m_filling = false;
    }
  }
  UpdateControls();
  // The edited row is passed on so that the balancing knows which one the change came from.
  BalanceFractions(row);
}

void CDlgSolidToHUF::OnOK() {
  m_settings.fractions = Fractions();
  // Refusing the deformation returns before the base class closes the dialog, so it stays open for
  // another choice. Without grid adjustment the question isn't asked.
  if (m_adjust->isChecked() && !goConfirmGridDeformation()) return;
  if (m_solids->Folder() && m_root) {
    std::vector<std::string> names;
    // The path is replaced only when the folder can be named relative to the root; otherwise the
    // earlier one is kept.
    if (ptGetRelativeItemPath(m_root, m_solids->Folder(), names)) m_settings.folderPath = ptJoinItemPath(names);
  }
  CDialogZELT::OnOK();
}

void goInstallSolidToHufDialog() {
  goSetSolidToHufDialog([](gohufsettingsrec& settings, ETreeItem*& folder) {
    CDlgSolidToHUF dialog(settings, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    settings = dialog.m_settings;
    // The folder is handed over even with "Use all solids"; folderChoice in the settings tells
    // which of the two applies.
    folder = dialog.m_solids->Folder();
    return true;
  });
}
