#pragma once
// Scatter files in the open dispatcher's table of readers: SCAT2D and SCAT3D card files (kinds 13
// and 14), tabular 2D and 3D scatter point files (kinds 73 and 74), and the "scat2d" and "scat3d"
// cards of text projects.
void daInstallScatterFileReaders();
