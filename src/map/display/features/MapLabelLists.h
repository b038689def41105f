#pragma once
// The ids and the names of the active coverage's features, each list shown while its display option
// ("ID", "Feature Labels") is on and the coverage is visible: polygons, arcs and points in the fonts
// of their own kind, a point's cluster named once at the cluster's centre.

// Joins the two lists to the scene.
void feInstallMapLabelLists();
