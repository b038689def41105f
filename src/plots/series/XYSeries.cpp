#include "plots/series/XYSeries.h"

#include <map>

namespace {

struct CTimeSeriesCurve {
  std::string listName;
  std::string name;
  std::vector<double> x;
  std::vector<double> y;
  int fileId = 0;
  int flags = 0;
};

// Ids grow with every addition, so the map keeps the series in the order they were made.
struct Store {
  std::map<int, CTimeSeriesCurve> series;
  int lastId = 0;
};

Store& store() {
  static Store s;
  return s;
}

CTimeSeriesCurve* findSeries(int id) {
  auto found = store().series.find(id);
  return found == store().series.end() ? nullptr : &found->second;
}

int withFlags(int flags, int mask, int set) { return (set & 0xFF) ? flags | mask : flags & ~mask; }

int addSeries(CTimeSeriesCurve series) {
  Store& s = store();
  s.series.emplace(++s.lastId, std::move(series));
  return s.lastId;
}

}  // namespace

int xyNewSeries(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                const std::string& name) {
  return addSeries({listName, name, x, y, 0, 0});
}

int xyCopySeries(int id) {
  const CTimeSeriesCurve* source = findSeries(id);
  return source ? addSeries({source->listName, source->name, source->x, source->y, 0, 0}) : -1;
}

bool xySeriesExists(int id) { return findSeries(id) != nullptr; }

std::string xyGetSeriesName(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s ? s->name : std::string();
}

void xySetSeriesName(int id, const std::string& name) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->name = name;
}

void xyDeleteSeries(int& id) {
  store().series.erase(id);
  id = -1;
}

void xyDeleteAllSeries() { store() = Store{}; }

int xyGetNumPoints(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s ? static_cast<int>(s->x.size()) : 0;
}

void xyGetXValues(int id, std::vector<double>& x) {
  const CTimeSeriesCurve* s = findSeries(id);
  x = s ? s->x : std::vector<double>();
}

void xyGetYValues(int id, std::vector<double>& y) {
  const CTimeSeriesCurve* s = findSeries(id);
  y = s ? s->y : std::vector<double>();
}

void xySetSeriesValues(int id, const std::vector<double>& x, const std::vector<double>& y) {
  if (CTimeSeriesCurve* s = findSeries(id)) {
    s->x = x;
    s->y = y;
  }
}

void xySetSeriesFileId(int id, int fileId) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->fileId = fileId;
}

int xyGetSeriesIdByFileId(int fileId) {
  for (const auto& [id, series] : store().series)
    if (series.fileId == fileId) return id;
  return -1;
}

void xySetAllSeriesFileIds(int fileId) {
  for (auto& entry : store().series) entry.second.fileId = fileId;
}

int xyGetSeriesFlags(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s ? s->flags : 0;
}

void xySetSeriesFlags(int id, int mask, int set) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->flags = withFlags(s->flags, mask, set);
}

void xySetAllSeriesFlags(int mask, int set) {
  for (auto& entry : store().series) entry.second.flags = withFlags(entry.second.flags, mask, set);
}

int xyGetLastSeriesId() { return store().lastId; }
