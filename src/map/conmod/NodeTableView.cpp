// Nodes keep no table: their values live in the "Node1 "/"Node2 " column pairs of the arc table.
// The node view gathers them into one row per node and arc type, and writes the edited rows back.
#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "map/conmod/ColumnValues.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

constexpr const char* kEndPrefixes[2] = {"Node1", "Node2"};

// One value of the given type from a cell of one table into a cell of another.
void copyCell(const EAttTable& from, int fromRow, int fromColumn, EAttTable& to, int toRow, int toColumn, int type) {
  if (type == ATT_INT) {
    int value = 0;
    // When the source cell yields no value, the target cell keeps what it had. The same holds for
    // the other two types.
    if (from.GetIntValue(fromRow, fromColumn, value)) to.SetIntValue(toRow, toColumn, value);
  } else if (type == ATT_DOUBLE) {
    double value = 0.0;
    if (from.GetDoubleValue(fromRow, fromColumn, value)) to.SetDoubleValue(toRow, toColumn, value);
  } else {
    std::string value;
    if (from.GetStringValue(fromRow, fromColumn, value)) to.SetStringValue(toRow, toColumn, value);
  }
}

// A node column with its arc-table columns of both ends (-1 where the arc table lacks one).
struct NodeValueColumn {
  int nodeColumn;
  int valueType;
  // Indexed by arc end: 0 is the start node with "Node1", 1 is the end node with "Node2".
  int arcColumn[2];
};

// Both directions use this one mapping, so a value is written back to the columns it was read
// from. The ID and type columns are left out because they identify the row and are handled
// separately.
std::vector<NodeValueColumn> valueColumns(const EAttTable& nodes, const EAttTable& arcs, const std::string& typeName) {
  std::vector<NodeValueColumn> columns;
  for (int c = 0; c < nodes.GetNumColumns(); ++c) {
    const std::string name = nodes.GetColumnName(c);
    if (name == ATT_ID_COLUMN || name == typeName) continue;
    columns.push_back(
        {c,
         nodes.GetColumnValueType(c),
         {arcs.GetColumnIndex(attJoin(kEndPrefixes[0], name)), arcs.GetColumnIndex(attJoin(kEndPrefixes[1], name))}});
  }
  return columns;
}

std::string cellText(const EAttTable& table, int row, int column) {
  std::string text;
  table.GetStringValue(row, column, text);
  return text;
}

// The -1 covers both a missing node and a node without info, so callers need a single test.
int nodeId(const fpointrec* node) { return node && node->info ? node->info->id : -1; }

}  // namespace

std::string ECovAtts::GetTypeColumnName() const {
  const std::string model = GetConModName();
  return model == "WASH123D" || model == "FEMWATER" ? "Flow bc" : "Type";
}

// Without a coverage the table passed in is left as it was, not emptied. Otherwise it is rebuilt
// from the arc table, and edits not yet stored through StoreNodeTable are lost.
void ECovAtts::BuildNodeTable(EAttTable& nodes, const EAttTable& arcs) {
  const coveragerec* coverage = GetCoverage();
  if (!coverage) return;
  const std::string typeName = GetTypeColumnName();
  AttColumns columns;
  AttColumnIndex index;
  BuildNodeColumns(index, columns);
  nodes.Clear();
  for (size_t c = 0; c < columns.size(); ++c) {
    const EAttColumn& column = columns[c];
    // Looks one column ahead: "Head-Stage" followed by "Head-Stage TS" is promoted to the DOUBLEXY
    // editor, even though its own description shows none. The bound check keeps the last column
    // from reading past the end.
    const bool hasSeries = c + 1 < columns.size() && columns[c + 1].GetName() == column.GetName() + ATT_SERIES_SUFFIX;
    nodes.AddColumn(
        hasSeries ? attColumn(column.GetName(), column.GetValueType(), ATT_EDIT_DOUBLEXY, column.GetXYSeriesFlag())
                  : column);
  }
  // Must follow the loop above, as the mapping is read from the columns just added to the node
  // table.
  const std::vector<NodeValueColumn> values = valueColumns(nodes, arcs, typeName);
  const int arcType = arcs.GetColumnIndex(typeName);
  const int nodeType = nodes.GetColumnIndex(typeName);
  const std::unordered_map<int, int> arcRows = attRowsById(arcs);
  // Keyed by (node id, type), so that large coverages cost no scan of the rows made so far.
  std::map<std::pair<int, std::string>, int> made;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    const auto found = arcRows.find(arc->id);
    if (found == arcRows.end()) continue;
    const int arcRow = found->second;
    const std::string type = cellText(arcs, arcRow, arcType);
    // An arc without a type puts no rows in the node table, so its ends appear only if another arc
    // with a type meets them.
    if (type == CONMOD_NONE) continue;
    const fpointrec* ends[2] = {arc->startNode, arc->endNode};
    for (int end = 0; end < 2; ++end) {
      const int id = nodeId(ends[end]);
      // The first arc in the list to bring a node and type pair supplies the values; later ones
      // are skipped. A node shared by two River arcs and one Drain arc gets two rows, not three.
      // The -1 test comes first so that missing nodes never enter the map.
      if (id == -1 || !made.emplace(std::make_pair(id, type), nodes.GetNumRows()).second) continue;
      AddRowToTable(id, FK_NODE, nodes);
      const int row = nodes.GetNumRows() - 1;
      nodes.SetStringValue(row, nodeType, type);
      for (const NodeValueColumn& value : values)
        if (value.arcColumn[end] != -1)
          copyCell(arcs, arcRow, value.arcColumn[end], nodes, row, value.nodeColumn, value.valueType);
    }
  }
  std::vector<int> ids;
  nodes.GetIntColumnValues(ATT_ID_COLUMN, ids);
  std::vector<int> order(ids.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts row numbers instead of rows: ids 9, 4, 9 give the order 1, 0, 2. Being stable, it keeps
  // the rows of one node in the order their types were met.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return ids[static_cast<size_t>(a)] < ids[static_cast<size_t>(b)]; });
  nodes.ReorderRows(order);
}

// Walks from each node to its linked arcs, so one node row reaches all linked arcs of its type,
// including those whose values BuildNodeTable did not show.
void ECovAtts::StoreNodeTable(EAttTable& arcs, const EAttTable& nodes) const {
  const coveragerec* coverage = GetCoverage();
  if (!coverage) return;
  const std::string typeName = GetTypeColumnName();
  const std::vector<NodeValueColumn> values = valueColumns(nodes, arcs, typeName);
  const int arcType = arcs.GetColumnIndex(typeName);
  const int nodeType = nodes.GetColumnIndex(typeName);
  std::vector<int> nodeIds;
  nodes.GetIntColumnValues(ATT_ID_COLUMN, nodeIds);
  // A multimap, because a node has one row for each type that meets there.
  std::unordered_multimap<int, int> nodeRows;
  for (int r = 0; r < static_cast<int>(nodeIds.size()); ++r) nodeRows.emplace(nodeIds[static_cast<size_t>(r)], r);
  const std::unordered_map<int, int> arcRows = attRowsById(arcs);
  for (const fpointrec* node = coverage->nodes.head; node; node = node->next) {
    if (!node->info || !node->info->arcLinks) continue;
    const auto [first, last] = nodeRows.equal_range(node->info->id);
    if (first == last) continue;
    for (const farcnodelink* link = node->info->arcLinks; link; link = link->next) {
      // A link without an arc and an arc without a table row end in the same iterator, so the next
      // test skips both.
      const auto found = link->arc ? arcRows.find(link->arc->id) : arcRows.end();
      if (found == arcRows.end()) continue;
      const int arcRow = found->second;
      const std::string type = cellText(arcs, arcRow, arcType);
      const fpointrec* ends[2] = {link->arc->startNode, link->arc->endNode};
      for (auto it = first; it != last; ++it) {
        // A River row must not change a Drain arc at the same node, so the types have to agree.
        if (cellText(nodes, it->second, nodeType) != type) continue;
        for (int end = 0; end < 2; ++end) {
          // Both ends are tested without stopping at the first match: a closed arc that starts and
          // ends at this node gets its "Node1" and "Node2" columns written alike.
          if (ends[end] != node) continue;
          for (const NodeValueColumn& value : values)
            if (value.arcColumn[end] != -1)
              copyCell(nodes, it->second, value.nodeColumn, arcs, arcRow, value.arcColumn[end], value.valueType);
        }
      }
    }
  }
}
