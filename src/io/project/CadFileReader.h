#pragma once
// Opening DXF drawings by their file type (File > Open, and the drawing a project names). DWG
// drawings are refused with their message.
#include <string>

// Reads the drawing at path into the program's CAD data, rebuilds the explorer's CAD layer nodes and
// requests a redraw; false after its message when it was not read (the CAD data is then unchanged).
bool daiReadCADFile(const std::string& path);
// Makes the reader of kinds 53 (DWG) and 54 (DXF): with CAD data loaded it first asks whether that
// may be replaced, and frames the data after the read.
void daInstallCADFileReader();
