#pragma once
// The dataset tools that commands and explorer menus reach: creating a vector dataset from three
// selected scalar datasets and three scalar datasets from a selected vector dataset, the datasets of
// the selected cell-by-cell flow records, the velocity and mass-flux calculator and the risk-analysis
// wizard; and the histogram settings that travel with the program's settings.

void registerDataSetCommands();
void removeDataSetCommands();
