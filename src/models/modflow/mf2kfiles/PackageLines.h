#pragma once
// What the list-package readers and writers share: grid cells by layer, row and column (1-based),
// counts checked against what a file can still hold, package files opened and closed, and the
// cell-by-cell unit written for a package record's output option.
#include <cstdio>
#include <memory>
#include <string>

struct gridcellrec;
struct mflistpackagerec;

using mfFilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
// Opens for writing; a null pointer when the file cannot be made.
mfFilePtr mfOpenPackageFile(const std::string& path);

// Copies the whole scratch file to the end of the file. Writers whose first line carries counts
// known only at the end write what follows it to a scratch file first.
void mfAppendScratchFile(std::FILE* file, std::FILE* scratch);

// The 3D grid's cell, null when an index lies outside the grid's rows, columns or layers.
gridcellrec* mfCellAt(int layer, int row, int column);
// Layer, row and column of a cell id; false for an id outside the grid.
bool mfCellPosition(int cellId, int& layer, int& row, int& column);
// The grid's cell count (0 without a grid).
int mfGridCellCount();

// Whether a file can hold count more lines from its position (each needs at least two bytes); a
// count below 0 never fits. Readers check counts with it before they allocate or loop.
bool mfCountFits(long long count, std::FILE* file);

// The words compare equal without regard to case.
bool mfSameWord(const std::string& a, const char* b);

// 40 for output option 0 (save), -40 for 1 (print), 0 for 2 (none).
int mfCellByCellUnit(int option);
// A file's IxxxCB into the record: the value as read, and the output option its sign gives, so that
// the file is written back with the same unit sign.
void mfTakeCellByCellUnit(mflistpackagerec& record, int unit);
