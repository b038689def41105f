#pragma once
// "Create Contaminant Flux Data Set": the mass flux from a seepage-velocity vector dataset and a
// concentration dataset of the 3D grid.
#include "data/tools/ui/FlowDataSetTab.h"

class CDlgContamFluxDataSetTab : public CFlowDataSetTab {
 public:
  explicit CDlgContamFluxDataSetTab(QWidget* parent = nullptr);

 protected:
  functionrec* Compute(const std::vector<functionrec*>& datasets, const std::string& name) override;
};

inline constexpr const char* FLUX_VELOCITY_SELECTION_TEXT =
    "You must select a vector data set to use as the seepage velocity.";
