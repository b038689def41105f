#pragma once
// "Properties" over the recharge and evapotranspiration concentrations of the selected grid cells:
// a value per species and kind, constant or by stress period, with a filter for the kinds shown.
#include <vector>

#include "data/attributes/ui/DlgTable.h"

class CComboBoxZELT;

class CDlgArealSourceSink : public CDlgTable {
 public:
  explicit CDlgArealSourceSink(const EAttTable* table, QWidget* parent = nullptr);

  std::vector<double> times;  // the start, then the end of every stress period
  bool datedTimes = false;    // times are dates: the periods use dates
  int hasRecharge = 0;
  int hasEvapotranspiration = 0;
  int hasTimeSeries = 0;

  // Shows the value columns of the filter's choice (both kinds only).
  void ApplyColumnFilter();
  void HideTimeSeriesColumns();
  void OnColumnsBuilt() override;
  bool EditXYSeries(int& id, int column, int tableRow) override;
  void OnOK() override;
  CComboBoxZELT* Filter() const { return m_filter; }

 protected:
  bool OnInitDialog() override;

 private:
  CComboBoxZELT* m_filter;
};

// The Areal Sources/Sinks command on the selected grid cells.
void mtCellArealSourceSinkDialog();
