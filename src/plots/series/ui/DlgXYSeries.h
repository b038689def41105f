#pragma once
// The XY-series editor: the points of one series as rows of two numbers under the given column
// titles, with an empty row at the bottom for the next point. The series changes only on OK.
#include <string>
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgXYSeries : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgXYSeries(int id, const std::string& xTitle, const std::string& yTitle, QWidget* parent = nullptr);

  CSpreadSheetZELT* Grid() const { return m_grid; }
  // The points after OK: the rows that hold two numbers, in row order.
  const std::vector<double>& X() const { return m_x; }
  const std::vector<double>& Y() const { return m_y; }
  // "Delete": removes the point of the focus row.
  void DeleteFocusRow();

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The points of the rows that hold two numbers, except the skipped row.
  void ReadPoints(int skippedRow);
  void FillPoints();

  int m_id;
  std::string m_xTitle;
  std::string m_yTitle;
  CSpreadSheetZELT* m_grid;
  std::vector<double> m_x;
  std::vector<double> m_y;
};

// Edits the series of the id; with id -1 a new series of the list is made first. OK: true, and the
// id becomes the series' id, or -1 when the series was left without points (it is deleted then).
// Cancel: false, the id stays and a series made for the call is deleted.
bool xyEditSeries(const std::string& listName, int& id, const std::string& xTitle, const std::string& yTitle);
