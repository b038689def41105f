#pragma once
// What follows once a dataset file has given an object (the current one of its type) datasets: the
// object is marked as holding datasets of its present nodes, and the mapped dataset gives the
// elevations of a TIN, the 2D mesh or the 2D grid and the z of the active 2D scatter set's points.
void daFollowDatasetsRead(int objectType);
