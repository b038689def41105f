#pragma once
// Cross sections of the 3D mesh and the 3D grid by a plane normal to a coordinate axis, one layer per
// material the plane cuts; the animation cuts one per frame.

// Axis 0, 1 or 2 cuts at x, y or z = value; any other axis cuts by the all-zero plane.
void xsComputeCoordAxisMeshXSection(double value, int axis);
void xsComputeCoordAxisGridXSection(double value, int axis);
