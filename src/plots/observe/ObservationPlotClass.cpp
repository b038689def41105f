/*
 * Registers one pair of creation functions under every observation type name, so the plot factory
 * can make an EPlotObserve either on its own or inside a host window.
 */
#include "plots/factory/PlotFactory.h"
#include "plots/observe/EPlotObserve.h"

void plRegisterObservationPlots() {
  const plPlotClass make{
      [](int kind, const std::string& typeName, const std::string& title) -> EPlot* {
        return new EPlotObserve(kind, title, typeName);
      },
      [](int kind, const std::string& typeName, const std::string& title, int controlId,
         void* host) -> std::unique_ptr<EPlot> {
        // The control id is passed twice, since it also serves as the plot id.
        return std::make_unique<EPlotObserve>(kind, title, controlId, host, controlId, typeName);
      }};
  for (const char* name : {"Plot Computed", "Plot Computed_WT", "Plot Residual", "Plot Residual_WT", "Plot Timestep",
                           "Plot Simulation", "Plot Summary", "Plot Timeseries"})
    plRegisterPlotClass(name, make);
}
