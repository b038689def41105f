#pragma once
// "Create Sphere": the name, the centre, the radius and the number of divisions (1 to 25).
#include "app/solid/SolidPrimitives.h"
#include "app/solid/ui/DlgPrimitive.h"

class CDlgSphere : public CDlgPrimitive {
 public:
  CDlgSphere(const SphereValues& values, QWidget* parent);
  SphereValues m_values;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

bool spRunSphereDialog(SphereValues& values);
