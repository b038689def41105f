/*
 * Builds one table row per sample point by walking the borehole list anew on each call, and
 * registers that table for the borehole kind.
 */
#include "geom/borehole/SampleValueTable.h"

#include "data/tools/DataSetObjectTable.h"
#include "data/tree/TreeKinds.h"
#include "geom/borehole/Borehole.h"

namespace {

class BoreholeSampleTable : public EDataSetRowsOnlyTable {
 public:
  std::vector<DataSetTableRow> GetTableRows(bool) const override {
    std::vector<DataSetTableRow> rows;
    for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
      for (int s = 0; s < b->SampleCount(); ++s) {
        const Point3d& p = b->samplePoints[static_cast<std::size_t>(s)];
        DataSetTableRow& row = rows.emplace_back();
        // Position in the values of all boreholes together: the third sample (s = 2) of a borehole
        // starting at 12 is value 14.
        row.valueIndex = b->firstSampleIndex + s;
        row.id = b->Name();
        row.coordinates = {p.x, p.y, p.z};
      }
    }
    return rows;
  }
};

}  // namespace

void bhInstallSampleValueTable() {
  // Static, so the address handed over stays valid after the return.
  static BoreholeSampleTable table;
  fnSetObjectTable(MK_BOREHOLE, &table);
}
