#pragma once
// The wizard that maps shapes of the program's own shapefile layers to feature objects.
#include "map/gismapping/ui/CDlgGISMappingWizard.h"

class coveragerec;

class CDlgGenericGISMapping : public CDlgGISMappingWizard {
 public:
  explicit CDlgGenericGISMapping(coveragerec* coverage, QWidget* parent = nullptr);
};
