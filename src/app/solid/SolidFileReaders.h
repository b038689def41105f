#pragma once
// The ways solids come in from files: SOLID card files opened by kind, "solid" cards of text
// projects, and the "SolidModule" group of HDF5 projects. XSECT files are refused with a message
// until cross sections exist.
void daInstallSolidFileReaders();
