#pragma once
// The flow plots' "Data Options": the plot wizard sheet with the plot's own page alone.
void plInstallFlowDataOptions();
