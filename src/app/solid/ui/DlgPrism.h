#pragma once
// "Create Prism": the name and the top and bottom elevations, proposed from the solids' range, which
// the dialog shows read-only.
#include "app/solid/SolidPrimitives.h"
#include "app/solid/ui/DlgPrimitive.h"

class CDlgPrism : public CDlgPrimitive {
 public:
  CDlgPrism(const PrismValues& values, QWidget* parent);
  PrismValues m_values;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

bool spRunPrismDialog(PrismValues& values);
