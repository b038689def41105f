#pragma once
// The scatter sets' place in the program: their deletion with the project's data, their share of
// the data extents, and the dataset owners of the active sets.
void scInstallScatterModule();
