#pragma once
// The "MT3D" page of the display options: the symbols of the transport sources and sinks on the 3D
// grid and their legend.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/ui/ModelSymbolsPage.h"

class CDlgDispOptsMt3d : public CDlgModelSymbolsPage {
 public:
  explicit CDlgDispOptsMt3d(QWidget* parent = nullptr);
  // The four attributes one by one.
  void ExchangeRecord(DisplayOptionsDirection direction, mtgriddisprec& record);

  mtgriddisprec m_options;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};
