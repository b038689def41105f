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
// The cards after a BEGCOV up to its ENDCOV into the coverage, counting the lines read. False when the
// file ends first or the block holds another BEGCOV; what was read stays.
class coveragerec;
bool feReadCoverageBlock(std::FILE* file, coveragerec* coverage, int& lines);
