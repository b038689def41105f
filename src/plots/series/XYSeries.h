#pragma once
// The program-wide store of XY series (curves): each series has an id handed out from 1 upwards and
// never reused until the store is emptied, the name of the list it belongs to ("no list" for none),
// a name and its points in the order given. Owners keep only ids; an id that names no series is
// never an error: every routine answers with its neutral value (-1, 0, false, empty) instead.
#include <string>
#include <vector>

inline constexpr const char* XY_NO_LIST = "no list";

// Adds a series with copies of the points (x and y of equal length) and returns its id.
int xyNewSeries(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                const std::string& name);
// A new series with the source's list, name and points; -1 when the id is not a series.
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
