#pragma once
// The program-wide store of XY series (curves): each series has an id handed out from 1 upwards and
// never reused until the store is emptied, the name of the list it belongs to ("no list" for none),
// a name and its points in the order given. Owners keep only ids; an id that names no series is
// never an error: every routine answers with its neutral value (-1, 0, false, empty) instead.
// Card files refer to series by the number a series file listed them under (the file number) and
// write only the series marked with an option bit; the lookups below walk the store in the order
// the series were made, oldest first.
#include <string>
#include <vector>

inline constexpr const char* XY_NO_LIST = "no list";

// Adds a series with copies of the points (x and y of equal length) and returns its id.
int xyNewSeries(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                const std::string& name);
// A new series with the source's list, name, points and date flag; -1 when the id is not a series.
int xyCopySeries(int id);
bool xySeriesExists(int id);
// Empty for an id that names no series.
std::string xyGetSeriesName(int id);
void xySetSeriesName(int id, const std::string& name);
// Deletes the series and sets the id to -1.
void xyDeleteSeries(int& id);
// Empties the store and starts the ids at 1 again; a new project calls it.
void xyDeleteAllSeries();
int xyGetNumPoints(int id);
// The vector is emptied, then receives the values.
void xyGetXValues(int id, std::vector<double>& x);
void xyGetYValues(int id, std::vector<double>& y);
// Replaces the points (x and y of equal length).
void xySetSeriesValues(int id, const std::vector<double>& x, const std::vector<double>& y);
// x of point i; 0 for an index outside the points.
double xyGetXValue(int id, int i);
// y at x, for x values that increase: linear between the two points around x, the first y at or
// before the first x, the last y at or beyond the last x; outside is set when x lies before the
// first or beyond the last x, and for a series without points (which gives 0).
double xyGetValueAtX(int id, double x, bool& outside);

// A new series in the list lying between A and B at the fraction (clamped to 0..1): its x values
// are those of both, its y (1 - f) yA + f yB, each series giving its end value beyond its own
// range; it is named after both with their shares. A itself when A equals B, -1 when either is not
// a series.
int xyInterpolateSeries(int idA, int idB, const std::string& listName, double fraction);

// Whether the x values are dates (days since 30 December 1899, the fraction the time of day).
void xySetDateTimeFlag(int id, bool isDateTime);
bool xyGetDateTimeFlag(int id);

// Option bit marking a series to be written with the file being written.
inline constexpr int XY_WRITE_WITH_FILE = 8;

// The file number the series was last read under; 0 for a series never read from a file.
void xySetSeriesFileId(int id, int fileId);
// The id of the oldest series with the file number, or -1 when none has it.
int xyGetSeriesIdByFileId(int fileId);
void xySetAllSeriesFileIds(int fileId);

// The option bits of a series (0 for no series). A set flag of which only the low byte counts:
// non-zero sets the mask's bits, zero clears them; other bits are never touched.
int xyGetSeriesFlags(int id);
void xySetSeriesFlags(int id, int mask, int set);
void xySetAllSeriesFlags(int mask, int set);

// The last id handed out (0 while the store has been empty since its start).
int xyGetLastSeriesId();
