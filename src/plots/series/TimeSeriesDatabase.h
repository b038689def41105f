#pragma once
// The store of every XY curve of the program: curves in the order they were added, ids handed out
// from 1 and never reused until the store is cleared. Lookups walk the curves unless the index is
// switched on, which callers do around long runs of lookups. The readers and writers of the curve
// text forms (data/series/XYSeriesFiles.h) and project groups (XYSeriesH5.h) are members too.
#include <hdf5.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plots/series/TimeSeriesCurve.h"

struct reftimerec;

// Writer modes: the one curve with the id, the curves with the save mark, every curve.
enum XYWriteMode { XY_WRITE_ONE = 1, XY_WRITE_MARKED = 2, XY_WRITE_ALL = 3 };

class CTimeSeriesDatabase {
 public:
  CTimeSeriesDatabase() = default;
  CTimeSeriesDatabase(const CTimeSeriesDatabase&) = delete;
  CTimeSeriesDatabase& operator=(const CTimeSeriesDatabase&) = delete;

  int NumCurves() const { return static_cast<int>(m_curves.size()); }
  int LastId() const { return m_lastId; }
  bool Indexed() const { return m_indexed; }
  // The curves in their order.
  const std::vector<std::unique_ptr<CTimeSeriesCurve>>& Curves() const { return m_curves; }

  CTimeSeriesCurve* FindCurve(int id) const;
  // A new curve "Curve" at the end with a copy of the points; null when memory runs out.
  CTimeSeriesCurve* AddCurve(const std::string& listName, int count, const double* x, const double* y);
  // A curve that is not in the store is ignored.
  void DeleteCurve(const CTimeSeriesCurve* curve);
  void Clear();
  // The ids in the order of the curves; false after reporting when memory runs out.
  bool GetAllCrvs(std::vector<int>& ids) const;
  // The ids of the curves whose list name is exactly listName.
  bool GetCrvsInList(const std::string& listName, std::vector<int>& ids) const;
  // By name, ignoring case; ids do not change.
  void SortByName();
  void SetIndexed(bool indexed);
  // Makes this (empty) store a deep copy of the other: the same curves, ids and index switch.
  void Assign(const CTimeSeriesDatabase& other);

  // Series blocks of a text file, added to the list; ids receives the new ids (data/series).
  bool ReadXys(std::FILE* file, const std::string& listName, std::vector<int>* ids, bool continuePastOthers,
               bool stopAfterFirst);
  void WriteXys(std::FILE* file, int mode, int id) const;
  void WriteXY1(std::FILE* file, const reftimerec& refTime, int mode, int id) const;
  // The groups "XYS<n>" of a project file group; the data-format library's errors pass through.
  bool WriteH5(hid_t group, int compression, int mode, int id) const;
  bool ReadH5(hid_t group, const std::string& listName, bool stopAfterFirst);

  // The curves a writer mode selects, in order.
  std::vector<const CTimeSeriesCurve*> Selected(int mode, int id) const;

 private:
  void BuildIndex();

  std::vector<std::unique_ptr<CTimeSeriesCurve>> m_curves;
  int m_lastId = 0;
  bool m_indexed = false;
  std::unordered_map<int, CTimeSeriesCurve*> m_index;
};

// The one store of the program that the xy interface works on.
CTimeSeriesDatabase& xyGlobalDatabase();
