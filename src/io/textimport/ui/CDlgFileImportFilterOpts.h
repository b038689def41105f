#pragma once
// "File Import Filter Options": every n-th point and an area rectangle for a 2D scatter import.
#include "io/textimport/FilterOptions.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CStaticZELT;
class CToggleBoxZELT;

class CDlgFileImportFilterOpts : public CDialogZELT {
 public:
  CDlgFileImportFilterOpts(const EFilterOptions& options, QWidget* parent = nullptr);

  // The edited options, valid after OK.
  const EFilterOptions& Options() const { return m_options; }

  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateStates();
  void UpdateSuffix();
  // Swaps the pair when its minimum exceeds its maximum (limit-to-data only).
  void OrderPair(CEditZELTFloat* minimum, CEditZELTFloat* maximum);

  EFilterOptions m_options;
  CToggleBoxZELT* m_nth;
  CToggleBoxZELT* m_area;
  CEditZELTInt* m_n;
  CStaticZELT* m_suffix;
  CEditZELTFloat* m_xMin;
  CEditZELTFloat* m_xMax;
  CEditZELTFloat* m_yMin;
  CEditZELTFloat* m_yMax;
};
