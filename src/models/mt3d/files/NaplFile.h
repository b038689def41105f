#pragma once
// The SEAM3D NAPL dissolution (NPL) package file: the NAPL's composition (mass fraction, solubility
// and molecular weight of each dissolving compound, hydrocarbons first, and the inert part's
// molecular weight) and the grid cells that hold NAPL, each with its two parameters.
#include <string>

// 1 when written; 0 without the NPL record (no file) or after "Error opening file: " and the path.
int mtExportSeam3dNapl(const std::string& path);
// 1 when the whole file was read. version is the super file's VERS number (0 without one): below 3
// the file holds no chlorinated and recalcitrant entries. The chlorinated and recalcitrant counts
// come from the last RDP and CMT imports. 0 after the report, the record back to its defaults
// (a missing title leaves it as read so far); cells given NAPL before a failure keep it.
int mtImportSeam3dNapl(const std::string& path, int version);
