// The store's operations on one list object, each with the working file open.
#include "models/modflow/bc/BcStore.h"

#include <algorithm>

#include "base/Messages.h"
#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcStoreWork.h"

// Packs the series into one block indexed by value, cell and period. The first series sets the
// number of cells and periods for all of them; a null or empty first series gives an empty block,
// and the result is then that of SetSize.
bool bcSeriesBlock(const std::vector<const BcCellSeries*>& series, EContinuousArray3D* block) {
  const BcCellSeries* first = series.empty() ? nullptr : series.front();
  if (!first || first->empty()) return block->SetSize(0, 0, 0, 0.0);
  const int cells = static_cast<int>(first->size());
  const int periods = static_cast<int>(first->front().size());
  if (!block->SetSize(static_cast<int>(series.size()), cells, periods, 0.0)) return false;
  // A later series that is null or shorter leaves its missing places at the 0.0 set by SetSize,
  // and one that is longer is cut. The period runs fastest: with 2 cells and 3 periods, value 1,
  // cell 1, period 2 lands at (1 * 2 + 1) * 3 + 2 = 11, the last of 12 items.
  for (size_t v = 0; v < series.size(); ++v)
    for (int c = 0; c < cells && series[v] && c < static_cast<int>(series[v]->size()); ++c) {
      const std::vector<double>& values = (*series[v])[c];
      for (int p = 0; p < periods && p < static_cast<int>(values.size()); ++p)
        block->Items()[(static_cast<int64_t>(v) * cells + c) * periods + p] = values[p];
    }
  return true;
}

// An unknown type ends the call before the file is opened; the other members that look up a type
// rely on the same short circuit.
bool EMfBcStore::RemoveCellsById(int type, const std::vector<int>& ids) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->RemoveCellsById(ids); });
}

bool EMfBcStore::SetIface(int type, const std::vector<int>& codes) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->SetIface(codes); });
}

void EMfBcStore::SetUseLast(int period, int type, bool flag) {
  if (EMfBcSourceSink* bc = GetSourceSink(type))
    WithFile([&] {
      // SetUseLast gives no result, so the constant true only satisfies WithFile, which expects a
      // bool from its work.
      bc->SetUseLast(period, flag);
      return true;
    });
}

bool EMfBcStore::GetUseLast(int period, int type) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  // False stands for a cleared flag as well as for an unknown type or a file that could not be
  // opened.
  return bc && WithFile([&] { return bc->GetUseLast(period); });
}

bool EMfBcStore::ApplyUseLast(int type) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->ApplyUseLast(); });
}

bool EMfBcStore::GetCellIds(int type, std::vector<int>* out) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->GetCellIds(out); });
}
bool EMfBcStore::GetNames(int type, std::vector<std::string>* out) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->GetNames(out); });
}
bool EMfBcStore::GetIface(int type, std::vector<int>* out) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->GetIface(out); });
}
bool EMfBcStore::GetMapIds(int type, std::vector<std::string>* out) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->GetMapIds(out); });
}
bool EMfBcStore::GetFactors(int type, std::vector<double>* out) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->GetFactors(out); });
}

bool EMfBcStore::ReadValueBlock(int type, const BcValueRange& r, EContinuousArray3D* out) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] {
           return bc->ReadValueBlock(r.firstValue, r.valueCount, r.firstCell, r.cellCount, r.firstPeriod,
                                     r.periodCount, out);
         });
}

bool EMfBcStore::GetValues(int type, std::vector<BcCellSeries>* out) {
  // Cleared before the type is looked up, so an unknown type or a file that does not open leaves
  // an empty list instead of old values.
  out->clear();
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->GetValues(out); });
}

bool EMfBcStore::SetSpecHeadValues(const BcCellSeries& startHeads, const BcCellSeries& endHeads) {
  return WithFile([&] { return specifiedHead.SetTwoValues(startHeads, endHeads); });
}

bool EMfBcStore::AddCells(int type, const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                          const std::vector<std::string>& names, const std::vector<double>& factors,
                          const std::vector<int>& iface, const BcCellSeries* series1, const BcCellSeries* series2,
                          const BcCellSeries* series3) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  if (!bc) return false;
  // Adding no cells counts as success and does not open the file.
  if (ids.empty()) return true;
  std::vector<const BcCellSeries*> series = {series1};
  if (series2) series.push_back(series2);
  // Values are told apart by their position in the list, so a third series without a second is
  // dropped; otherwise it would be stored as value 1 instead of value 2.
  if (series2 && series3) series.push_back(series3);
  EContinuousArray3D block;
  // The block is built before the file is opened, so a failed allocation cannot leave a
  // half-finished append.
  if (!bcSeriesBlock(series, &block)) return false;
  return WithFile([&] { return bc->AppendCells(nullptr, ids, mapIds, names, factors, iface, block); });
}

bool EMfBcStore::AddStreamCells(const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                                const std::vector<std::string>& names, const std::vector<double>& factors,
                                const std::vector<int>& iface, const std::vector<int>& reachSegmentIds,
                                const std::vector<BcCellSeries>& series) {
  if (ids.empty()) return true;
  std::vector<const BcCellSeries*> pointers;
  for (const BcCellSeries& s : series) pointers.push_back(&s);
  EContinuousArray3D block;
  if (!bcSeriesBlock(pointers, &block)) return false;
  return WithFile([&] {
    // AppendCells reports through first where the new cells start, and the segment numbers are
    // written from that index. Both steps share one opening of the file, and the second runs only
    // when the first succeeded.
    int first = 0;
    return stream.AppendCells(&first, ids, mapIds, names, factors, iface, block) &&
           stream.SetReachSegmentIds(first, reachSegmentIds);
  });
}

// True when the stored cells are the beginning of ids, in the same order. Stored {5, 9} matches
// {5, 9, 12} but not {9, 5, 12}. An object without cells matches any list.
bool EMfBcStore::LeadsWithCellsOf(EMfBcSourceSink& object, const std::vector<int>& ids) {
  std::vector<int> stored;
  if (object.NumCells() == 0) return true;
  // The length is tested first because std::equal below reads one entry of ids for each stored
  // cell and does not know where ids ends.
  if (static_cast<int>(ids.size()) < object.NumCells() || !object.GetCellIds(&stored)) return false;
  return std::equal(stored.begin(), stored.end(), ids.begin());
}

namespace {

// Returns the entries from index first on: {7, 8, 9} from 1 gives {8, 9}. A list that ends at or
// before first gives an empty one, since an iterator past the end would be undefined.
template <typename T>
std::vector<T> tailFrom(const std::vector<T>& list, int first) {
  if (first >= static_cast<int>(list.size())) return {};
  return std::vector<T>(list.begin() + first, list.end());
}

constexpr const char* kCacheMismatch =
    "The boundary conditions read do not start with the cells already stored. Nothing was written.";

}  // namespace

bool EMfBcStore::AddCellsFromCache(int type, int firstPeriod, const std::vector<int>& ids,
                                   const std::vector<std::string>& names, const std::vector<std::string>& mapIds,
                                   const std::vector<double>& factors, const std::vector<int>& iface,
                                   const EContinuousArray3D& values) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] {
           // Values written by position onto other cells would corrupt the object.
           if (!LeadsWithCellsOf(*bc, ids)) {
             utMessage(MSG_WARNING, kCacheMismatch);
             return false;
           }
           // Only the cells after the stored ones are appended. With 2 stored and 3 ids, one cell
           // is added; a later call with the same 3 ids adds none and only writes values.
           const int known = bc->NumCells();
           // AppendCellsWithValues takes names before map ids, while AppendCells takes map ids
           // first. Both are string lists, so the compiler does not notice a swap.
           if (static_cast<int>(ids.size()) > known &&
               !bc->AppendCellsWithValues(nullptr, tailFrom(ids, known), tailFrom(names, known),
                                          tailFrom(mapIds, known), tailFrom(factors, known), tailFrom(iface, known)))
             return false;
           // The block covers all of ids, not just the new cells, so it starts at cell 0; only the
           // period is shifted.
           const int at[3] = {0, 0, firstPeriod};
           return bcWriteValueBlock(bc->FileId(), bc->Name() + "/" + kBcProperty, at, values);
         });
}

bool EMfBcStore::AddStreamCellsFromCache(int firstPeriod, const std::vector<int>& ids,
                                         const std::vector<std::string>& names, const std::vector<std::string>& mapIds,
                                         const std::vector<double>& factors, const std::vector<int>& iface,
                                         const std::vector<int>& reachSegmentIds, const EContinuousArray3D& values) {
  // Counted before the append: afterwards the new cells would be included and the tail of segment
  // numbers would come out empty. Type 4 has to resolve to the stream, as the count and the
  // segment numbers refer to that object.
  const int known = stream.NumCells();
  return AddCellsFromCache(4, firstPeriod, ids, names, mapIds, factors, iface, values) &&
         WithFile([&] { return stream.SetReachSegmentIds(known, tailFrom(reachSegmentIds, known)); });
}

bool EMfBcStore::RemoveCellsAt(int type, const std::vector<int>& indices) {
  EMfBcSourceSink* bc = GetSourceSink(type);
  return bc && WithFile([&] { return bc->RemoveCellsAt(indices); });
}
