#pragma once
// The xy interface: every routine works on the program-wide curve store (TimeSeriesDatabase.h) by
// curve id. Owners keep only ids; an id that names no curve is never an error: every routine
// answers with its neutral value (-1, 0, false, empty) and changes nothing. Card files refer to
// curves by the number a series file listed them under (the file number) and write only the
// curves with the save mark; the lookups walk the store in the order the curves were made.
#include <string>
#include <vector>

#include "plots/series/TimeSeriesCurve.h"

// Adds a curve with copies of the points (x and y of equal length) and returns its id.
int xyNewSeries(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                const std::string& name);
// count 0 with no arrays makes an empty curve.
int xyNewSeries(const std::string& listName, const double* x, const double* y, int count, const std::string& name);
// A new curve of the list; with unique a curve of the list with the same name and points is taken
// instead.
int xyNewSeriesInList(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                      const std::string& name, bool unique);
// A new curve with the source's list, name, points, date flag and flags; -1 when the id is not a curve.
int xyCopySeries(int id);
// A new curve of the list with the source's points and name; with unique an equal curve of the
// list is taken instead (xyAddUniqueSeries with option bits 3).
int xyCopySeriesToList(const std::string& listName, int id, bool unique);
bool xySeriesExists(int id);
// Empty for an id that names no curve.
std::string xyGetSeriesName(int id);
std::string xySeriesName(int id);
void xySetSeriesName(int id, const std::string& name);
void xySetSeriesList(int id, const std::string& listName);
inline void xySetSeriesListName(int id, const std::string& listName) { xySetSeriesList(id, listName); }
// Deletes the curve and sets the id to -1.
void xyDeleteSeries(int& id);
void xyDeleteSeriesInList(const std::string& listName);
// Deletes every curve whose save mark equals the mark bit of the argument (8: the marked, 0: the others).
void xyDeleteMarkedSeries(int bits);
// Empties the store and starts the ids at 1 again; a new project calls it.
void xyDeleteAllSeries();
// Deletes every curve whose file id differs from the argument (the curves nobody claimed).
void xyPurgeSeries(int fileId);
bool xyGetSeriesInList(const std::string& listName, std::vector<int>& ids);
int xyGetNumPoints(int id);
// The vector is emptied, then receives the values.
void xyGetXValues(int id, std::vector<double>& x);
void xyGetYValues(int id, std::vector<double>& y);
// The curve's own arrays, valid until it changes; null for no curve or no points.
const double* xyGetXArray(int id);
const double* xyGetYArray(int id);
// Replaces the points (x and y of equal length).
void xySetSeriesValues(int id, const std::vector<double>& x, const std::vector<double>& y);
void xySetSeriesValues(int id, int count, const double* x, const double* y);
void xyInsertPoint(int id, double x, double y);
// False when the index is outside the points.
bool xySetYValue(int id, int index, const double* value);
void xyScaleYValues(int id, double factor);
// x (y) of point i; 0 for an index outside the points.
double xyGetXValue(int id, int i);
double xyGetYValue(int id, int i);
// False (outputs 0) for no curve or i past the points; a negative i gives true with outputs 0.
bool xyGetPoint(int id, int i, double* x, double* y);
// y at x, for x values that increase: linear between the two points around x, the first y at or
// before the first x, the last y at or beyond the last x; outside is set when x lies before the
// first or beyond the last x, and for a curve without points (which gives 0).
double xyGetYAtX(int id, double x, bool& outside);
// The same for a time series read at one time, where lying outside it needs no telling.
double xyGetValueAtTime(int id, double time);
// Every y of the points at x (both of a vertical jump), else the one y at x.
std::vector<double>& xyGetYValuesAtX(std::vector<double>& values, int id, double x, bool& outside);
// The mean of the curve over t1..t2 (its end values held beyond its ends); -1 for no curve.
double xyGetAverage(int id, double t1, double t2, bool& outside);

// Whether the x values are dates (days since 30 December 1899, the fraction the time of day).
void xySetDateTimeFlag(int id, bool isDateTime);
bool xyGetDateTimeFlag(int id);

// The file number the curve was last read under; 0 for a curve never read from a file.
void xySetFileId(int id, int fileId);
// The id of the oldest curve with the file number, or -1 when none has it.
int xyGetSeriesIdByFileId(int fileId);
void xySetAllSeriesFileIds(int fileId);
// The id of the newest curve with the file number, or -1 when none has it: a reader that reads a file's
// curves one at a time finds each by its number.
int xyFindNewestSeriesByFileId(int fileId);
// The names the map-file reader uses: every file id set to the value, and the curves of a file
// (those whose file id is not the key) deleted.
inline void xyClearFileIds(int fileId) { xySetAllSeriesFileIds(fileId); }
inline void xyDeleteFileSeries(int key) { xyPurgeSeries(key); }

// The flag bits of a curve (0 for no curve). A set flag of which only the low byte counts:
// non-zero sets the mask's bits, zero clears them; other bits are never touched.
int xyGetSeriesFlags(int id);
void xySetSeriesFlags(int id, int mask, int set);
void xySetAllSeriesFlags(int mask, int set);
// Clears the mask's bits of every curve.
inline void xyClearSeriesFlags(int mask) { xySetAllSeriesFlags(mask, 0); }

// The last id handed out (0 while the store has been empty since its start).
int xyGetLastSeriesId();
// Index on: lookups by id no longer walk the store.
void xySetIndexed(bool indexed);
// The index on while it lives; then as it was.
class XYIndexedScope {
 public:
  XYIndexedScope();
  ~XYIndexedScope();
  XYIndexedScope(const XYIndexedScope&) = delete;
  XYIndexedScope& operator=(const XYIndexedScope&) = delete;

 private:
  bool m_was;
};

// A curve between A and B at the fraction (0: A, 1: B) on the merged x of both, added to the list;
// A itself when A is B, -1 when either is no curve.
int xyInterpolateSeries(int idA, int idB, const std::string& listName, double fraction);
// A curve between the curve and the constant at the fraction, added to the list; -1 for no curve.
int xyInterpolateToConstant(int id, double constant, const std::string& listName, double fraction);
// The weighted sum of the curves on the union of their x, "Interp.", added to the list; the id
// itself when all ids are one, -1 for no ids, unequal counts or an id that is no curve.
int xyCombineSeries(std::vector<int> ids, std::vector<double> weights, const std::string& listName);
// From a series of magnitudes and one of directions (degrees, counter-clockwise from +x) at the same
// points, the curves "Vx" and "Vy" of the vector components at the magnitudes' times, added to the
// list; idX and idY receive their ids. A component below 1e-6 in size is 0; a direction the direction
// series lacks reads as 0.
void gmPolarSeriesToComponents(int& idX, int& idY, int magnitudes, int directions, const std::string& listName);
// Option bits of xyAddUniqueSeries: a candidate must have the same name, the same point count.
enum XYUniqueOptions { XY_UNIQUE_SAME_NAME = 1, XY_UNIQUE_SAME_COUNT = 2 };
// The id of a curve of the list that equals the points within 1e-4 (relative), or of a new curve
// when none does; added tells which. -1 and nothing made for no points.
int xyAddUniqueSeries(const std::string& listName, const double* x, const double* y, int count,
                      const std::string& name, int options, bool* added = nullptr);
