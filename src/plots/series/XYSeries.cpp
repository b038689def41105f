#include "plots/series/XYSeries.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

struct CTimeSeriesCurve {
  std::string listName;
  std::string name;
  std::vector<double> x;
  std::vector<double> y;
  int fileId = 0;
  int flags = 0;
  bool isDateTime = false;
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

// Both x sequences merged in ascending order (on equal values B's first), repeats taken out.
std::vector<double> mergedX(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> x;
  x.reserve(a.size() + b.size());
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) x.push_back(j == b.size() || (i < a.size() && a[i] < b[j]) ? a[i++] : b[j++]);
  x.erase(std::unique(x.begin(), x.end()), x.end());
  return x;
}

// A long name enters a derived name shortened, so that the derived name stays readable.
std::string shortName(const std::string& name) { return name.size() > 20 ? name.substr(0, 17) + "..." : name; }

std::string percent(double share) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, share * 100.0, std::chars_format::fixed, 2).ptr;
  return std::string(text, end) + "%";
}

}  // namespace

int xyNewSeries(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                const std::string& name) {
  return addSeries({listName, name, x, y, 0, 0});
}

int xyCopySeries(int id) {
  const CTimeSeriesCurve* source = findSeries(id);
  return source ? addSeries({source->listName, source->name, source->x, source->y, 0, 0, source->isDateTime}) : -1;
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

double xyGetXValue(int id, int i) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s && i >= 0 && i < static_cast<int>(s->x.size()) ? s->x[static_cast<std::size_t>(i)] : 0.0;
}

double xyGetValueAtX(int id, double x, bool& outside) {
  outside = false;
  const CTimeSeriesCurve* s = findSeries(id);
  if (!s || s->x.empty()) {
    outside = true;
    return 0.0;
  }
  const std::vector<double>& xs = s->x;
  const std::vector<double>& ys = s->y;
  if (x >= xs.back()) {
    outside = x > xs.back();
    return ys.back();
  }
  if (x <= xs.front()) {
    outside = x < xs.front();
    return ys.front();
  }
  std::size_t i = 1;
  while (x > xs[i]) ++i;
  const double u = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  return u * ys[i] + (1.0 - u) * ys[i - 1];
}

int xyInterpolateSeries(int idA, int idB, const std::string& listName, double fraction) {
  if (idA == idB) return idA;
  const CTimeSeriesCurve* a = findSeries(idA);
  const CTimeSeriesCurve* b = findSeries(idB);
  if (!a || !b) return -1;
  const double f = !(fraction >= 0.0) ? 0.0 : std::min(fraction, 1.0);
  CTimeSeriesCurve between;
  between.listName = listName;
  between.x = mergedX(a->x, b->x);
  for (double x : between.x) {
    bool outside = false;
    const double ya = xyGetValueAtX(idA, x, outside);
    const double yb = xyGetValueAtX(idB, x, outside);
    between.y.push_back((1.0 - f) * ya + f * yb);
  }
  between.name = "Interp--" + shortName(a->name) + "(" + percent(1.0 - f) + ")," + shortName(b->name) + "(" +
                 percent(f) + ")";
  return addSeries(std::move(between));
}

void xySetDateTimeFlag(int id, bool isDateTime) {
  if (CTimeSeriesCurve* s = findSeries(id)) s->isDateTime = isDateTime;
}

bool xyGetDateTimeFlag(int id) {
  const CTimeSeriesCurve* s = findSeries(id);
  return s && s->isDateTime;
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
