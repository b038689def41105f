#pragma once
// "Map Properties": the GIS map's layers, its spatial reference and the extent its view shows.
#include "uikit/ui/DialogZELT.h"

class aoMap;

class CDlgArcGISMapProperties : public CDialogZELT {
 public:
  explicit CDlgArcGISMapProperties(aoMap& map, QWidget* parent = nullptr);
};

bool giRunMapProperties(aoMap& map);
