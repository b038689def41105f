#pragma once
// The SEAM3D cometabolism (CMT) package file: the switches cometabolise TCE, DCE and VC, the counts
// of compounds, of recalcitrant compounds and of recalcitrant compounds dissolving from the NAPL,
// then per group of values a title line and one real a line. The record has three slots per group,
// so a definition or file with more than three compounds is refused.
#include <string>

// The dissolving recalcitrant count of the last CMT file imported, which the NAPL import takes;
// 0 before any import and again when a super-file import starts.
int& mtImportedNrdis();

// 1 when written; 0 without a SEAM3D species definition or a CMT record (no file), with more than
// three compounds (after its message, no file) or after "Error opening file: " and the path.
int mtExportSeam3dComet(const std::string& path);
// 1 when the whole file was read; version is the super file's VERS number (0 without one): above 2
// the counts stand on a line of their own. 0 after the report, the CMT record back to its defaults
// and the species definition with the switches and count read.
int mtImportSeam3dComet(const std::string& path, int version);
