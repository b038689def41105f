/*
 * Turns the active MODFLOW particle set into starting-location records and places such records
 * back into grid cells. The import takes each record through the same order of steps: read the
 * fields, check the indices, turn X and Y into cell fractions as their codes say, settle the
 * layer, then add the particle. A record that fails a placing step costs only itself and a
 * message, while one whose fields cannot be read ends the import and clears what was loaded.
 * Positions are compared in the grid's own frame, where columns and rows run along the axes.
 */
#include "models/modpath/files/StartingLocations.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "core/view/GridCoordinates.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"

namespace {

// The unique_ptr calls this for a non-null handle only, so a failed open never reaches fclose. The
// result of fclose is dropped here, which is why the writer closes its file another way.
struct StartingLocationsFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A node's position in the grid's own frame; i row, j column.
Point3d gridNode(int i, int j) {
  // One layer's nodes are enough, since the callers take only x or y from the result.
  Point3d world, grid;
  geGet3DNodeXYZ(&world, i, j, 1);
  WorldToGridCoordinates(world.x, world.y, world.z, &grid.x, &grid.y, &grid.z, kGrid3d);
  return grid;
}

// A cell without a MODFLOW record counts as 0, the same as an inactive one.
int startingLocationsIboundAt(int i, int j, int k) {
  const gridcellrec* cell = geGet3DCell(i, j, k);
  return mfCellRecord(cell) ? mfCellRecord(cell)->ibound : 0;
}

// The band of ascending edges that holds v, bounds included (the first such band); -1 for none.
int enclosingBand(const std::vector<double>& edges, double v) {
  // With edges 0, 10, 20 a value of 10 falls in band 0, 20 in band 1, and 25 gives -1. Testing b +
  // 1 keeps an empty list from wrapping the unsigned size.
  for (size_t b = 0; b + 1 < edges.size(); ++b)
    if (edges[b] <= v && v <= edges[b + 1]) return static_cast<int>(b);
  return -1;
}

// The text is itself the printf format, so it must be a fixed message whose first %d is the line
// and whose optional second is the row or column; an index without a placeholder is ignored.
void discard(const std::string& text, int line, int index = -1) {
  char message[256];
  std::snprintf(message, sizeof message, text.c_str(), line, index);
  utMessage(MSG_INFO, message);
}

}  // namespace

int mpWriteStartingLocationsFile(const std::string& path) {
  EParticles& particles = mpModflowParticles();
  // Leaving before the open keeps an existing file at this path from being emptied.
  if (particles.GetNumParticles() == 0) return 0;
  std::unique_ptr<std::FILE, StartingLocationsFileCloser> file(std::fopen(path.c_str(), "w"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  // False selects the J I K record form instead of the particle set card form.
  particles.WriteStartingLocations(file.get(), false, -1);
  // Ownership is released first so that the deleter does not close the file a second time.
  return ioCloseWrittenFileOrReport(file.release(), path) ? 1 : 0;
}

int mpiImportStartingLocationsFile(const std::string& path) {
  std::unique_ptr<std::FILE, StartingLocationsFileCloser> file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  std::vector<double> columnEdges, rowEdges;
  for (int j = 1; j <= ncol + 1; ++j) columnEdges.push_back(gridNode(1, j).x);
  // Grid y falls as the row number grows, so the nodes are taken from the last row upwards to give
  // the ascending edges that enclosingBand needs. With 3 rows, rowEdges[0] is node row 4 and
  // rowEdges[3] is node row 1.
  for (int i = nrow + 1; i >= 1; --i) rowEdges.push_back(gridNode(i, 1).y);
  EParticles& particles = mpModflowParticles();
  ioSetLineNumber(file.get(), 0);
  int lineNumber = 0;
  for (std::string line; ioReadLine(line, file.get());) {
    ++lineNumber;
    int j = 0, i = 0, k = 0, xcode = 0, ycode = 0, kcode = 0;
    double x = 0.0, y = 0.0, z = 0.0, release = 0.0;
    // A line that does not open with an integer, such as a blank one, is passed over but still
    // counted, so messages name the true line. Once J is read, the other nine fields must follow.
    if (!ioReadInt(line, j)) continue;
    if (!ioReadInt(line, i) || !ioReadInt(line, k) || !ioReadDouble(line, x) || !ioReadDouble(line, y) ||
        !ioReadDouble(line, z) || !ioReadInt(line, xcode) || !ioReadInt(line, ycode) || !ioReadInt(line, kcode) ||
        !ioReadDouble(line, release)) {
      mfiReportReadError(ouGetFileName(path), lineNumber, "Failed reading component of particle starting location.");
      // Particles added from earlier lines go as well. The capture-zone flag and the output time
      // points are reset along with them, the count kept equal to the emptied list.
      particles.Clear();
      mpSetCaptureZoneFlag(false);
      if (mpOutputOptions* options = mpGetOutputOptions()) {
        options->timePoints.clear();
        options->numTimePoints = 0;
      }
      return 0;
    }
    // Node positions are looked up unchecked: a cell index must lie in the grid before it is used.
    const bool columnGiven = xcode != 2, rowGiven = ycode != 2;
    if ((columnGiven && (j < 1 || j > ncol)) || (rowGiven && (i < 1 || i > nrow)) || k < 0 || k > nlay) {
      discard("The particle on line %d lies outside grid domain, particle will be discarded.", lineNumber);
      continue;
    }
    // Code 0 means X and Y are fractions already, and they are kept as they stand.
    double localX = x, localY = y;
    if (xcode == 1) {
      const double x0 = gridNode(1, j).x, x1 = gridNode(1, j + 1).x;
      if (x < x0 || x > x1) {
        discard("The X location of particle on line %d lies outside column J=%d, particle will be discarded.",
                lineNumber, j);
        continue;
      }
      // In a column running from 100 to 150, an X of 110 becomes 0.2.
      localX = (x - x0) / (x1 - x0);
    } else if (xcode == 2) {
      const int band = enclosingBand(columnEdges, x);
      if (band < 0) {
        discard("The X location of particle on line %d lies outside grid domain, particle will be discarded.",
                lineNumber);
        continue;
      }
      // Bands count from 0 and columns from 1. With edges 0, 100, 250 an X of 130 lies in band 1,
      // so J becomes 2 and the fraction is 30 / 150 = 0.2.
      j = band + 1;
      localX = (x - columnEdges[band]) / (columnEdges[band + 1] - columnEdges[band]);
    } else if (xcode != 0) {
      // A code MODPATH does not know says nothing of where the particle is.
      discard("The XCODE of particle on line %d is not 0, 1 or 2, particle will be discarded.", lineNumber);
      continue;
    }
    if (ycode == 1) {
      const double y0 = gridNode(i + 1, 1).y, y1 = gridNode(i, 1).y;
      if (y < y0 || y > y1) {
        discard("The Y location of particle on line %d lies outside row I=%d, particle will be discarded.",
                lineNumber, i);
        continue;
      }
      localY = (y - y0) / (y1 - y0);
    } else if (ycode == 2) {
      const int band = enclosingBand(rowEdges, y);
      if (band < 0) {
        discard("The Y location of particle on line %d lies outside grid domain, particle will be discarded.",
                lineNumber);
        continue;
      }
      // Undoes the reversed order of rowEdges: with 3 rows, band 0 is row 3 and band 2 is row 1.
      i = nrow - band;
      // From the band's lower edge, as YCODE 1 measures.
      localY = (y - rowEdges[band]) / (rowEdges[band + 1] - rowEdges[band]);
    } else if (ycode != 0) {
      discard("The YCODE of particle on line %d is not 0, 1 or 2, particle will be discarded.", lineNumber);
      continue;
    }
    // This must come after the X and Y codes are handled, since they may still change the column
    // and row searched here. Layers are tried from 1 upwards and the first with a nonzero IBOUND
    // is taken.
    if (k == 0) {
      for (int layer = 1; layer <= nlay && k == 0; ++layer)
        if (startingLocationsIboundAt(i, j, layer) != 0) k = layer;
      if (k == 0) {
        discard("The particle on line %d lies in a column without an active cell, particle will be discarded.",
                lineNumber);
        continue;
      }
    } else if (kcode == 1 || kcode == 2) {
      // KCODE is looked at only when the record names a layer itself.
      discard("The particle on line %d is defined using KCODE of 2 which is only supported for true rectangular "
              "grids (IGRID = 1), particle will be discarded.",
              lineNumber);
      continue;
    }
    const int cell = geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
    // The set is made only once a particle is ready for it, so a file with no usable line adds no
    // empty set.
    if (particles.GetNumSets() == 0) particles.NewSet(true, true);
    // No face or node is given, so the particle is not flagged as at a node; the MODFLOW flag
    // marks its coordinates as cell fractions.
    particles.AddParticle(EParticle(localX, localY, z, cell, -1, -1, kParticleModflow), -1);
  }
  // Discarded lines do not count as failure.
  return 1;
}
