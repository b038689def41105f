#pragma once
// The flow budget, flow time-series and sensitivity classes in the plot factory.
void plRegisterFlowPlots();
