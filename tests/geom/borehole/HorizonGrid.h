#pragma once
// Boreholes with named contacts and horizon tables written as strings, for the table operations, the optimiser and the editor tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeFixture.h"
#include "geom/borehole/horizons/HorizonTable.h"

struct Contact {
  double z;
  int hgu;
  int horizon;
};

inline boreholerec* hole(const std::string& name, double x, std::initializer_list<Contact> contacts) {
  boreholerec* b = nullptr;
  bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
  b->SetName(name, false);
  for (const Contact& c : contacts) bhAddContact(b, x, 0.0, c.z, c.hgu, c.hgu, c.horizon);
  bhSetEndPoints(b);
  return b;
}

inline std::vector<int> horizonIds(const boreholerec* b) {
  std::vector<int> ids;
  for (const contactrec* c = b->contacts; c; c = c->below) ids.push_back(c->horizonId);
  return ids;
}

class HorizonTableTest : public BoreholeTest {
 protected:
  RecordingUserInterface ui;
};

inline std::vector<int> rowIds(const EHorizonTable& t) {
  std::vector<int> ids;
  for (const EHorizonCell& r : t.rows) ids.push_back(r.horizonId);
  return ids;
}

// A table without boreholes: one string per column, one character per row above the bottom row
// ('.' empty, else the cell's HGU digit); every cell's elevation falls with its row.
inline EHorizonTable grid(std::initializer_list<const char*> columns) {
  EHorizonTable t;
  const int n = static_cast<int>(std::string(*columns.begin()).size()) + 1;
  for (int i = 0; i < n; ++i) t.rows.push_back(EHorizonCell::NewRow());
  for (int i = 0; i < n - 1; ++i) t.rows[i].horizonId = n - 1 - i;
  t.rows.back() = {HT_ROW_BOTTOM, -1, HT_BOTTOM_MARKER, -1, nullptr};
  for (const char* text : columns) {
    EHorizonColumn column;
    int hgu = -1;
    for (int i = 0; i < n - 1; ++i) {
      if (text[i] == '.') {
        column.cells.push_back(EHorizonCell::Empty(hgu));
      } else {
        hgu = text[i] - '0';
        column.cells.push_back({100.0 - i, hgu, t.rows[i].horizonId, -1, nullptr});
      }
    }
    column.cells.push_back({0.0, hgu, HT_BOTTOM_MARKER, -1, nullptr});
    t.columns.push_back(column);
  }
  return t;
}

// Row c of every column, as the grid strings show it.
inline std::vector<std::string> layout(const EHorizonTable& t) {
  std::vector<std::string> out;
  for (const EHorizonColumn& column : t.columns) {
    std::string text;
    for (std::size_t i = 0; i + 1 < column.cells.size(); ++i)
      text += column.cells[i].IsEmpty() ? '.' : char('0' + column.cells[i].hguId);
    out.push_back(text);
  }
  return out;
}

