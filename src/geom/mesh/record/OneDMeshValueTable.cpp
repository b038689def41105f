/*
 * Supplies the value editor with one row per 1D mesh point, built afresh from the current project
 * mesh at each call, so no mesh pointer is kept between calls.
 */
#include "geom/mesh/record/OneDMeshValueTable.h"

#include <string>

#include "data/tools/DataSetObjectTable.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

class OneDMeshNodeTable : public EDataSetRowsOnlyTable {
 public:
  std::vector<DataSetTableRow> GetTableRows(bool) const override {
    std::vector<DataSetTableRow> rows;
    const E1DMesh* mesh = ptGet1DMesh();
    if (!mesh) return rows;
    rows.reserve(mesh->points.size());
    for (std::size_t i = 0; i < mesh->points.size(); ++i) {
      const Point3d& p = mesh->points[i];
      DataSetTableRow& row = rows.emplace_back();
      // The index counts from 0 and the id from 1: the third point has valueIndex 2 and id "3".
      row.valueIndex = static_cast<int>(i);
      row.id = std::to_string(i + 1);
      row.coordinates = {p.x, p.y, p.z};
    }
    return rows;
  }
};

}  // namespace

void meInstall1DMeshValueTable() {
  // Static because its address is registered and must outlive this call.
  static OneDMeshNodeTable table;
  fnSetObjectTable(MK_MESH1D, &table);
}
