#pragma once
// What a select-all of each feature kind takes in the active coverage: the shown points, nodes and
// vertices, the shown arcs, every arc group, the shown polygons but the universal one.

// Installs them as the selection's candidates; start-up calls it.
void feInstallFeatureCandidates();
