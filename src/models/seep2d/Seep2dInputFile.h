#pragma once
// The SEEP2D input file (".s2d"): title, header, material lines, node lines with their conditions,
// element lines and flux lines, in fixed columns. The reader takes both the wide layout the writer
// writes (reals of 15 columns) and the older narrow one (reals of 10 columns in the material and
// node lines), told apart by the length of the line after the header.
#include <cstdio>
#include <string>

// Ids and counts take 5 columns.
inline constexpr int SEEP_MAX_ID = 99999;

enum { SEEP_READ_MESH = 1, SEEP_READ_CONDITIONS = 2 };

// 1 when written, 0 when nothing was (no mesh, an id or count beyond 99999, the bandwidth question
// cancelled, the file not opened).
int spWriteSeep2DFile(const std::string& path);
// The largest difference of node ids within an element, plus one; 0 without elements.
int spiComputeBandwidth();

// Whether the line after the header is of the narrow layout, by the header's unconfined-model field.
bool spiIsNarrowLayout(const std::string& header, const std::string& nextLine);

// Reads the open file from its start and closes it; 0 on success, 1 on failure (reported).
// SEEP_READ_MESH builds the 2D mesh (the project's mesh is replaced only once the whole file was
// read); SEEP_READ_CONDITIONS puts the conditions on the mesh the project holds.
int spiReadSeep(std::FILE* file, int mode);
