#pragma once
// The vertical columns of 3D mesh nodes under the nodes of a 2D mesh, and the water table (the
// elevation where the pressure head changes sign) along one column.
#include <functional>
#include <vector>

struct meshrec;

// Marks a 2D node that has no water table.
inline constexpr float kFwNoWaterTable = -999.0f;

struct fwwatercolumn {
  int node2d = 0;              // the 2D node's id
  std::vector<int> ids;        // the 3D node ids from the top down
  std::vector<double> z;       // their elevations, in the same order
};

// The two passes of the search: the top nodes, then the columns under them.
enum class fwColumnPhase { TopNodes, Columns };

// A column for every 2D node with an unused upward boundary node of the 3D mesh within gmTolerance in
// x and y, extended downward along element edges; once stop() answers true after a column the
// remaining columns keep only their top node. progress gets the pass and, within it, position /
// number of 2D nodes.
void fwFindWaterTableColumns(const meshrec& mesh2d, const meshrec& mesh3d, std::vector<fwwatercolumn>& columns,
                             const std::function<bool()>& stop,
                             const std::function<void(fwColumnPhase phase, double fraction)>& progress);

// The water table of a column from its elevations and pressure heads (top first); kFwNoWaterTable
// when the heads do not change sign.
double fwWaterTableInColumn(const std::vector<double>& z, const std::vector<float>& head);
