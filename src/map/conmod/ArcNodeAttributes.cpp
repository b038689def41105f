// The node values that arc edits move between the "Node1"/"Node2" column pairs of the arc table.
#include <string>

#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "plots/series/XYSeries.h"

namespace {

// Only the first name and the existence of a next column are checked. The callers use column i + 1
// as the partner, so the two columns of a pair must stay adjacent, as AddNodeEndColumns lays them
// out.
bool isPairStart(const EAttTable& table, int column) {
  return column + 1 < table.GetNumColumns() && table.GetColumnName(column).find("Node1") != std::string::npos;
}

// A series of B's own for a value that A keeps: rows never share a series.
int ownCopy(int series) { return series == -1 ? -1 : xyCopySeries(series); }

// B's cell takes a new series; the copy it held (made when A's values were copied to it) goes.
void replaceSeries(EAttTable& table, int row, int column, int series, int keptA, int keptB) {
  int old = -1;
  // The old series is deleted only if no cell handled here still needs it: -1 means none, keptA
  // and keptB are the series A had at its two ends, and series is the one about to be stored.
  if (table.GetIntValue(row, column, old) && old != -1 && old != keptA && old != keptB && old != series)
    xyDeleteSeries(old);
  table.SetIntValue(row, column, series);
}

// Interpolates linearly at fraction x from A's start. With A at 10 and 20 and x = 0.25 the middle
// value is 12.5, so A becomes 10 to 12.5 and B 12.5 to 20. If either of A's cells cannot be read,
// both rows keep their values.
void splitDoublePair(EAttTable& t, int a, int b, int i, double x) {
  double p = 0.0, q = 0.0;
  if (!t.GetDoubleValue(a, i, p) || !t.GetDoubleValue(a, i + 1, q)) return;
  const double m = p * (1.0 - x) + q * x;
  t.SetDoubleValue(b, i, m);
  t.SetDoubleValue(a, i + 1, m);
  t.SetDoubleValue(b, i + 1, q);
}

// With A holding series 3 and 7 and a new middle series 12, A becomes 3 and 12, while B gets a
// copy of 12 and takes over 7 itself. If A holds 3 at both ends, it still needs 3 after the split,
// so B gets a copy.
void splitSeriesPair(EAttTable& t, int a, int b, int i, double x) {
  int p = -1, q = -1;
  if (!t.GetIntValue(a, i, p) || !t.GetIntValue(a, i + 1, q)) return;
  const int m = xyInterpolateSeries(p, q, "", x);
  t.SetIntValue(a, i + 1, m);
  replaceSeries(t, b, i, ownCopy(m), p, q);
  // A no longer refers to its old end series unless it starts with it too: then B gets a copy.
  replaceSeries(t, b, i + 1, q == p || q == m ? ownCopy(q) : q, p, q);
}

// The type of the target column decides how both cells are read and written. A source cell that
// cannot be read leaves the target unchanged.
void takeCell(EAttTable& t, int toRow, int toColumn, int fromRow, int fromColumn) {
  switch (t.GetColumnValueType(toColumn)) {
    case ATT_INT: {
      int v = 0;
      if (t.GetIntValue(fromRow, fromColumn, v)) t.SetIntValue(toRow, toColumn, v);
      break;
    }
    case ATT_DOUBLE: {
      double v = 0.0;
      if (t.GetDoubleValue(fromRow, fromColumn, v)) t.SetDoubleValue(toRow, toColumn, v);
      break;
    }
    default: {
      std::string v;
      if (t.GetStringValue(fromRow, fromColumn, v)) t.SetStringValue(toRow, toColumn, v);
      break;
    }
  }
}

template <typename T, typename Get, typename Set>
void swapWith(EAttTable& t, int row, int i, T value, Get get, Set set) {
  // Both cells are read before either is written, so a failed read leaves the pair whole. The
  // value argument only fixes the type and gives a starting value.
  T other = value;
  if (!(t.*get)(row, i, value) || !(t.*get)(row, i + 1, other)) return;
  (t.*set)(row, i, other);
  (t.*set)(row, i + 1, value);
}

void swapPair(EAttTable& t, int row, int i) {
  switch (t.GetColumnValueType(i)) {
    case ATT_INT: return swapWith(t, row, i, 0, &EAttTable::GetIntValue, &EAttTable::SetIntValue);
    case ATT_DOUBLE: return swapWith(t, row, i, 0.0, &EAttTable::GetDoubleValue, &EAttTable::SetDoubleValue);
    default: return swapWith(t, row, i, std::string(), &EAttTable::GetStringValue, &EAttTable::SetStringValue);
  }
}

}  // namespace

void ECovAtts::SplitArcAttributes(const farcrec* a, const farcrec* b, const fpointrec* node, double x) {
  if (!a || !b || !node || !node->info) return;
  EAttTable& t = *GetTable(FK_ARC);
  const int rowA = t.FindRowById(a->id);
  const int rowB = t.FindRowById(b->id);
  if (rowA == -1 || rowB == -1) return;
  for (int i = 0; i < t.GetNumColumns(); ++i) {
    if (!isPairStart(t, i)) continue;
    // Int pairs are handled as series ids, not as numbers to average. Pairs of other types are not
    // touched by the split.
    if (t.GetColumnValueType(i) == ATT_DOUBLE) splitDoublePair(t, rowA, rowB, i, x);
    if (t.GetColumnValueType(i) == ATT_INT) splitSeriesPair(t, rowA, rowB, i, x);
  }
}

void ECovAtts::JoinArcAttributes(int idA, int endA, int idB, int endB) {
  EAttTable& t = *GetTable(FK_ARC);
  const int rowA = t.FindRowById(idA);
  const int rowB = t.FindRowById(idB);
  if (rowA == -1 || rowB == -1) return;
  // Any nonzero end counts as the second node. With endA = 1 and endB = 0, A's "Node2" cell takes
  // the value of B's "Node1" cell, and A's other end stays as it was.
  const int a = endA ? 1 : 0;
  const int b = endB ? 1 : 0;
  for (int i = 0; i < t.GetNumColumns(); ++i)
    if (isPairStart(t, i)) takeCell(t, rowA, i + a, rowB, i + b);
}

bool ECovAtts::ReverseArcAttributes(int arcId) {
  EAttTable& t = *GetTable(FK_ARC);
  const int row = t.FindRowById(arcId);
  if (row == -1) return false;
  for (int i = 0; i < t.GetNumColumns(); ++i) {
    // Swapping demands a "Node2" name in the next column as well, unlike the split and the join.
    if (isPairStart(t, i) && t.GetColumnName(i + 1).find("Node2") != std::string::npos) swapPair(t, row, i);
  }
  return true;
}
