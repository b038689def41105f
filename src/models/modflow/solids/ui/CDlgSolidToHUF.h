#pragma once
// "Solids -> HUF": the minimum cell thickness, whether the grid's cell elevations follow the units,
// each layer's share of a column ("Elevation bias", rows fixed by the user or sharing the rest), and
// which solids are converted, on a copy of the HUF settings.
#include <vector>

#include "models/modflow/solids/HufSettings.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CSolidsFolderChoice;
class CToggleBoxZELT;
class QTableWidget;

class CDlgSolidToHUF : public CDialogZELT {
 public:
  explicit CDlgSolidToHUF(const gohufsettingsrec& settings, QWidget* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange& dx) override;

  void UpdateControls();
  void BalanceFractions(int row);

  gohufsettingsrec m_settings;
  ETreeItem* m_root = nullptr;
  CSolidsFolderChoice* m_solids;

  // The table's columns.
  enum { kLayerColumn = 0, kEditColumn = 1, kFractionColumn = 2 };
  QTableWidget* m_table;

 private:
  void OnCellChanged(int row, int column);
  std::vector<double> Fractions() const;
  std::vector<bool> FixedRows() const;
  void ShowFractions(const std::vector<double>& fractions);

  CEditZELTFloat* m_minThickness;
  CToggleBoxZELT* m_adjust;
  int m_layers = 0;
  bool m_initialised = false;
  bool m_filling = false;
};

void goInstallSolidToHufDialog();
