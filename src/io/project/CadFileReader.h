#pragma once
// Opening DWG and DXF drawings. The drawing readers come with the CAD import; until then File > Open
// of a drawing says so instead of calling the file unrecognisable.
#include <string>

// Reads the drawing at path into the program's CAD data; false after its message when it was not
// read (always, while the program has no drawing reader).
bool daiReadCADFile(const std::string& path);
// Makes daiReadCADFile the reader of kinds 53 (DWG) and 54 (DXF).
void daInstallCADFileReader();
