#pragma once
// What follows once a dataset file has given an object (the current one of its type) datasets: the
// object is marked as holding datasets of its present nodes, and the mapped dataset gives the
// elevations of the 2D mesh or the 2D grid and the z of the active 2D scatter set's points. A TIN's
// vertices move only onto a step the file mapped (fileMapped): a TIN takes no z from a dataset made
// active, so the one shown may hold other values than its elevations.
void daFollowDatasetsRead(int objectType, bool fileMapped);
