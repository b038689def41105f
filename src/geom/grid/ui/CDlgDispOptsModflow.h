#pragma once
// The "MODFLOW" page of the display options: the symbols of the MODFLOW boundary conditions on the
// 3D grid, the water table, the legend, and final array values or key values.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/ui/ModelSymbolsPage.h"

class CDlgDispOptsModflow : public CDlgModelSymbolsPage {
 public:
  explicit CDlgDispOptsModflow(QWidget* parent = nullptr);
  void ExchangeRecord(DisplayOptionsDirection direction, mfgriddisprec& record);

  mfgriddisprec m_options;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};
