#pragma once
// "Create Cube": the name, the corner or centre point and the three edge lengths.
#include "app/solid/SolidPrimitives.h"
#include "app/solid/ui/DlgPrimitive.h"

class QLabel;

class CDlgCube : public CDlgPrimitive {
 public:
  CDlgCube(const CubeValues& values, QWidget* parent);
  CubeValues m_values;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void showCoordinateLabel();
  QLabel* m_coordinateLabel;
};

bool spRunCubeDialog(CubeValues& values);
