#pragma once
// Building a coverage's polygons from its arcs: every bounded face of the selected arcs (all arcs
// when none is selected) becomes a polygon, every connected group a hole of the smallest polygon
// round it, or of the universal polygon (id 0) when none is. Polygons that a build replaces hand
// their attributes to the new polygon that holds their label point. The same machinery keeps the
// universal polygon's holes current after arcs or polygons go.

class coveragerec;

// When a polygon deletion takes arcs off the universal polygon: rebuild at once (1), or leave it to
// the caller, who reads the flag back (it is set when a rebuild is due).
extern int feUniversalRebuildNow;
// Set while a batch of deletions defers its rebuild to feRebuildUniversalPolygonIfAsked.
extern int feUniversalRebuildDeferred;

// 1 when the build ran; 0 when no loop could be started or the user stopped it (with the warning
// unless quiet or no arc was selected). A null coverage is the active one.
int feBuildPolygonsFromArcs(bool quiet, coveragerec* coverage);
int feiBuildPolygons(coveragerec* coverage);
// The holes of the universal polygon among the selected arcs; false (after one warning) when a
// group's boundary could not be traced.
bool feUpdateUniversalPolygon(coveragerec* coverage);
// The universal polygon's holes again from every arc that bounds a polygon; the arc selection stays.
bool feRebuildUniversalPolygon(coveragerec* coverage);
void feDeferUniversalPolygonRebuild();
// Closes a batch; with ask, rebuilds inside the busy hook's bracket. The rebuild's result, else true.
bool feRebuildUniversalPolygonIfAsked(coveragerec* coverage, bool ask);
// Resets both flags; for a new project and for tests.
void feResetPolygonBuildState();
