#pragma once
// "Velocity / Mass Flux Calculator": a velocity page and a mass-flux page, each making its datasets
// with its own button; the sheet's only button closes it.
#include "uikit/ui/PropertySheetZELT.h"

class CDlgContamFluxDataSetTab;
class CDlgVelocityDataSetTab;

class CDlgVelAndContamFluxCalc : public CPropertySheetZELT {
 public:
  explicit CDlgVelAndContamFluxCalc(QWidget* parent = nullptr);

  CDlgVelocityDataSetTab* VelocityPage() const { return m_velocity; }
  CDlgContamFluxDataSetTab* FluxPage() const { return m_flux; }

 private:
  CDlgVelocityDataSetTab* m_velocity;
  CDlgContamFluxDataSetTab* m_flux;
};

// The "Velocity / Mass Flux Calculator..." command.
void fnVelocityMassFluxCalculator();
