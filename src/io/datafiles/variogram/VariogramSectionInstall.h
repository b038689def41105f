#pragma once
// Puts the kriging options of scalar dataset steps into the dataset files: the ASCII dataset writer writes
// a step's search values ("SEARCH") and its variogram section, which the ASCII dataset reader reads back;
// the binary dataset reader reads a section at its code 300; the step of the dataset built keeps them.
void daInstallVariogramSections();
