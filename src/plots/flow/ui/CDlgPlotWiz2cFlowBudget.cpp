/*
 * Edits a plFlowBudgetChoice through two check box tables, one for zones and one for the In and
 * Out flags of the categories. OnSetActive writes the choice into the tables and ReadBack collects
 * it again, for OnOK to keep or for OnWizardFinish to hand to a new plot. Row 0 of both tables is
 * an "All" row that is never stored, so entry i of the categories sits in row i + 1. Code that
 * fills or changes cells blocks the table's signals, because cellChanged drives the "All"
 * behaviour.
 */
#include "plots/flow/ui/CDlgPlotWiz2cFlowBudget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "plots/factory/PlotFactory.h"
#include "plots/flow/FlowPlotSources.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/PropertySheetZELT.h"

namespace {

enum { IDD_FLOW_BUDGET = 4492, IDC_USE_CELLS = 3110, IDC_USE_ZONES = 3111, IDC_ZONES = 3022, IDC_CATEGORIES = 3112 };

// Starts without rows; OnSetActive sets the row count, since it depends on the zones known by
// then.
QTableWidget* newSheet(int id, const QStringList& headers, QWidget* parent) {
  auto* sheet = new QTableWidget(0, headers.size(), parent);
  setKitControlId(sheet, id);
  sheet->setHorizontalHeaderLabels(headers);
  sheet->verticalHeader()->hide();
  sheet->setSelectionMode(QAbstractItemView::NoSelection);
  sheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return sheet;
}

void setText(QTableWidget* sheet, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Leaves out the checkable and editable flags, so a label cell can't be changed by the user.
  item->setFlags(Qt::ItemIsEnabled);
  sheet->setItem(row, column, item);
}

void setBox(QTableWidget* sheet, int row, int column, bool on) {
  // A new item replaces the one from an earlier activation, which the table owns and deletes.
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  sheet->setItem(row, column, item);
}

bool boxOf(const QTableWidget* sheet, int row, int column) {
  const QTableWidgetItem* item = sheet->item(row, column);
  // A cell without an item reads as off.
  return item && item->checkState() == Qt::Checked;
}

}  // namespace

CDlgPlotWiz2cFlowBudget::CDlgPlotWiz2cFlowBudget(QWidget* parent)
    : CDlgPlotWizSecondPage(IDD_FLOW_BUDGET, parent),
      m_useCells(new CRadioButtonZELT("Selected cells", IDC_USE_CELLS, this)),
      m_useZones(new CRadioButtonZELT("Zone budget IDs", IDC_USE_ZONES, this)),
      m_zones(newSheet(IDC_ZONES, {"Zone ID"}, this)),
      m_categories(newSheet(IDC_CATEGORIES, {"Source/Sinks", "Flow In", "Flow Out"}, this)) {
  auto* group = new QGroupBox("Grid cell flow budget", this);
  auto* display = new QVBoxLayout;
  display->addWidget(new QLabel("Display using:", group));
  display->addWidget(m_useCells);
  display->addWidget(m_useZones);
  display->addWidget(m_zones, 1);
  auto* inner = new QHBoxLayout(group);
  inner->addLayout(display);
  inner->addWidget(m_categories, 2);
  (new QVBoxLayout(this))->addWidget(group);
  for (CRadioButtonZELT* radio : {m_useCells, m_useZones})
    connect(radio, &QRadioButton::clicked, this, [this] { OnDisplayChanged(); });
  // The sheet is captured by value, so one handler serves both tables and knows which one changed.
  for (QTableWidget* sheet : {m_zones, m_categories})
    connect(sheet, &QTableWidget::cellChanged, this,
            [this, sheet](int row, int column) { OnCellChanged(sheet, row, column); });
}

bool CDlgPlotWiz2cFlowBudget::OnSetActive() {
  PostWizardButtons(WIZARD_BACK | WIZARD_NEXT | WIZARD_FINISH);
  // If the choice holds zone 3 switched on and the sources report 3 and 5, emplace leaves 3 on and
  // adds 5 switched off.
  for (int zone : plFlowSources().ZoneBudgetIds()) choice.zones.emplace(zone, false);  // known zones stay
  {
    // Writing cells can emit cellChanged, and a change in row 0 would make OnCellChanged overwrite
    // the rows below during the fill.
    const QSignalBlocker quiet(m_categories);
    m_categories->setRowCount(PL_BUDGET_CATEGORIES + 1);
    setText(m_categories, 0, 0, "All");
    setBox(m_categories, 0, 1, false);
    setBox(m_categories, 0, 2, false);
    for (int i = 0; i < PL_BUDGET_CATEGORIES; ++i) {
      setText(m_categories, i + 1, 0, plBudgetCategoryOf(i).pageText);
      setBox(m_categories, i + 1, 1, choice.flowIn[std::size_t(i)]);
      setBox(m_categories, i + 1, 2, choice.flowOut[std::size_t(i)]);
    }
  }
  {
    const QSignalBlocker quiet(m_zones);
    m_zones->setRowCount(int(choice.zones.size()) + 1);
    setBox(m_zones, 0, 0, false);
    // The zone table keeps box and number in one cell, so the text goes onto the item that setBox
    // has just created.
    m_zones->item(0, 0)->setText("All");
    int row = 1;
    for (const auto& [zone, on] : choice.zones) {
      setBox(m_zones, row, 0, on);
      m_zones->item(row++, 0)->setText(QString::number(zone));
    }
  }
  (choice.useZones ? m_useZones : m_useCells)->setChecked(true);
  // Read from the radio button, so it has to come after the button has been set from the choice.
  m_zones->setEnabled(m_useZones->isChecked());
  return CDlgPlotWizSecondPage::OnSetActive();
}

void CDlgPlotWiz2cFlowBudget::OnDisplayChanged() {
  m_zones->setEnabled(m_useZones->isChecked());
  m_zones->viewport()->update();
}

void CDlgPlotWiz2cFlowBudget::OnCellChanged(QTableWidget* sheet, int row, int column) {
  if (row != 0) return;
  // Keeps the changes made below from emitting cellChanged again for the rows they touch.
  const QSignalBlocker quiet(sheet);
  // The state spreads within its own column: ticking "All" under Flow In sets column 1 of the rows
  // below and leaves Flow Out as it is.
  const Qt::CheckState state = sheet->item(0, column)->checkState();
  for (int r = 1; r < sheet->rowCount(); ++r)
    if (QTableWidgetItem* item = sheet->item(r, column)) item->setCheckState(state);
}

// The zone boxes are read even while the table is disabled, so zone choices survive a switch to
// selected cells.
void CDlgPlotWiz2cFlowBudget::ReadBack() {
  for (int i = 0; i < PL_BUDGET_CATEGORIES; ++i) {
    choice.flowIn[std::size_t(i)] = boxOf(m_categories, i + 1, 1);
    choice.flowOut[std::size_t(i)] = boxOf(m_categories, i + 1, 2);
  }
  choice.useZones = m_useZones->isChecked() ? 1 : 0;
  for (int row = 1; row < m_zones->rowCount(); ++row) {
    bool ok = false;
    // The zone number is recovered from the cell text that OnSetActive wrote: a checked row
    // reading "5" sets zones[5] to true. Text that isn't a number is skipped.
    const int zone = m_zones->item(row, 0)->text().toInt(&ok);
    if (ok) choice.zones[zone] = boxOf(m_zones, row, 0);
  }
}

void CDlgPlotWiz2cFlowBudget::OnOK() {
  ReadBack();
  CDlgPlotWizSecondPage::OnOK();
}

bool CDlgPlotWiz2cFlowBudget::OnWizardFinish() {
  // Comes before the plot is made, so that the plot receives what the controls show now. If no
  // budget plot results, the page still finishes.
  ReadBack();
  if (auto* plot = dynamic_cast<EPlotFlowBudget*>(NewPlotWindowByType("Flow Budget", "Flow Budget vs. Time"))) {
    plot->choice = choice;
    plot->Update();
  }
  return CDlgPlotWizSecondPage::OnWizardFinish();
}
