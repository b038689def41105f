#pragma once
// The three index directions of a grid always run along three different axes: picking an axis for
// one direction hands that direction's previous axis to the other direction that held the new one.

// axisIndex holds the axis (0 x, 1 y, 2 z) of i, j and k. The others are looked at in the order
// j, k for i; k, i for j; i, j for k, and only the first that held the axis changes.
void fdiPickOrientationAxis(int axisIndex[3], int direction, int axis);

// Signed axis codes (1 x, 2 y, 3 z, negative when decreasing) to axis indices and decrease flags
// and back.
void fdiCodeToOrientation(int code, int* axisIndex, int* decrease);
int fdiOrientationToCode(int axisIndex, int decrease);
