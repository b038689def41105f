#pragma once
// The wizard that maps features of the GIS map's layers to feature objects.
#include "map/gismapping/ui/CDlgGISMappingWizard.h"

class coveragerec;

class CDialogArcGISMapping : public CDlgGISMappingWizard {
 public:
  explicit CDialogArcGISMapping(coveragerec* coverage, QWidget* parent = nullptr);
};
