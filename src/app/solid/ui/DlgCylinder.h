#pragma once
// "Create Cylinders": the name, the base and top centres, the radius and the number of divisions.
#include "app/solid/SolidPrimitives.h"
#include "app/solid/ui/DlgPrimitive.h"

class CDlgCylinder : public CDlgPrimitive {
 public:
  CDlgCylinder(const CylinderValues& values, QWidget* parent);
  CylinderValues m_values;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

bool spRunCylinderDialog(CylinderValues& values);
