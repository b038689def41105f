/*
 * Reads the IFACE values of boundary-condition entries into rows and writes them back. Both
 * directions walk the kinds in the table's order and skip a kind whose cells or values cannot be
 * had. A write matches rows to entries by position alone, so it needs the cell set of the read and
 * the rows in unchanged order.
 */
#include "models/modpath/data/IfaceRows.h"

#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/ModelData.h"

namespace {

struct IfaceKind {
  int type;
  const char* text;
};
constexpr IfaceKind kKinds[] = {{3, "Well"}, {0, "River"}, {4, "Stream"}, {1, "Drain"}, {2, "Gen. Head"}};

}  // namespace

std::string mpIfaceOption(int iface) { return iface == -1 ? "A" : iface == 0 ? "B" : "C"; }

// The option wins over the stored face: a row with option A and iface 4 gives -1.
int mpIfaceOfRow(const mpIfaceRow& row) { return row.option == "A" ? -1 : row.option == "B" ? 0 : row.iface; }

std::vector<mpIfaceRow> mpGetIfaceRows(const std::set<int>& cellIds) {
  std::vector<mpIfaceRow> rows;
  const EMfModelData* data = mfModelData().get();
  if (!data) return rows;
  for (const IfaceKind& kind : kKinds) {
    std::vector<int> cells, ifaces;
    if (!data->GetBcCellIds(kind.type, &cells) || !data->GetBcIfaces(kind.type, &ifaces)) continue;
    for (std::size_t j = 0; j < cells.size() && j < ifaces.size(); ++j)
      if (cellIds.count(cells[j])) rows.push_back({cells[j], kind.text, ifaces[j], mpIfaceOption(ifaces[j])});
  }
  return rows;
}

void mpSetIfaceRows(const std::set<int>& cellIds, const std::vector<mpIfaceRow>& rows) {
  EMfModelData* data = mfModelData().get();
  EMfBcStore* store = data ? data->GetBcStore() : nullptr;
  if (!store) return;
  std::size_t next = 0;
  for (const IfaceKind& kind : kKinds) {
    std::vector<int> cells, ifaces;
    if (!data->GetBcCellIds(kind.type, &cells) || !data->GetBcIfaces(kind.type, &ifaces)) continue;
    bool changed = false;
    for (std::size_t j = 0; j < cells.size() && j < ifaces.size() && next < rows.size(); ++j)
      if (cellIds.count(cells[j])) {
        // The row index runs on across kinds: after two well rows, the first river entry takes
        // rows[2].
        ifaces[j] = mpIfaceOfRow(rows[next++]);
        changed = true;
      }
    // The whole list of the kind goes back, with the values of entries outside the cells
    // unchanged.
    if (changed) store->SetIface(kind.type, ifaces);
  }
}
