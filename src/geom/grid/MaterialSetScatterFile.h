#pragma once
// The binary material set scatter point file: one or more complete material-id assignments of the
// 3D grid's cells, in 4-byte words of either byte order. Reading it assigns each set whose step is
// flagged (card 220, then card 160 with 0) to the cells in cell order, a set only once all of its
// ids were read. Every failure is reported and ends the reading; sets already assigned stay.
#include <string>

// True when the file was read to its end card.
bool mlReadMaterialSetScatterFile(const std::string& path);
