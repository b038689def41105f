#pragma once
// The "2D Grid " page of the display options: what of the 2D grid is drawn and in which colours,
// with the contour and vector options.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/ui/GridDispOptsPage.h"

class CDlgDispOpts2DGrid : public CDlgGridDispOptsPage {
 public:
  explicit CDlgDispOpts2DGrid(QWidget* parent = nullptr);

  void ExchangeRecord(DisplayOptionsDirection direction, grid2ddisprec& record);
  void OnOK() override;

  grid2ddisprec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void UpdateEnabled() override;
};
