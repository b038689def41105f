#pragma once
// Values typed into the coordinate bar go to the selection of the current tool: a coordinate moves
// the selection through the routine that drags it; a value goes into the active dataset.
#include <functional>
#include <vector>

// Exactly one of x, y, z is given. 0 when accepted (the project is then marked modified), nonzero
// when refused.
int ewApplyTypedCoordinate(int tool, const double* x, const double* y, const double* z);
// The tools of modules above this layer (the map's) move their selection through what they install.
using TypedCoordinateApplier = std::function<int(const double* x, const double* y, const double* z)>;
void ewSetTypedCoordinateApplier(std::vector<int> tools, TypedCoordinateApplier applier);
// Runs after a typed location or value has changed the selected 3D mesh nodes; the program
// installs the removal of the flow observations' computed files.
void ewSet3DMeshNodeEditFollower(std::function<void()> follower);
// The F field: 0 when accepted, nonzero when refused (kinds without a value setter refuse).
int ewApplyTypedValue(int tool, float newValue, float oldValue);
// The selected points of the active 2D or 3D set take the value in its active dataset; 1 without a set.
int ewiSetScatterPointsValue(float newValue, float oldValue, bool is2D);

// The value setters of the grids and the 3D mesh: the selected entities take the value in their
// object's active dataset (and as their own value where they keep one). 0, or 1 from the 2D grid
// setter when the grid has no dataset.
int ewiSet2DGridCellsValue(float newValue, float oldValue);
int ewiSet3DGridCellsValue(float newValue, float oldValue);
int ewiSet3DGridNodesValue(float newValue, float oldValue);
int ewiSet3DMeshNodesValue(float newValue, float oldValue);
