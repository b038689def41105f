#pragma once
// The source/sink mixing (SSM) package file: the package flags and the maximum number of point
// sources, then per stress period the recharge and evapotranspiration concentration arrays (one per
// species, or a reuse code) and the list of point sources with their type code and one
// concentration per species. The importer also takes the files of older MT3D and RT3D versions.
#include <string>

// 1 when written: the record's flags and MXSS are brought up to date first and keep their new
// values. 0 without species (after a warning, no file made) or after "Error opening file: ".
int mtExportSourceSink(const std::string& path);
// 1 when the whole file was read into the SSM record, the stress periods' areal arrays and the
// point sources. 0 otherwise: after a read error or a grid mismatch every source/sink datum is
// gone; after a failed array or a declined old-version question what was read stays.
int mtImportSourceSink(const std::string& path);
