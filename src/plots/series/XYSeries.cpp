/*
 * Gives callers access by id to the curves of the global store. A typical routine looks its id up
 * with findSeries, works on the curve it gets and falls back to a neutral result when there is
 * none. New curves get their points through the store's AddCurve, and the deletions by list, mark
 * or file id share deleteUnless. Each call looks the id up again, so XYIndexedScope pays off
 * around long runs of calls.
 */
#include "plots/series/XYSeries.h"

#include <algorithm>

#include "plots/series/TimeSeriesDatabase.h"

namespace {

CTimeSeriesCurve* findSeries(int id) { return xyGlobalDatabase().FindCurve(id); }

// With flags 0x05 and mask 0x08, set = 1 gives 0x0D, while set = 0x100 has a zero low byte and so
// clears the mask's bit, leaving 0x05.
int withFlags(int flags, int mask, int set) { return (set & 0xFF) ? flags | mask : flags & ~mask; }

template <typename Keep>
void deleteUnless(Keep keep) {
  CTimeSeriesDatabase& database = xyGlobalDatabase();
  // The curves are collected first because DeleteCurve erases from the very vector the loop walks,
  // which would invalidate its iterators. The collected pointers stay valid, as an erase moves
  // only the owning pointers of the other curves.
  std::vector<const CTimeSeriesCurve*> doomed;
  for (const auto& curve : database.Curves())
    if (!keep(*curve)) doomed.push_back(curve.get());
  for (const CTimeSeriesCurve* curve : doomed) database.DeleteCurve(curve);
}

}  // namespace

int xyNewSeries(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                const std::string& name) {
  // The shorter vector sets the count, so 5 x values with 3 y values make a curve of 3 points and
  // nothing is read past an end.
  return xyNewSeries(listName, x.data(), y.data(), static_cast<int>(std::min(x.size(), y.size())), name);
}

int xyNewSeries(const std::string& listName, const double* x, const double* y, int count, const std::string& name) {
  CTimeSeriesCurve* curve = xyGlobalDatabase().AddCurve(listName, count, x, y);
  // The store could not get the memory and has already reported it.
  if (!curve) return -1;
  curve->name = name;
  return curve->id;
}

int xyCopySeries(int id) {
  const CTimeSeriesCurve* source = findSeries(id);
  // The copy joins the same store with file id 0, so it is not found under the source's file
  // number.
  const CTimeSeriesCurve* copy = source ? source->Duplicate(xyGlobalDatabase()) : nullptr;
  return copy ? copy->id : -1;
}

int xyCopySeriesToList(const std::string& listName, int id, bool unique) {
  const CTimeSeriesCurve* source = findSeries(id);
  if (!source) return -1;
  if (unique)
    return xyAddUniqueSeries(listName, source->xValues.data(), source->yValues.data(), source->NumPoints(),
                             source->name, XY_UNIQUE_SAME_NAME | XY_UNIQUE_SAME_COUNT);
  // Only points and name are taken over: the date flag and the flags of the new curve have their
  // defaults, unlike in xyCopySeries.
  return xyNewSeries(listName, source->xValues.data(), source->yValues.data(), source->NumPoints(), source->name);
}

int xyNewSeriesInList(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                      const std::string& name, bool unique) {
  // An empty curve skips the search for an equal one, because xyAddUniqueSeries makes nothing for
  // no points and the caller would get -1.
  if (!unique || x.empty()) return xyNewSeries(listName, x, y, name);
  return xyAddUniqueSeries(listName, x.data(), y.data(), static_cast<int>(std::min(x.size(), y.size())), name,
                           XY_UNIQUE_SAME_NAME | XY_UNIQUE_SAME_COUNT);
}

bool xySeriesExists(int id) { return findSeries(id) != nullptr; }

std::string xyGetSeriesName(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s ? s->name : std::string();
}

std::string xySeriesName(int id) { return xyGetSeriesName(id); }

void xySetSeriesName(int id, const std::string& name) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->name = name;
}

void xySetSeriesList(int id, const std::string& listName) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->listName = listName;
}

void xyDeleteSeries(int& id) {
  if (const CTimeSeriesCurve* s = findSeries(id)) xyGlobalDatabase().DeleteCurve(s);
  // Done even when the id named no curve. Other copies of the id simply find nothing, as ids are
  // not reused before the store is cleared.
  id = -1;
}

void xyDeleteSeriesInList(const std::string& listName) {
  deleteUnless([&](const CTimeSeriesCurve& c) { return c.listName != listName; });
}

void xyDeleteMarkedSeries(int bits) {
  // Reduces the argument to the save mark: 0x0C counts as 8 and deletes the marked curves, but
  // 0x04 counts as 0 and deletes the unmarked ones.
  const int mark = bits & XY_WRITE_WITH_FILE;
  deleteUnless([mark](const CTimeSeriesCurve& c) { return (c.flags & XY_WRITE_WITH_FILE) != mark; });
}

void xyDeleteAllSeries() { xyGlobalDatabase().Clear(); }

void xyPurgeSeries(int fileId) {
  // Curves made or copied in the program have file id 0 until one is set, so a purge with any
  // other number deletes them as well.
  deleteUnless([fileId](const CTimeSeriesCurve& c) { return c.fileId == fileId; });
}

bool xyGetSeriesInList(const std::string& listName, std::vector<int>& ids) {
  return xyGlobalDatabase().GetCrvsInList(listName, ids);
}

int xyGetNumPoints(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s ? s->NumPoints() : 0;
}

void xyGetXValues(int id, std::vector<double>& x) {
  const CTimeSeriesCurve* s = findSeries(id);
  x = s ? s->xValues : std::vector<double>();
}

void xyGetYValues(int id, std::vector<double>& y) {
  const CTimeSeriesCurve* s = findSeries(id);
  y = s ? s->yValues : std::vector<double>();
}

const double* xyGetXArray(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  // The count is tested because data() of an empty vector need not be null.
  return s && s->NumPoints() > 0 ? s->xValues.data() : nullptr;
}

const double* xyGetYArray(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s && s->NumPoints() > 0 ? s->yValues.data() : nullptr;
}

void xySetSeriesValues(int id, const std::vector<double>& x, const std::vector<double>& y) {
  xySetSeriesValues(id, static_cast<int>(std::min(x.size(), y.size())), x.data(), y.data());
}

void xySetSeriesValues(int id, int count, const double* x, const double* y) {
  // When memory runs out the curve keeps its old points, and the caller is not told through a
  // result. A count of 0 empties the curve.
  if (CTimeSeriesCurve* s = findSeries(id)) s->ReplaceValues(count, x, y);
}

void xyInsertPoint(int id, double x, double y) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->InsertValues(x, y);
}

bool xySetYValue(int id, int index, const double* value) {
  CTimeSeriesCurve* s = findSeries(id);
  // A null value is refused like a bad index, and the curve stays unchanged.
  if (!s || !value || index < 0 || index >= s->NumPoints()) return false;
  s->yValues[static_cast<std::size_t>(index)] = *value;
  return true;
}

void xyScaleYValues(int id, double factor) {
  if (CTimeSeriesCurve* s = findSeries(id))
    for (double& y : s->yValues) y *= factor;
}

double xyGetXValue(int id, int i) {
  double x = 0.0;
  // Null tells xyGetPoint that the other coordinate is not wanted.
  return xyGetPoint(id, i, &x, nullptr) ? x : 0.0;
}

double xyGetYValue(int id, int i) {
  double y = 0.0;
  return xyGetPoint(id, i, nullptr, &y) ? y : 0.0;
}

bool xyGetPoint(int id, int i, double* x, double* y) {
  // Cleared before any check, so each return below leaves defined outputs.
  if (x) *x = 0.0;
  if (y) *y = 0.0;
  const CTimeSeriesCurve* s = findSeries(id);
  if (!s || i >= s->NumPoints()) return false;
  // Must come before the casts below, which would turn a negative index into a huge one.
  if (i < 0) return true;
  if (x) *x = s->xValues[static_cast<std::size_t>(i)];
  if (y) *y = s->yValues[static_cast<std::size_t>(i)];
  return true;
}

double xyGetYAtX(int id, double x, bool& outside) {
  const CTimeSeriesCurve* s = findSeries(id);
  if (!s) {
    outside = true;
    return 0.0;
  }
  return s->GetYAtX(x, &outside);
}

double xyGetValueAtTime(int id, double time) {
  bool outside = false;
  // The flag is dropped, so a time beyond the ends quietly gives the end value, and a result of 0
  // can also mean that there is no curve.
  return xyGetYAtX(id, time, outside);
}

std::vector<double>& xyGetYValuesAtX(std::vector<double>& values, int id, double x, bool& outside) {
  const CTimeSeriesCurve* s = findSeries(id);
  if (!s) {
    outside = true;
    // No curve gives an empty vector, whereas a curve without points gives a single 0; both set
    // outside.
    values.clear();
  } else {
    values = s->GetYValuesAtX(x, &outside);
  }
  return values;
}

void xySetDateTimeFlag(int id, bool isDateTime) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->isDateTime = isDateTime;
}

bool xyGetDateTimeFlag(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s && s->isDateTime;
}

void xySetFileId(int id, int fileId) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->fileId = fileId;
}

// The first match in store order wins. File id 0 matches curves that were never given a number.
int xyGetSeriesIdByFileId(int fileId) {
  for (const auto& curve : xyGlobalDatabase().Curves())
    if (curve->fileId == fileId) return curve->id;
  return -1;
}

int xyFindNewestSeriesByFileId(int fileId) {
  int id = -1;
  // The walk goes on to the end so that the last match wins: with file id 5 on curves 2 and 9, in
  // that order, this gives 9 and xyGetSeriesIdByFileId gives 2. Sorting the store by name changes
  // which one comes last.
  for (const auto& curve : xyGlobalDatabase().Curves())
    if (curve->fileId == fileId) id = curve->id;
  return id;
}

void xySetAllSeriesFileIds(int fileId) {
  for (const auto& curve : xyGlobalDatabase().Curves()) curve->fileId = fileId;
}

int xyGetSeriesFlags(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s ? s->flags : 0;
}

void xySetSeriesFlags(int id, int mask, int set) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->flags = withFlags(s->flags, mask, set);
}

void xySetAllSeriesFlags(int mask, int set) {
  for (const auto& curve : xyGlobalDatabase().Curves()) curve->flags = withFlags(curve->flags, mask, set);
}

int xyGetLastSeriesId() { return xyGlobalDatabase().LastId(); }

void xySetIndexed(bool indexed) { xyGlobalDatabase().SetIndexed(indexed); }

// The old state is read in the initializer, before the body switches the index on.
XYIndexedScope::XYIndexedScope() : m_was(xyGlobalDatabase().Indexed()) { xySetIndexed(true); }
// Restoring the old state lets scopes nest: an inner scope leaves the index on for the outer one,
// though switching on again rebuilds the whole map.
XYIndexedScope::~XYIndexedScope() { xySetIndexed(m_was); }
