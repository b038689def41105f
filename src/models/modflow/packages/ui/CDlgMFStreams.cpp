/*
 * Adds to the source/sink list dialog a second sheet with one row per stream segment, and a box
 * that locks stages and segment flows. The overrides for the sheet, the period values, the
 * controls and deletion run the base version first and then do the stream part on top of its
 * result. Opening goes the other way round: the box is set before the base initialises. Flows are
 * read from and written to the EStreamEdit, and the sheet only shows them.
 */
#include "models/modflow/packages/ui/CDlgMFStreams.h"

#include <QGridLayout>

#include "base/text/FormatReal.h"
#include "models/modflow/packages/ui/SourceSinkDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {
constexpr int IDD_STREAMS = 4530;
constexpr int kLength = 20000, kLengthSquaredPerTime = 20150, kVolumePerTime = 20200;
}  // namespace

CDlgMFStreams::CDlgMFStreams(QWidget* parent)
    : CDlgMFSourceSink(4, IDD_STREAMS, std::make_unique<EStreamEdit>(), parent),
      m_segments(new CSpreadSheetZELT(this)),
      m_calculateBox(new CToggleBoxZELT("Calculate stage", IDC_CALCULATE_STAGE, this)) {
  setKitControlId(m_segments, IDC_SEGMENTS);
  TopRow()->addWidget(m_calculateBox, 3, 0, 1, 4);
  TopRow()->addWidget(m_segments, 0, 5, 4, 1);
  // The segment sheet, not the gap before it, takes the width the dialog gains.
  TopRow()->setColumnStretch(4, 0);
  TopRow()->setColumnStretch(5, 1);
  // In Qt, clicked comes from the user and not from setChecked, so restoring the box in
  // OnInitDialog does not run UpdateControls early.
  connect(m_calculateBox, &QCheckBox::clicked, this, [this] { UpdateControls(); });
  resize(860, 480);
}

bool CDlgMFStreams::OnInitDialog() {
  // Must come before the base call: UpdateControls copies the box back into m_calculateStage, so
  // an update with the box still unset would lose a value given through SetCalculateStage.
  m_calculateBox->setChecked(m_calculateStage);
  return CDlgMFSourceSink::OnInitDialog();
}

void CDlgMFStreams::GetValueNames(std::vector<std::string>& names) {
  setWindowTitle("MODFLOW Streams Package");
  names = {mfValueHeader("Stage %s", kLength),   mfValueHeader("Cond. %s", kLengthSquaredPerTime),
           mfValueHeader("BotElev %s", kLength), mfValueHeader("TopElev %s", kLength),
           mfValueHeader("Width %s", kLength),   "Slope",
           "Rough"};
}

void CDlgMFStreams::SetupSheet(int) {
  // The caller's first value column is ignored; starting at COLUMN_STAGE leaves columns 6 and 7
  // free for the segment and reach numbers.
  CDlgMFSourceSink::SetupSheet(COLUMN_STAGE);
  const EStreamEdit& s = Stream();
  m_sheet->SetItemText(0, COLUMN_SEGMENT, "Seg");
  m_sheet->SetItemText(0, COLUMN_REACH, "Reach");
  for (int r = 1; r <= s.NumCells(); ++r) {
    m_sheet->SetItemText(r, COLUMN_SEGMENT, std::to_string(s.reachSegments[r - 1]));
    m_sheet->SetItemText(r, COLUMN_REACH, std::to_string(s.reachNumbers[r - 1]));
  }
  const int n = s.MaxTributaries();
  const int segments = static_cast<int>(s.segmentIds.size());
  // Columns are the segment id, the flow, n tributaries and the upstream id. With n = 2 that makes
  // 5: tributaries in columns 2 and 3, Upseg in column 4.
  m_segments->SetColumnCount(n + 3);
  m_segments->SetRowCount(segments + 1);
  m_segments->SetFixedRowCount(1);
  m_segments->SetFixedColumnCount(1);
  auto flowKind = std::make_unique<SpreadSheetCellKind>();
  flowKind->column = 1;
  flowKind->kind = SHEET_REAL;
  m_segments->SetColumnKind(std::move(flowKind));
  m_segments->SetItemText(0, 0, "Seg");
  m_segments->SetItemText(0, 1, mfValueHeader("Flow %s", kVolumePerTime));
  for (int t = 1; t <= n; ++t) m_segments->SetItemText(0, t + 1, "Trib" + std::to_string(t));
  m_segments->SetItemText(0, n + 2, "Upseg");
  for (int k = 0; k < segments; ++k) {
    m_segments->SetItemText(k + 1, 0, std::to_string(s.segmentIds[k]));
    // A segment with fewer than n tributaries leaves its remaining tributary cells unwritten.
    for (size_t t = 0; t < s.tributaries[k].size(); ++t)
      m_segments->SetItemText(k + 1, static_cast<int>(t) + 2, std::to_string(s.tributaries[k][t]));
    m_segments->SetItemText(k + 1, n + 2, std::to_string(s.upstreamIds[k]));
    // Column 1 is left out because UpdateControls decides whether the flow can be edited.
    for (int c = 2; c <= n + 2; ++c) m_segments->SetItemState(k + 1, c, CELL_READONLY);
  }
  ShowPeriodValues();
  m_segments->resizeColumnsToContents();
}

void CDlgMFStreams::ShowSegmentFlow(int row) {
  m_segments->SetItemText(row, 1, ouFormatReal(Stream().ShownFlow(row - 1), -1, 15, 0));
}

void CDlgMFStreams::ShowPeriodValues() {
  CDlgMFSourceSink::ShowPeriodValues();
  // The row limit matters after DeleteAll, which leaves just the heading row while flows may still
  // be counted here.
  for (int k = 1; k <= static_cast<int>(Stream().segmentFlows.size()) && k < m_segments->GetRowCount(); ++k)
    ShowSegmentFlow(k);
  m_segments->Refresh();
}

void CDlgMFStreams::UpdateControls() {
  CDlgMFSourceSink::UpdateControls();
  m_calculateStage = m_calculateBox->isChecked();
  const bool locked = m_calculateStage || m_edit->UsePreviousInEffect();
  SetColumnsReadOnly(COLUMN_ID, COLUMN_REACH, true);
  SetColumnsReadOnly(COLUMN_STAGE, COLUMN_STAGE, locked);
  for (int k = 1; k < m_segments->GetRowCount(); ++k) {
    const unsigned state = m_segments->GetItemState(k, 1);
    // Only the read-only bit changes; the other state bits of the cell are kept.
    m_segments->SetItemState(k, 1, locked ? state | CELL_READONLY : state & ~unsigned(CELL_READONLY));
  }
  m_sheet->Refresh();
  m_segments->Refresh();
}

void CDlgMFStreams::OnSegmentEndEdit(int row, int column) {
  // Flow is the one column that can be stored; sheet row 1 is segment index 0.
  if (column != 1 || row >= m_segments->GetRowCount()) return;
  // A text that is no number goes back to the stored flow.
  if (!Stream().EditSegmentFlow(row - 1, m_segments->GetItemText(row, column))) ShowSegmentFlow(row);
  m_segments->Refresh();
}

void CDlgMFStreams::DeleteAll() {
  CDlgMFSourceSink::DeleteAll();
  m_segments->SetRowCount(1);
  m_segments->Refresh();
}
