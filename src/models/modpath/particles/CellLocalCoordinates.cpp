/*
 * Places a cell fraction in the world by interpolating between two opposite corner nodes of the
 * cell in the grid's own frame, then converting the result back. EParticle::GetLocation uses it
 * for MODFLOW particles.
 */
#include "models/modpath/particles/CellLocalCoordinates.h"

#include <algorithm>
#include <cmath>

#include "core/view/GridCoordinates.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/display/ModflowHeads.h"

Point3d mpCellLocalToWorld(int cellId, double x, double y, double z) {
  if (cellId < 1 || cellId > geNum3DGridCells()) return {x, y, z};
  int i = 0, j = 0, k = 0;
  geGet3DCellIJK(cellId, &i, &j, &k, -1, -1, -1);
  Point3d first, second;
  geGet3DNodeXYZ(&first, i, j, k);
  geGet3DNodeXYZ(&second, i + 1, j + 1, k + 1);
  double top = std::max(first.z, second.z), bottom = std::min(first.z, second.z);
  geGetCellTopBottom(geGet3DCell(i, j, k), &top, &bottom);
  // Particles on the water table sit at the head where the cell is not full.
  if (const double head = mfGetHeadAtCell(cellId); head != kNoHead && head < top) top = head;
  Point3d a, b;
  WorldToGridCoordinates(first.x, first.y, top, &a.x, &a.y, &a.z, kGrid3d);
  WorldToGridCoordinates(second.x, second.y, bottom, &b.x, &b.y, &b.z, kGrid3d);
  // The smaller coordinate plus the absolute width makes fractions grow with grid x and y,
  // whichever corner comes first.
  const double gx = std::min(a.x, b.x) + x * std::fabs(b.x - a.x);
  const double gy = std::min(a.y, b.y) + y * std::fabs(b.y - a.y);
  // With the bottom at 10, the top at 30 and a head of 22, z = 0.5 gives 16, not 20.
  const double gz = b.z + z * (a.z - b.z);
  Point3d world;
  GridToWorldCoordinates(gx, gy, gz, &world.x, &world.y, &world.z, kGrid3d);
  return world;
}
