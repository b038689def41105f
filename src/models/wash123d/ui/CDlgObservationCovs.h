#pragma once
// "Observations": the coverages of the WASH123D conceptual models that carry observations, with
// whether each is used. A changed "Use" is stored into the coverage's attributes on OK.
#include <vector>

#include "models/wash123d/observations/WashObservationCoverages.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgObservationCovs : public CDialogZELT {
 public:
  enum { IDD = 3735, IDC_GRID = 1001, IDC_NONE_TEXT = 1002 };
  enum { COL_USE = 0, COL_COVERAGE = 1, COL_DIMENSION = 2 };
  explicit CDlgObservationCovs(QWidget* parent = nullptr);

  void OnOK() override;
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<EWsObservationCoverage> m_rows;
  CSpreadSheetZELT* m_grid;
};

// WASH123D > Observations...
bool wsDoObservations();
