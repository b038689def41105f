#pragma once
// The "1D Mesh" page of the display options: what of the 1D mesh is drawn and in which colours.
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/ui/MeshDispOptsPage.h"

class CDlgDispOpts1DMesh : public CDlgDispOptsMeshPage {
 public:
  explicit CDlgDispOpts1DMesh(QWidget* parent = nullptr);

  // load: the page's copy takes the record; else the record takes the copy.
  void ExchangeOptions(bool load, EMesh1DDispOpts* record);
  void OnOK() override;

  EMesh1DDispOpts m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void UpdateEnabled() override;
};
