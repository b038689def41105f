#include "plots/series/XYSeries.h"

#include <map>

namespace {

struct Series {
  std::string listName;
  std::string name;
  std::vector<double> x;
  std::vector<double> y;
};

// Ids grow with every addition, so the map keeps the series in the order they were made.
struct Store {
  std::map<int, Series> series;
  int lastId = 0;
};

Store& store() {
  static Store s;
  return s;
}

Series* findSeries(int id) {
  auto found = store().series.find(id);
  return found == store().series.end() ? nullptr : &found->second;
}

int addSeries(Series series) {
  Store& s = store();
  s.series.emplace(++s.lastId, std::move(series));
  return s.lastId;
}

}  // namespace

int xyNewSeries(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
                const std::string& name) {
  return addSeries({listName, name, x, y});
}

int xyCopySeries(int id) {
  const Series* source = findSeries(id);
  return source ? addSeries(*source) : -1;
}

bool xySeriesExists(int id) { return findSeries(id) != nullptr; }

std::string xyGetSeriesName(int id) {
  const Series* s = findSeries(id);
  return s ? s->name : std::string();
}

void xySetSeriesName(int id, const std::string& name) {
  if (Series* s = findSeries(id)) s->name = name;
}

void xyDeleteSeries(int& id) {
  store().series.erase(id);
  id = -1;
}

void xyDeleteAllSeries() { store() = Store{}; }

int xyGetNumPoints(int id) {
  const Series* s = findSeries(id);
  return s ? static_cast<int>(s->x.size()) : 0;
}

void xyGetXValues(int id, std::vector<double>& x) {
  const Series* s = findSeries(id);
  x = s ? s->x : std::vector<double>();
}

void xyGetYValues(int id, std::vector<double>& y) {
  const Series* s = findSeries(id);
  y = s ? s->y : std::vector<double>();
}

void xySetSeriesValues(int id, const std::vector<double>& x, const std::vector<double>& y) {
  if (Series* s = findSeries(id)) {
    s->x = x;
    s->y = y;
  }
}
