#pragma once
// The "2D Mesh" page of the display options: what of the 2D mesh is drawn and in which colours.
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/ui/MeshDispOptsPage.h"

class CDlgDispOpts2DMesh : public CDlgDispOptsMeshPage {
 public:
  explicit CDlgDispOpts2DMesh(QWidget* parent = nullptr);

  // load: the page's copy takes the record; else the record takes the copy, keeping its changed flag.
  void ExchangeOptions(bool load, EMesh2DDispOpts* record);
  void OnOK() override;

  EMesh2DDispOpts m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void UpdateEnabled() override;
};
