#pragma once
// Vertex elevations of the selected arcs interpolated linearly in plan distance between the end nodes.
class coveragerec;

// Over the active coverage's selected arcs; false without an active coverage. An arc of zero plan
// length keeps its vertices' z.
bool feInterpolateArcVertexElevations();
// The same over one coverage.
void feInterpolateSelectedArcVertexElevations(coveragerec* coverage);
