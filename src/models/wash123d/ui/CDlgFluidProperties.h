#pragma once
// "WASH123 Fluid Properties": reference density and viscosity of fresh water and the coefficients of
// their relations to concentration, on a copy of the simulation's record.
#include "models/wash123d/WashOptions.h"
#include "uikit/ui/DialogZELT.h"

class CDlgFluidProperties : public CDialogZELT {
 public:
  enum { IDD = 3714, IDC_DENSITY = 1001, IDC_A2, IDC_A3, IDC_A4, IDC_VISCOSITY, IDC_A6, IDC_A7, IDC_A8 };
  explicit CDlgFluidProperties(const EWsFluidProps& props, QWidget* parent = nullptr);

  EWsFluidProps fluid;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// WASH123D > Fluid Properties...
bool wsDoFluidProperties();
