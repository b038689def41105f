#pragma once
// The "UTCHEM" page of the display options: the UTCHEM wells, their names, the specified boundaries
// and the legend.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/ui/ModelSymbolsPage.h"

class CDlgDispOptsUtchem : public CDlgModelSymbolsPage {
 public:
  explicit CDlgDispOptsUtchem(QWidget* parent = nullptr);
  // The four attributes one by one.
  void ExchangeRecord(DisplayOptionsDirection direction, utgriddisprec& record);

  utgriddisprec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};
