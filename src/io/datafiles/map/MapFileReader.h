#pragma once
// Reading a map file into the project: its coverages, drawing objects, grid frame and, from
// version 5 on, the coverage attribute file it names.
#include <cstdio>
#include <string>

// The file is open for reading as text; the caller closes it. The path names the file (its folder
// locates the attribute file). False when a card ended the read.
bool feReadMapFile(std::FILE* file, const std::string& path);
// The rest of a file from version 5 on, after its VERSION line.
bool feiReadMapFileGeom(std::FILE* file, const std::string& path);
class coveragerec;
// One coverage block of another card file (a borehole cross section's), the file positioned after
// its BEGCOV line. The new coverage belongs to no list and no tree item; the slot holds it as soon as
// it is made, also when the read stops. The line after ENDCOV (the cross section's ENDX) is taken with
// the block. The coverage active before is active again on every exit. True when ENDCOV ended the
// block, false when the file ended first or the coverage could not be made.
bool feReadMapFileCoverage(std::FILE* file, coveragerec** slot);
