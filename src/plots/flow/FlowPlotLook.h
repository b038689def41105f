#pragma once
// What the flow plots share: a standard colour as the plots' RGB, and the data-options sheet each
// plot opens, which the window layer installs (tests install stand-ins; without one nothing opens).
#include <cstdint>
#include <functional>

class EPlot;

// Standard colour 0..19 as the chart's 0x00BBGGRR.
uint32_t plStandardColour(int number);

// Opens the plot's page alone under "Data Options"; true when it ended with OK and the page's
// choices were copied into the plot.
using plFlowDataOptions = std::function<bool(EPlot& plot)>;
void plSetFlowDataOptions(plFlowDataOptions editor);
bool plRunFlowDataOptions(EPlot& plot);
