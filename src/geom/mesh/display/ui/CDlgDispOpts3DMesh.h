#pragma once
// The "3D Mesh" page of the display options: what of the 3D mesh is drawn and in which colours, all
// element edges or the exterior ones, and the feature angle of the mesh shell.

#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/ui/MeshDispOptsPage.h"

class CDlgDispOpts3DMesh : public CDlgDispOptsMeshPage {
 public:
  explicit CDlgDispOpts3DMesh(QWidget* parent = nullptr);

  // load: the page's copy takes the record; else the record takes the copy, keeping its changed flag.
  void ExchangeOptions(bool load, EMesh3DDispOpts* record);
  void OnOK() override;

  EMesh3DDispOpts m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void UpdateEnabled() override;
};
