/*
 * Writes a zone budget report into a two-column sheet as a stack of blocks, one for each pair of
 * zone and time step. SetFlowFunction stores the function, the zones and the step labels;
 * OnInitDialog then fills the zone list and builds the first report. Changing the zone or clicking
 * the check box rebuilds the whole report through BuildReport, which calls AddZoneBudget block by
 * block, with m_nextRow carrying the position from one block to the next.
 */
#include "models/modflow/solution/ui/CDlgFlowBudgetZone.h"

#include <QGridLayout>
#include <QLabel>

#include "base/progress/Progress.h"
#include "base/units/Units.h"
#include "data/tools/items/CcfTimeSteps.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/FlowBudgetReports.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr const char* kAllZones = "All zones";
constexpr int kFlowUnits = 20200;

}  // namespace

CDlgFlowBudgetZone::CDlgFlowBudgetZone(QWidget* parent)
    : CPropertyPageZELT(IDD_FLOW_BUDGET_ZONES, parent),
      m_zone(new CComboBoxZELT(IDC_BUDGET_ZONE, this)),
      m_allSteps(new CToggleBoxZELT("Use all timesteps", IDC_BUDGET_ALL_STEPS, this)),
      m_grid(new CSpreadSheetZELT(this)) {
  SetPageTitle("Zones");
  setKitControlId(m_grid, IDC_BUDGET_ZONE_GRID);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Zone", this), 0, 0);
  layout->addWidget(m_zone, 0, 1);
  layout->addWidget(m_allSteps, 0, 2);
  layout->addWidget(m_grid, 1, 0, 1, 4);
  layout->setColumnStretch(3, 1);
  // Qt emits activated and clicked on user action, not when code sets the value, so filling the
  // list doesn't start a report.
  QObject::connect(m_zone, &QComboBox::activated, this, [this] { OnZoneChanged(); });
  QObject::connect(m_allSteps, &QCheckBox::clicked, this, [this] { BuildReport(); });
}

void CDlgFlowBudgetZone::SetFlowFunction(const ECcfFunction* function, const std::vector<int>& zones) {
  m_zones = zones;
  m_function = function;
  m_timeLabels.clear();
  if (function && tsHasTimeSteps(*function)) tsGetTimeStepTexts(*function, m_timeLabels, ptTimeStepShowsDates());
}

int CDlgFlowBudgetZone::NumSteps() const { return m_function ? m_function->GetNumTimesteps() : 0; }

int CDlgFlowBudgetZone::ZoneOfText(const std::string& text) const {
  // The number conversion relies on the list holding nothing but zone numbers and the kAllZones
  // text.
  return text == kAllZones ? CCF_ALL_ZONES : std::stoi(text);
}

bool CDlgFlowBudgetZone::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  FillZoneList();
  BuildReport();
  // With one step or none there is nothing more to list, so the box is disabled.
  m_allSteps->setEnabled(NumSteps() > 1);
  return true;
}

void CDlgFlowBudgetZone::FillZoneList() {
  m_zone->clear();
  for (int zone : m_zones) m_zone->AddString(QString::number(zone));
  m_zone->AddString(kAllZones);
  // As kAllZones is added even when there are no zones, index 0 exists; with an empty m_zones it
  // is that entry.
  m_zone->setCurrentIndex(0);
  m_selectedZone = ZoneOfText(m_zone->currentText().toStdString());
}

void CDlgFlowBudgetZone::OnZoneChanged() {
  const int zone = ZoneOfText(m_zone->currentText().toStdString());
  // activated also fires when the user picks the current entry again, and the sums needn't be
  // redone then.
  if (zone == m_selectedZone) return;
  m_selectedZone = zone;
  BuildReport();
}

void CDlgFlowBudgetZone::BuildReport() {
  EWaitCursor busy;
  busy.Begin();
  // Shrinking to the heading row drops the blocks of the previous report.
  m_grid->SetRowCount(1);
  m_grid->SetColumnCount(2);
  m_grid->SetFixedRowCount(1);
  std::string units;
  gnGetUnitsLabel(kFlowUnits, units);
  m_grid->SetItemText(0, 0, "Budget Term");
  m_grid->SetItemText(0, 1, "Flow " + units);
  // Row 0 is the heading, so the first block starts at row 1.
  m_nextRow = 0;
  const bool everyStep = m_allSteps->isChecked();
  const auto allSteps = [&](int zone) {
    for (int t = 0; t < NumSteps(); ++t) AddZoneBudget(zone, t);
  };
  if (m_selectedZone == CCF_ALL_ZONES) {
    if (everyStep) {
      allSteps(CCF_ALL_ZONES);
      for (int zone : m_zones) allSteps(zone);
    } else {
      // With zones 1 and 2 and the box unchecked, the blocks are all zones, zone 1, zone 2, each
      // at the current step.
      AddZoneBudget(CCF_ALL_ZONES, -1);
    }
    for (int zone : m_zones) AddZoneBudget(zone, -1);
  } else if (everyStep) {
    allSteps(m_selectedZone);
  } else {
    AddZoneBudget(m_selectedZone, -1);
  }
}

void CDlgFlowBudgetZone::AddZoneBudget(int zone, int step) {
  if (!m_function) return;
  ZoneBudgetBlock block;
  block.zone = zone;
  block.step = step;
  m_function->mfSumZoneBudget(block.in, block.out, block.inflowFrom, block.outflowTo, block.mask, zone, step);
  // The block for all zones passes on no flows between single zones.
  if (zone == CCF_ALL_ZONES) block.inflowFrom.clear(), block.outflowTo.clear();
  // Step -1, or a step without a label, leaves the block's time label unset.
  if (step >= 0 && step < static_cast<int>(m_timeLabels.size())) block.timeLabel = m_timeLabels[static_cast<std::size_t>(step)];
  const std::vector<ZoneReportRow> rows = mfZoneBudgetRows(block);
  // m_nextRow is the last row in use, not the next free one. A first block of 5 rows fills rows 1
  // to 5 and a following one of 3 rows fills 6 to 8, giving a row count of 9.
  const int first = m_nextRow + 1;
  m_nextRow += static_cast<int>(rows.size());
  m_grid->SetRowCount(m_nextRow + 1);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const int r = first + i;
    m_grid->SetItemText(r, 0, rows[static_cast<std::size_t>(i)].label);
    m_grid->SetItemText(r, 1, rows[static_cast<std::size_t>(i)].value);
    for (int c = 0; c < 2; ++c) m_grid->SetItemState(r, c, m_grid->GetItemState(r, c) | CELL_READONLY | CELL_DISABLED);
    if (rows[static_cast<std::size_t>(i)].heading) m_grid->GetCell(r, 0)->SetFontWeight(kBudgetHeadingWeight);
  }
  for (int c = 0; c < 2; ++c) m_grid->resizeColumnToContents(c);
  m_grid->Refresh();
}
