#pragma once
// The dataset cards of a text project: "data" (a dataset file of the object it names), "matset" and
// "hufset" (into the 3D grid's material-set and HUF folders) and "soldata" (a solution dataset, read
// with the module that the suffix of its file name names made current).

void daInstallDatasetProjectCards();
