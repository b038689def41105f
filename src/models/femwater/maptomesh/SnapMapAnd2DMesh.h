#pragma once
// Snap 2DMesh -> Map (direction 0) moves 2D mesh nodes onto the map points and nodes near them;
// Snap Points/Nodes -> 2D Mesh (direction 1) moves map points and nodes onto the 2D mesh nodes near
// them. Each feature takes part with its nearest mesh node (in 3D) when the two lie within the
// tolerance in plan view; the one moved takes the other's x, y and z. A mesh of subdomains is
// snapped one subdomain at a time, and the activation it had is kept.
#include <functional>
#include <unordered_set>

class coveragerec;
struct meshrec;
struct noderec;

enum { FM_SNAP_MESH_TO_MAP = 0, FM_SNAP_MAP_TO_MESH = 1 };

// What the options dialog edits; nothing is kept between runs.
struct FmSnapOptions {
  double tolerance = 0.0001;
  bool snapAll = true;
  bool selectionExists = false;
  bool allVisibleCoverages = false;
  bool includeVertices = false;
  int direction = FM_SNAP_MESH_TO_MAP;
};

void fmSnapMapAnd2DMesh(int direction);
// One coverage: points first, then nodes and (unless excluded) vertices. With selectedOnly, direction
// 1 moves only selected features and direction 0 only the mesh nodes in selectedNodes.
void fmiSnapCoverage(int direction, coveragerec& coverage, meshrec& mesh, bool selectedOnly, bool excludeVertices,
                     double tolerance, const std::unordered_set<const noderec*>& selectedNodes);

// The options dialog, installed by its window; false on Cancel or when none is installed.
void fmSetSnapOptionsDialog(std::function<bool(FmSnapOptions& options)> dialog);
