#pragma once
// Curves in text files: XYS blocks (".xys" files and the series sections of card files), the XY1,
// XY2 and XY3 forms of simulator files, and the groups of the project file. Readers add to the
// program-wide store; writers take from it (modes of XYWriteMode).
#include <hdf5.h>

#include <cstdio>
#include <string>

struct reftimerec;

// Reads series blocks until LEND, another card, the end of the file or, with stopAfterFirst, the
// first curve; continuePastOthers skips other cards instead. True when it ended at the end of the
// file or after the first curve, right after a block with points; a bad block adds nothing.
bool xyReadSeries(std::FILE* file, const std::string& listName, bool continuePastOthers, bool stopAfterFirst);
void xyWriteSeries(std::FILE* file, int mode, int id);
// x relative to the reference time for calendar curves, in the current time units.
void xyWriteSeriesXY1(std::FILE* file, reftimerec refTime, int mode, int id);
// False for a bad group, an empty store or, in mode 1, no curve with the id. Data-format errors
// pass through as ZQexception.
bool xyWriteSeriesH5(hid_t group, int compression, int mode, int id);
bool xyReadSeriesH5(hid_t group, const std::string& listName, bool stopAfterFirst);
