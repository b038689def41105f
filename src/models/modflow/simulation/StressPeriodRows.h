#pragma once
// The list of period rows that the stress periods dialog edits, and what happens to it when the
// user edits the table, types a new count or re-initialises every period. The rows stand apart
// from the model data until the dialog's OK. The window behind them supplies the table and the
// initialise dialog through the virtual hooks; the rows are 0-based, table rows 1-based (row 0
// holds the titles, row n + 1 the empty row that adds a period).
#include <string>
#include <vector>

#include "data/RefTime.h"
#include "models/modflow/griddata/ModelData.h"

class StressPeriodRows {
 public:
  virtual ~StressPeriodRows() = default;

  // Table columns.
  enum Column {
    kStartDate = 1, kStartTime, kLength, kTimeSteps, kMultiplier, kSteadyState, kTransportStepSize,
    kMaxTransportSteps, kTransportMultiplier, kMaxTransportStepSize
  };

  // One row per period of the model data, the time unit, the simulation start date and whether
  // dates are shown.
  void LoadPeriods();
  // The edit of table cell (row >= 1, column) ended with the text; a text that does not read as the
  // column's kind changes nothing (the refresh shows the stored value again). A start date that does
  // not read is refused with a message, so no length follows from an invalid date.
  void OnEndEdit(int row, int column, const std::string& text);
  // "Initialize...": asks before overwriting boundary-condition data, then replaces every row.
  void OnInitialize();
  // The count edit's value n: rows cut to n, or default rows added up to n.
  void ApplyPeriodCount(int n);
  // A default row before the current period, which becomes the current period.
  void InsertPeriod();
  // Removes the current period when there are two or more; none when no period is current (the
  // "End" row is). Period 1 becomes current.
  void DeletePeriod();
  // OK: new model data with the rows, each kept period's boundary-condition data carried over from
  // its old position (an added period takes those of the kept period before it), then the start
  // date (-1 fields when invalid) and the use-dates flag.
  void StorePeriods() const;

  // Start of period i (0-based, i may be the row count) as time since the simulation start.
  double StartTime(int i) const;
  // The same as a date from the start date, in the time unit.
  EDate StartDate(int i) const;
  // The time line takes a length of 0 or less as 0: its total, the start of period i (0-based, up
  // to the row count), the ends of every time step of period i but the last (steps grow by the
  // multiplier), and the period (1-based) whose interval holds t strictly inside (0 when none).
  double TimeLineTotal() const;
  double TimeLineStart(int i) const;
  std::vector<double> TimeStepEnds(int i) const;
  int PeriodAtTime(double t) const;

  std::vector<mfstressperiodrec> rows;
  int currentRow = 1;
  EDate startDate;
  bool startDateFailed = false;
  int timeUnit = TIME_DAYS;
  bool useDates = false;
  bool countTyped = false;
  unsigned optionBits = 0;
  // The stored defaults (those "Initialize..." set last); new rows of the empty last row take them.
  mfstressperiodrec initDefaults;

 protected:
  // The window's table: n + 2 rows for n periods; the start columns and totals brought up to date;
  // the period plot repainted.
  virtual void SetTableRowCount(int count) {}
  virtual void RefreshTable() {}
  virtual void RepaintPlot() {}
  // The initialise-stress-periods dialog; true on OK with the record and count it chose.
  virtual bool RunInitializeDialog(unsigned optionBit, mfstressperiodrec* record, int* count) { return false; }

 private:
  // Moves the boundary between period a - 1 and period a (rows from 0) to the start time t; a = the
  // row count moves the end of the last period.
  void MoveBoundary(int a, double t);
};
