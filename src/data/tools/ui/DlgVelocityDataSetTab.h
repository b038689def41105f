#pragma once
// "Create Velocity Data Set": the seepage velocity from a head, a horizontal conductivity and a
// porosity dataset of the 3D grid, with the vertical anisotropy Kz / Kh.
#include "data/tools/ui/FlowDataSetTab.h"

class CEditZELTFloat;

class CDlgVelocityDataSetTab : public CFlowDataSetTab {
 public:
  explicit CDlgVelocityDataSetTab(QWidget* parent = nullptr);

  CEditZELTFloat* Anisotropy() const { return m_anisotropyEdit; }

  double m_anisotropy = 1.0 / 3.0;

 protected:
  bool OnInitDialog() override;
  functionrec* Compute(const std::vector<functionrec*>& datasets, const std::string& name) override;

 private:
  CEditZELTFloat* m_anisotropyEdit;
};
