/*
 * Shows a finished pathline table in the shared table dialog, locked against edits and left with a
 * single closing button.
 */
#include "models/modpath/particles/ui/CDlgMPPathlineReport.h"

#include "data/attributes/ui/AttSheet.h"
#include "uikit/ui/ButtonZELT.h"

namespace {
constexpr int kReportColumns = 5;
}

CDlgMPPathlineReport::CDlgMPPathlineReport(const EAttTable* table, int numRows, QWidget* parent)
    : CDlgTableDS(table, -1, parent), m_numRows(numRows) {
  // This count has to match the columns mpBuildPathlineReportTable makes; a sixth column there
  // would not be covered by it.
  m_numReadOnlyColumns = kReportColumns;
  SetAllRow(false);
  SetTitle("View Pathline Report");
}

void CDlgMPPathlineReport::DoDataExchange(CDataExchange& dx) {
  CDlgTableDS::DoDataExchange(dx);
  m_ok->hide();
  m_cancel->setText("Done");
  setWindowTitle("View Pathline Report");
}

// The grid takes the change, Done follows the corner and Help the bottom edge.
void CDlgMPPathlineReport::OnResize(int dx, int dy) {
  MoveControl(m_grid, 0, 0, dx, dy);
  MoveControl(m_cancel, dx, dy, 0, 0);
  MoveControl(m_help, 0, dy, 0, 0);
  update();
}
