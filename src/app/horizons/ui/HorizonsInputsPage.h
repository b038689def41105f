#pragma once
// "Horizon Elevations": which boreholes and TINs carry the horizons (all, or those of one folder) and
// whether the horizons conceptual model limits them.
#include "app/horizons/ui/HorizonsPage.h"

class CETreeItemCtrl;
class CRadioButtonZELT;
class CToggleBoxZELT;

class CDlgHorizonsInputs : public CDlgHorizonsPage {
 public:
  explicit CDlgHorizonsInputs(CDlgHorizonsWiz* sheet);
  // Some borehole or TIN carries a horizon.
  bool HasHorizons() const { return m_hasBoreholes || m_hasTins; }
  void UpdateControls() override;
  void Save() override;
  bool OnSetActive() override;
  int OnWizardNext() override;

  CToggleBoxZELT *m_useBoreholes, *m_useCrossSections, *m_implicit, *m_useTins, *m_useModel;
  CRadioButtonZELT *m_allBoreholes, *m_boreholeFolder, *m_allTins, *m_tinFolder;
  CETreeItemCtrl *m_boreholeTree, *m_tinTree, *m_modelTree;

 protected:
  bool OnInitDialog() override;

 private:
  bool m_hasBoreholes = true, m_hasTins = true;
};
