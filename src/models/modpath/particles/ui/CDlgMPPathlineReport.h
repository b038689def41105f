#pragma once
// The read-only table of every pathline point of the chosen sets, closed with "Done".
#include "data/tools/ui/DlgTableDS.h"

class CDlgMPPathlineReport : public CDlgTableDS {
 public:
  CDlgMPPathlineReport(const EAttTable* table, int numRows, QWidget* parent = nullptr);
  ~CDlgMPPathlineReport() override = default;

  int NumRows() const { return m_numRows; }

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnResize(int dx, int dy) override;

 private:
  int m_numRows;
};
