/*
 * Turns a map arc into a list of plan cells by walking its segments one after another through the
 * grid. The walk returns parameters from 0 to 1 within a segment, which are scaled by its plan
 * length and shifted by the length already passed. The three result vectors grow together, so one
 * index serves them all.
 */
#include "map/features/gridcells/ArcGridCells.h"

#include <cmath>

#include "base/geom/Point3d.h"
#include "map/features/PointLists.h"
#include "map/features/gridcells/GridWalk.h"

int feIntersectFarcWithGrid(const farcrec* arc, fearcgridcells& result) {
  result = fearcgridcells{};
  const std::vector<Point3d> points = arc ? feGetArcMpoints(arc) : std::vector<Point3d>{};
  if (points.size() < 2) return 0;
  double before = 0.0;  // the plan length of the earlier segments
  fegridposition last{};
  for (std::size_t s = 0; s + 1 < points.size(); ++s) {
    const Point3d& a = points[s];
    const Point3d& b = points[s + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const std::vector<fegridpiece> pieces = feWalkSegmentThroughGrid(a.x, a.y, b.x, b.y);
    for (std::size_t n = 0; n < pieces.size(); ++n) {
      const fegridpiece& piece = pieces[n];
      const double pieceLength = (piece.leave - piece.enter) * length;
      const double position = (piece.enter + piece.leave) / 2.0 * length + before;
      // Only the first piece of a segment can carry on the entry that the segment before it ended
      // in.
      const bool continues = n == 0 && !result.cells.empty() && last.first == piece.cell.first &&
                             last.second == piece.cell.second;
      if (continues) {
        double& merged = result.positions.back();
        double& total = result.lengths.back();
        // The merged middle is weighted by length: a piece of 2 centred at 1 and a following piece
        // of 4 centred at 4 give (1 * 2 + 4 * 4) / 6 = 3, the middle of 0 to 6.
        merged = total + pieceLength > 0.0 ? (merged * total + position * pieceLength) / (total + pieceLength) : merged;
        total += pieceLength;
      } else {
        result.cells.push_back(feTopLayerCell(piece.cell.first, piece.cell.second));
        result.lengths.push_back(pieceLength);
        result.positions.push_back(position);
      }
      last = piece.cell;
    }
    before += length;
  }
  // Positions are lengths until here; an arc of no plan length keeps them at 0 instead of dividing
  // by zero.
  if (before > 0.0)
    for (double& position : result.positions) position /= before;
  return static_cast<int>(result.cells.size());
}
