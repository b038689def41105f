#pragma once
// The one state of the constrained triangulation edits: the distance below which a point counts as on
// a line or a plane, and the margin of every geometric test. 1e-6 at start; the solids' set
// operations set it from the model's size and put it back.

void teSetTolerance(double tolerance);
double teGetTolerance();
