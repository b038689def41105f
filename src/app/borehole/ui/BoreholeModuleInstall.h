#pragma once
// Start-up of the borehole module: explorer nodes, file and project reading, the Boreholes menu's
// commands, the nodes' Duplicate and Export, and the Boreholes Data menu's calculator.
void bhInstallBoreholeModule();
