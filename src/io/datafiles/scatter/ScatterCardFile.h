#pragma once
// SCAT2D and SCAT3D card files: one card or point a line. The writers put one "BEGSET" .. "ENDSET"
// block with an "IXY" ("IXYZ") card of labelled points per set; the readers also take the older
// "XY"/"XYD" ("XYZ"/"XYZD") cards. Data values are never written here: a set's datasets live in
// dataset files that name it by the number of its "ID" card.
#include <cstdio>
#include <string>
#include <vector>

struct scatterrec;

// Reads the file from its current position to its end into new sets of the 2D (3D) list. Each
// error is reported at once and stops the read; the sets completed before it stay, the set being
// built is deleted. The sets read follow the sets that were there, in file order. The file stays
// open.
void scRead2DScatterPointFile(std::FILE* file, const std::string& fileName);
void scRead3DScatterPointFile(std::FILE* file, const std::string& fileName);

// Writes the given 2D sets in order ("ID" 1, 2, ...), or every 3D set of the project. A file that
// cannot be opened is reported and nothing is written; one that cannot be written to the end is
// reported too.
void daWrite2DScatterPointFile(const std::string& path, const std::vector<scatterrec*>& sets);
void daWrite3DScatterPointFile(const std::string& path);
