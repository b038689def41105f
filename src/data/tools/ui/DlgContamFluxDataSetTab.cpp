/*
 * Describes the two dataset rows of the flux tab to the shared flow tab, which hands the chosen
 * datasets to Compute for the mass flux calculation.
 */
#include "data/tools/ui/DlgContamFluxDataSetTab.h"

#include "data/tools/VelocityFlux.h"
#include "data/tree/TreeKinds.h"

namespace {
enum { IDD_FLUX_TAB = 4561 };
}

CDlgContamFluxDataSetTab::CDlgContamFluxDataSetTab(QWidget* parent)
    : CFlowDataSetTab(IDD_FLUX_TAB, "Create Contaminant Flux Data Set",
                      {{3139, 3140, "Seepage velocity data set (vector):", TI_VFUNC,
                        "Invalid path to the seepage velocity data set.", FLUX_VELOCITY_SELECTION_TEXT},
                       {3141, 3142, "Contaminant concentration data set (scalar):", TI_FUNC,
                        "Invalid path to the contaminant concentration data set.", nullptr}},
                      "flux", {TI_FUNC, TI_VFUNC}, parent) {}

functionrec* CDlgContamFluxDataSetTab::Compute(const std::vector<functionrec*>& datasets, const std::string& name) {
  // The indices follow the order of the rows in the constructor: 0 is the velocity, 1 the
  // concentration. Swapping the rows there means swapping them here.
  return fnComputeMassFluxDataSet(name, datasets[0], datasets[1]);
}
