#pragma once
// Refinement of the 2D mesh: every side of a selected element (or of every element) is split at its
// midpoint, triangles into four triangles and quadrilaterals into four quadrilaterals, and the
// elements around them are split as transitions so that the mesh stays conforming. Linear and
// quadratic elements alike; the pieces of a quadratic element are quadratic.

// When no 2D element is selected: asks whether to refine the entire mesh and selects every element
// on OK. False on Cancel.
bool mriSelectAllWhenNoneSelected();
// Asks about the whole mesh when nothing is selected. 0, or 1 on Cancel or failure (what was split
// before a failure stays split). Either way the 2D mesh ends with its elements linked to their nodes
// and its nodes numbered 1.. in list order; ids, material zones and drawing are the caller's.
int mrRefine2DM();
// Splits every element of the transition array by the marks of its corners. 0, or 1 at the first
// untreated pattern (reported) or failed split.
int mriRefine2DTransitionElements();
