/*
 * Owns the curves in one ordered vector and finds them by id, by walking it or through an optional
 * map. AddCurve hands out the ids from a counter that deleting a curve does not lower. The map
 * holds plain pointers into the vector's curves, so adding, deleting and clearing have to keep
 * both in step while the index is on.
 */
#include "plots/series/TimeSeriesDatabase.h"

#include <algorithm>
#include <new>

#include "base/Messages.h"
#include "base/text/LowerCase.h"

CTimeSeriesDatabase& xyGlobalDatabase() {
  // Built on the first call, so code that runs during static initialization can use it too.
  static CTimeSeriesDatabase database;
  return database;
}

CTimeSeriesCurve* CTimeSeriesDatabase::FindCurve(int id) const {
  if (m_indexed) {
    // While the index is on the map alone decides: a curve left out of it would count as missing.
    const auto found = m_index.find(id);
    return found == m_index.end() ? nullptr : found->second;
  }
  for (const auto& curve : m_curves)
    if (curve->id == id) return curve.get();
  return nullptr;
}

CTimeSeriesCurve* CTimeSeriesDatabase::AddCurve(const std::string& listName, int count, const double* x,
                                                const double* y) {
  try {
    auto curve = std::make_unique<CTimeSeriesCurve>();
    curve->listName = listName;
    if (!curve->ReplaceValues(count, x, y)) return nullptr;
    curve->id = m_lastId + 1;
    m_curves.push_back(std::move(curve));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CTimeSeriesDatabase::AddCurve");
    return nullptr;
  }
  // Raised only once the curve is stored, so a failed add uses up no id: after last id 7 the next
  // successful add still gets 8.
  ++m_lastId;
  CTimeSeriesCurve* added = m_curves.back().get();
  if (m_indexed) m_index[added->id] = added;
  return added;
}

void CTimeSeriesDatabase::DeleteCurve(const CTimeSeriesCurve* curve) {
  const auto found = std::find_if(m_curves.begin(), m_curves.end(), [curve](const auto& c) { return c.get() == curve; });
  if (found == m_curves.end()) return;
  // Must come before the erase below, which destroys the curve whose id is read here and leaves
  // the caller's pointer dangling.
  if (m_indexed) m_index.erase((*found)->id);
  m_curves.erase(found);
}

// The index switch stays as it was. Ids start at 1 again, so an id kept from before may name a new
// curve.
void CTimeSeriesDatabase::Clear() {
  m_curves.clear();
  m_index.clear();
  m_lastId = 0;
}

bool CTimeSeriesDatabase::GetAllCrvs(std::vector<int>& ids) const {
  try {
    ids.clear();
    ids.reserve(m_curves.size());
    for (const auto& curve : m_curves) ids.push_back(curve->id);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CTimeSeriesDatabase::GetAllCrvs");
    return false;
  }
  return true;
}

// When memory runs out, ids holds the matches found up to then.
bool CTimeSeriesDatabase::GetCrvsInList(const std::string& listName, std::vector<int>& ids) const {
  try {
    ids.clear();
    for (const auto& curve : m_curves)
      if (curve->listName == listName) ids.push_back(curve->id);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CTimeSeriesDatabase::GetCrvsInList");
    return false;
  }
  return true;
}

void CTimeSeriesDatabase::SortByName() {
  // Only the owning pointers change places, so curve pointers and the index stay valid. Equal
  // names keep their previous order.
  std::stable_sort(m_curves.begin(), m_curves.end(), [](const auto& a, const auto& b) {
    return utLowerCase(a->name) < utLowerCase(b->name);
  });
}

void CTimeSeriesDatabase::SetIndexed(bool indexed) {
  m_indexed = indexed;
  if (indexed)
    BuildIndex();
  else
    m_index.clear();
}

void CTimeSeriesDatabase::BuildIndex() {
  m_index.clear();
  for (const auto& curve : m_curves) m_index[curve->id] = curve.get();
}

void CTimeSeriesDatabase::Assign(const CTimeSeriesDatabase& other) {
  m_curves.clear();
  for (const auto& curve : other.m_curves) {
    m_curves.push_back(curve->Duplicate());
    // Duplicate keeps the id but resets fileId, so it is put back here.
    m_curves.back()->fileId = curve->fileId;
  }
  // The counter is copied, not derived from the curves: with ids 1 and 4 left and last id 9, the
  // next curve gets 10.
  m_lastId = other.m_lastId;
  m_indexed = other.m_indexed;
  if (m_indexed) BuildIndex();
}

std::vector<const CTimeSeriesCurve*> CTimeSeriesDatabase::Selected(int mode, int id) const {
  std::vector<const CTimeSeriesCurve*> selected;
  // The id counts in this mode only. An id that names no curve, like an unknown mode, selects
  // nothing.
  if (mode == XY_WRITE_ONE) {
    if (const CTimeSeriesCurve* curve = FindCurve(id)) selected.push_back(curve);
    return selected;
  }
  if (mode != XY_WRITE_MARKED && mode != XY_WRITE_ALL) return selected;
  for (const auto& curve : m_curves)
    if (mode == XY_WRITE_ALL || (curve->flags & XY_WRITE_WITH_FILE)) selected.push_back(curve.get());
  return selected;
}
