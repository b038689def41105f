/*
 * Registers the three flow plot classes with the plot factory, each under the name its GetTypeName
 * returns. A class entry holds two creators: one returns a raw pointer from a kind and title, the
 * other a unique_ptr to a plot bound to a control in a host window.
 */
#include "plots/flow/FlowPlotClasses.h"

#include "plots/factory/PlotFactory.h"
#include "plots/flow/EPlotFlowBudget.h"
#include "plots/flow/EPlotFlowTimeseries.h"
#include "plots/flow/EPlotSensitivity.h"

namespace {
template <typename Plot>
plPlotClass xyClass() {
  return {[](int kind, const std::string&, const std::string& title) -> EPlot* { return new Plot(kind, title); },
          [](int kind, const std::string&, const std::string& title, int controlId,
             void* host) -> std::unique_ptr<EPlot> {
            // The control id serves as the plot id as well.
            return std::make_unique<Plot>(kind, title, controlId, host, controlId);
          }};
}
}  // namespace

void plRegisterFlowPlots() {
  plRegisterPlotClass("Flow Budget", xyClass<EPlotFlowBudget>());
  plRegisterPlotClass("Flow Timeseries", xyClass<EPlotFlowTimeseries>());
  // Written out because the sensitivity plot's constructors take no kind, which xyClass would
  // pass.
  plRegisterPlotClass("Plot Sensitivity",
                      {[](int, const std::string&, const std::string& title) -> EPlot* {
                         return new EPlotSensitivity(title);
                       },
                       [](int, const std::string&, const std::string& title, int controlId,
                          void* host) -> std::unique_ptr<EPlot> {
                         return std::make_unique<EPlotSensitivity>(title, controlId, host, controlId);
                       }});
}
