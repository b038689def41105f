/*
 * Copies 2D grid values, given row by row, into concentration arrays indexed by column first.
 * mtDistributeStepsOverPeriods walks the stress periods by start time, takes or interpolates a
 * step for each and passes the layer to mtSetArrayFromLayer. The distribution checks that the two
 * grids agree, while mtSetArrayFromLayer relies on its caller for the right dimensions.
 */
#include "models/mt3d/simulation/ArealConcentrationArrays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/Messages.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerArrayRecord.h"
#include "models/modflow/griddata/ArrayControl.h"

bool mtCheckGridsMatch() {
  int rows = 0, columns = 0, layers = 0, rows2D = 0, columns2D = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  geGet2DGridDimensions(&rows2D, &columns2D);
  if (ge2DGrid().exists() && rows == rows2D && columns == columns2D) return true;
  utMessage(MSG_WARNING, "2D grid does not match 3D grid.  Operation aborted.");
  return false;
}

void mtSetArrayFromLayer(EArrayControl& array, const std::vector<double>& layer, int rows, int columns) {
  arrayrec record;
  record.kind = kArrayUndefined;
  record.value = 1.0;
  record.values.assign(static_cast<std::size_t>(columns), std::vector<double>(static_cast<std::size_t>(rows), 0.0));
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      // Turns a row-by-row position into [column][row]: with 3 columns, i = 1 and j = 2 read
      // layer[5] and fill values[2][1]. Cells past the end of a short layer keep 0.0.
      const auto at = static_cast<std::size_t>(i) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(j);
      if (at < layer.size()) record.values[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = layer[at];
    }
  array.FromArrayRec(record);
}

bool mtDistributeStepsOverPeriods(const mtgridsteps& steps, const std::vector<double>& periodLengths,
                                  std::vector<EArrayControl>& arrays, std::vector<unsigned char>& reuse) {
  double tmin = std::numeric_limits<double>::max(), tmax = -std::numeric_limits<double>::max(), total = 0.0;
  for (double t : steps.times) tmin = std::min(tmin, t), tmax = std::max(tmax, t);
  for (double length : periodLengths) total += length;
  // An empty step list ends here too, because tmin then still holds the largest double. The total
  // is the end of the last period, not its start: one step at 7 with two periods of 5 passes, no
  // period start matches it, and the result is true with nothing changed.
  if (tmin > total) {
    utMessage(MSG_WARNING, "The time steps are all greater than the stress periods.");
    return false;
  }
  if (tmax < 0.0) {
    utMessage(MSG_WARNING, "The stress periods are all greater than the time steps.");
    return false;
  }
  // Checked before the first period: a mismatch found while writing left earlier periods changed.
  if (!mtCheckGridsMatch()) return false;
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  const int numSteps = static_cast<int>(steps.times.size());
  double start = 0.0;
  for (std::size_t p = 0; p < periodLengths.size() && p < arrays.size(); start += periodLengths[p], ++p) {
    for (int k = 0; k < numSteps; ++k) {
      const double tk = steps.times[static_cast<std::size_t>(k)];
      std::vector<double> layer;
      // With periods of 5, 5, 5 and steps at 0 and 10, start 0 takes step 0, start 5 is
      // interpolated with w = 0.5 and start 10 takes step 1. The tolerance absorbs rounding in the
      // summed starts. Steps have to be in ascending time order, since only neighbouring steps are
      // tried as a bracket.
      if (std::fabs(tk - start) < 0.00001) {
        // A matching step that cannot be read leaves this period as it was, and the loop goes on
        // with the next period.
        if (!steps.values(k, layer)) break;
      } else if (k + 1 < numSteps && tk < start && start < steps.times[static_cast<std::size_t>(k) + 1]) {
        std::vector<double> later;
        if (!steps.values(k, layer) || !steps.values(k + 1, later) || layer.size() != later.size()) {
          char text[80];
          std::snprintf(text, sizeof text, "Unable to interpolate to stress period %.5f", start);
          utMessage(MSG_WARNING, text);
          return false;
        }
        const double w = (start - tk) / (steps.times[static_cast<std::size_t>(k) + 1] - tk);
        for (std::size_t c = 0; c < layer.size(); ++c) layer[c] += w * (later[c] - layer[c]);
      } else {
        continue;
      }
      mtSetArrayFromLayer(arrays[p], layer, rows, columns);
      if (p < reuse.size()) reuse[p] = 0;
      break;
    }
  }
  return true;
}
