#pragma once
// The "3D Grid" page of the display options: what of the 3D grid is drawn and in which colours, the
// layer or grid contours, the vectors and the iso-surfaces, each with its own options dialog.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/ui/GridDispOptsPage.h"

class CDlgDispOpts3DGrid : public CDlgGridDispOptsPage {
 public:
  explicit CDlgDispOpts3DGrid(QWidget* parent = nullptr);

  // load: the page's copy takes the record (a mesh-centred grid's faces show materials); else the
  // record takes the copy.
  void ExchangeRecord(DisplayOptionsDirection direction, grid3ddisprec& record);
  void OnOK() override;

  grid3ddisprec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void UpdateEnabled() override;
};
