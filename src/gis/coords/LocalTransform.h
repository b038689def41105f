#pragma once
// Filling the shared local matrix (csLocalMatrix, CoordState.h) that the conversion applies to points
// in a local system.

// The matrix of a conversion between two systems: scale by the factor between the horizontal units
// (1 when either is degrees), rotate counter-clockwise by angleDeg, then translate by (tx, ty, tz).
void csSetLocalTransform(int toUnits, int fromUnits, double angleDeg, double tx, double ty, double tz);

// Local operations of the translate / rotate / scale dialog.
enum LocalOperation { CS_ROTATE_ABOUT_POINT = 0, CS_ROTATE_ABOUT_ORIGIN = 1, CS_TRANSLATE = 2, CS_SCALE = 3 };

// Replaces the matrix by one operation: rotation by angleDeg about (px, py) or the origin,
// translation by (tx, ty, tz), or scaling by the scale factors of csLocalTransform.
void csApplyLocalOp(int op, double angleDeg, double tx, double ty, double tz, double px, double py);
