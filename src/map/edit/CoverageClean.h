#pragma once
// Cleaning a coverage: the repairs that the Clean command offers, run in a fixed order, the removal
// of short dangling arcs, and the settings the command remembers while the program runs.
class coveragerec;

struct feCleanSettings {
  double tolerance = 0.0001;
  double minimumLength = 0.1;
  bool snapNodes = true;
  bool intersectArcs = true;
  bool removeDanglingArcs = true;
};
feCleanSettings& feGetCleanSettings();
// Back to the first-use values; for a new session and for tests.
void feResetCleanSettings();

// Snap nodes, intersect arcs, remove dangling arcs, snap selected nodes, intersect selected arcs:
// each when asked, in this order. The result of the selected-arc intersection when it ran, else 0.
int feCleanCoverage(bool snapNodes, double tolerance, bool intersectArcs, bool removeDanglingArcs,
                    double minimumLength, bool snapSelectedNodes, bool intersectSelectedArcs, coveragerec* coverage,
                    double intersectionTolerance);
// Arcs with a free end (a node with no other arc) shorter in plan than the minimum go, with the
// nodes they leave empty. The number removed.
int feRemoveDanglingArcs(double minimumLength, coveragerec* coverage);
