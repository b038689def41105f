/*
 * Writes the discretization file in the order MODFLOW-2000 reads it: dimensions and units,
 * confining bed flags, column and row widths, elevations, stress periods. The grid's signed axis
 * codes decide which edges supply the widths and from which end they are taken. Elevations come
 * from the model in one request and go through the shared array writer. The period count in the
 * heading and the period lines at the end are worked out separately and must stay in step.
 */
#include "models/modflow/mf2kfiles/DisFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "base/units/Units.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// MODFLOW has no inch: its length code 0 is "undefined".
constexpr int kLengthCodes[] = {1, 0, 2, 3};

// The size of the code picks the axis, 1 for X, 2 for Y and otherwise Z; its sign is the direction
// and is dropped here.
const std::vector<double>& edgesOfAxis(const gridrec& grid, int code) {
  const int axis = std::abs(code);
  return axis == 1 ? grid.edgesX : axis == 2 ? grid.edgesY : grid.edgesZ;
}

// Widths in MODFLOW order: an axis running against the grid's coordinate starts at its far end,
// so MODFLOW's row 1 is the row with the largest coordinates.
void writeWidths(std::FILE* f, const gridrec& grid, int axisCode, int count, int printCode) {
  std::fprintf(f, "INTERNAL %s (free) %d\n", mfFormatReal(1.0).c_str(), printCode);
  const std::vector<double>& edges = edgesOfAxis(grid, axisCode);
  std::string line;
  for (int n = 1; n <= count && n < static_cast<int>(edges.size()); ++n) {
    // Width i lies between edges i - 1 and i. With code -2 and three rows, n = 1 gives i = 3, so
    // the first width is edges[3] - edges[2].
    const int i = axisCode < 0 ? count - n + 1 : n;
    mfAppendReal(line, edges[i] - edges[i - 1]);
    line += ' ';
  }
  std::fprintf(f, "%s\n", line.c_str());
}

void writeStressPeriods(std::FILE* f, const EMfSimulation& s) {
  const EMfModelData* data = mfModelData().get();
  // The same test sets the period count to 1 in mfExportDIS; changing only one of them would leave
  // a heading that disagrees with the lines below it.
  if (s.steadyState || !data) {
    std::fprintf(f, "1.0 1 1.0 SS\n");
    return;
  }
  for (int p = 0; p < data->GetNumStressPeriods(); ++p)
    std::fprintf(f, "%s %d %s %s\n", mfFormatReal(data->GetPeriodLength(p)).c_str(), data->GetNumTimeSteps(p),
                 mfFormatReal(data->GetTimeStepMultiplier(p)).c_str(), data->IsSteadyState(p) ? "SS" : "TR");
}

}  // namespace

bool mfExportDIS(const EMfSimulation& s, const std::string& baseName) {
  FilePtr file(ioOpenRewrittenFile(baseName + ".dis", "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  const gridrec& grid = ge3DGrid();
  const int periods = s.steadyState || !mfModelData() ? 1 : mfModelData()->GetNumStressPeriods();
  const int lengthIndex = gnCurrentUnitsIndex(UNITS_LENGTH);
  // A unit index outside the table is written as 0, undefined, instead of reading past its end.
  const int lengthCode = lengthIndex >= 0 && lengthIndex < 4 ? kLengthCodes[lengthIndex] : 0;

  std::fprintf(f, "# MF2K DISCRETIZATION FILE\n#\n#\n# NLAY NROW NCOL NPER TIMEUNITS LENUNITS\n");
  // MODFLOW numbers time units from 1 for seconds to 5 for years, and the subtraction reverses the
  // program's order: index 0 gives 5, index 4 gives 1.
  std::fprintf(f, "%d %d %d %d %d %d\n", layers, rows, columns, periods, 5 - gnCurrentUnitsIndex(UNITS_TIME),
               lengthCode);
  // One flag per layer; 0 means no confining bed beneath it.
  for (int k = 0; k < layers; ++k) std::fprintf(f, "0 ");
  std::fprintf(f, "\n");
  writeWidths(f, grid, grid.jAxis, columns, s.echoArrays);
  writeWidths(f, grid, grid.iAxis, rows, s.echoArrays);

  const mfarraytarget target{baseName};
  std::vector<mfRealLayer> tops, arrays;
  std::vector<double> topMultipliers, multipliers;
  mfImportedArrays wanted[] = {{kArrayTop, &tops, &topMultipliers}, {kArrayBottom, &arrays, &multipliers}};
  mfGetImportedArrays(wanted, 2);
  // Only the first layer's top is written, since each further layer starts at the bottom of the
  // one above.
  if (!tops.empty()) mfWrite2DRealArray(f, tops[0], topMultipliers[0], s.useBinary, "dis1", true, -1, target);
  // The top has taken "dis1", so the bottom of layer 1 is "dis2"; reusing a number would overwrite
  // a side file already named.
  for (int k = 0; k < static_cast<int>(arrays.size()); ++k)
    mfWrite2DRealArray(f, arrays[k], multipliers[k], s.useBinary, "dis" + std::to_string(k + 2), true, -1, target);
  writeStressPeriods(f, s);
  return ioCloseWrittenFile(file.release());
}
