#pragma once
// Puts the kriging options of scalar dataset steps into the dataset files: the ASCII dataset writer writes
// a step's search values ("SEARCH") and its variogram section, the binary dataset reader reads a section
// at its code 300 and the step of the dataset built keeps it.
void daInstallVariogramSections();
