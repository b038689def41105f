#pragma once
// What a select-all of each feature kind takes in the active coverage: the shown points, nodes and
// vertices, the shown arcs, every arc group, the shown polygons but the universal one; and the arcs
// in editing state that a clear of the arc selection puts back to shown.

// Installs them in the selection model; start-up calls it.
void feInstallFeatureCandidates();
