/*
 * Writes the 2D grid and its active scalar values as text, row by row from north to south.
 * giExport2DGrid makes its checks and asks its question first, opens the file after that, and then
 * writes the header and the cells; a failed write ends the loops and is reported once, after the
 * file is closed. giiUniformCellSize supplies both the ARC/INFO check and the header's cell size,
 * and giiCellIdAtRowColumn keeps the grid's axis directions out of the loops.
 */
#include "geom/gisgrids/AsciiGridExport.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "gis/export/AsciiGridFiles.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

constexpr double kUniformTolerance = 0.001;

// Each interval is compared with the one given width and not with its neighbour, so small
// differences cannot add up along the axis. For width 10, an interval of 10.0005 passes and one of
// 10.002 fails. The absolute difference lets edges run in either direction.
bool uniformEdges(const std::vector<double>& edges, double width) {
  for (std::size_t i = 1; i < edges.size(); ++i)
    if (std::fabs(std::fabs(edges[i] - edges[i - 1]) - width) >= kUniformTolerance) return false;
  return true;
}

// The cell of file row (north first) and column (west first), whichever way the grid's i and j run.
int giiCellIdAtRowColumn(const gridrec& g, int row, int column) {
  const int fromSouth = g.countY + 1 - row;
  // The size of an axis code selects x (1) or y, its sign the direction. With iAxis -2 and countY
  // 5, file row 1 has fromSouth 5 and so i = 5 + 1 - 5 = 1; with iAxis 2 the same row has i = 5.
  const auto index = [&](int code) {
    const int n = std::abs(code) == 1 ? g.countX : g.countY;
    const int ascending = std::abs(code) == 1 ? column : fromSouth;
    return code > 0 ? ascending : n + 1 - ascending;
  };
  return geGet2DCellId(index(g.iAxis), index(g.jAxis), g.iAxis, g.jAxis);
}

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

double giiUniformCellSize() {
  const gridrec& g = ge2DGrid();
  // An axis needs two edges to have one cell; with fewer, the reads of edge 1 below would run past
  // the end.
  if (!g.exists() || g.edgesX.size() < 2 || g.edgesY.size() < 2) return 0.0;
  const double w = std::fabs(g.edgesX[1] - g.edgesX[0]);
  const double h = std::fabs(g.edgesY[1] - g.edgesY[0]);
  return uniformEdges(g.edgesX, w) && uniformEdges(g.edgesY, w) ? h : 0.0;
}

bool giExport2DGrid(const std::string& path, int format) {
  gridrec& g = ge2DGrid();
  if (!g.exists()) {
    utMessage(MSG_WARNING, "There is no 2d grid to export!");
    return false;
  }
  const double cellSize = giiUniformCellSize();
  // Comparing with exactly 0.0 works because giiUniformCellSize returns that literal for a grid
  // that is not uniform. GRASS skips this test, so its header record can carry a cell size of 0.
  if (format == GRID_FORMAT_ARC && (cellSize == 0.0 || g.gridType != kCellCentred)) {
    utMessage(MSG_ERROR,
              "Current grid is not compatible with the ARC/INFO format. Check that the grid is cell-centered and "
              "that the x and y dimensions are equal in all cells.  All cells must be the same size.");
    return false;
  }
  functionrec* data = g.scalarData.GetActive(true);
  if (!data) {
    utMessage(MSG_WARNING, "The 2d grid has no data set to export.");
    return false;
  }
  std::vector<float> values;
  std::vector<unsigned char> flags;
  data->GetScalarValues(0, values, flags);

  // Asked before the file is opened, so that Cancel leaves a file of that name as it was.
  double inactive = -9999.0;
  const bool arc = format == GRID_FORMAT_ARC;
  if (!utAskDouble(inactive, -1e300, 1e300,
                   arc ? "Enter inactive value for ARC/INFO grid." : "Enter inactive value for GRASS grid.",
                   arc ? "ARC/INFO generate grid inactivity" : "GRASS grid inactivity"))
    return false;

  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    utMessage(MSG_ERROR, "Cannot open file " + fileNameOf(path) + ", check permissions");
    return false;
  }
  EWaitCursor busy;
  busy.Begin();
  asciigridheader header;
  header.ncols = g.countX;
  header.nrows = g.countY;
  // Edges are offsets from the grid's origin, so the origin is added to get world coordinates.
  header.west = g.originX + g.edgesX.front();
  header.east = g.originX + g.edgesX.back();
  header.south = g.originY + g.edgesY.front();
  header.north = g.originY + g.edgesY.back();
  header.cellSize = cellSize;
  header.nodata = inactive;
  bool written = arc ? giiWriteArcHeader(file, header) : giiWriteGRASSHeader(file, header);
  const int inactiveCell = static_cast<int>(inactive);
  for (int i = 1; written && i <= header.nrows; ++i)
    for (int j = 1; written && j <= header.ncols; ++j) {
      const int id = giiCellIdAtRowColumn(g, i, j);
      const std::size_t at = static_cast<std::size_t>(id - 1);
      // Empty flags mean that the data set marks no cell as inactive. A cell beyond the end of the
      // values counts as inactive, so its value is not read.
      const bool active = elIsGridCellActive(g.cells[at]) && (flags.empty() || flags[at] != 0) && at < values.size();
      const char* end = j < header.ncols ? "\t" : "\n";
      // fprintf returns a negative number on failure, which makes written false and stops both
      // loops at that cell.
      written = (active ? std::fprintf(file, "%lf%s", static_cast<double>(values[at]), end)
                        : std::fprintf(file, "%d%s", inactiveCell, end)) > 0;
    }
  // Output is buffered, so a full disk may show only when fclose flushes it; its result therefore
  // counts as a write. The file is closed after a failed write too.
  if (std::fclose(file) != 0) written = false;
  if (!written) utMessage(MSG_ERROR, "Could not write to file.  Check permissions or disk space.");
  return written;
}
