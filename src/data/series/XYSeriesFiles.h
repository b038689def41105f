#pragma once
// Curves in text files: XYS blocks (".xys" files and the series sections of card files) and the
// XY1, XY2 and XY3 forms of simulator files. Readers add to the program-wide store; writers take
// from it (modes of XYWriteMode). The members CTimeSeriesDatabase::ReadXys, WriteXys and WriteXY1
// are defined here too: they need the calendar of reference times, which sits above the store.
#include <cstdio>
#include <string>

struct reftimerec;

// Reads series blocks until LEND, another card, the end of the file or, with stopAfterFirst, the
// first curve; continuePastOthers skips other cards instead. True when it ended at the end of the
// file or after the first curve, right after a block with points; a bad block adds nothing.
bool xyReadSeries(std::FILE* file, const std::string& listName, bool continuePastOthers, bool stopAfterFirst);
// Drops each curve the last xyReadSeries added that the store already held, under the same file id and
// with the same points (a project's curves and a model file written with them), for the one held,
// which the file id then names.
void xyReuseStoredSeriesOfLastRead();
// The id that the last xyReadSeries gave the curve read under the file's id; -1 when it read none so.
int xyGetSeriesIdForFileId(int fileId);
void xyWriteSeries(std::FILE* file, int mode, int id);
// x relative to the reference time for calendar curves, in the current time units.
void xyWriteSeriesXY1(std::FILE* file, reftimerec refTime, int mode, int id);
// One curve as an XYS block: id, point count and quoted name, then one line per point; nothing for
// an id that names no curve.
inline void xyWriteSeriesById(std::FILE* file, int id) { xyWriteSeries(file, 1, id); }
// The name the card-file writers of the map attributes use.
inline void xyWriteSeriesCards(std::FILE* file, int mode, int id) { xyWriteSeries(file, mode, id); }
