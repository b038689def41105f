#pragma once
// The 2D grid's elevation dataset from its nodes' z (after row or column
// interfaces were inserted they need not be level): one value per cell of a cell-centred grid (the
// mean of its four corners), per node of a mesh-centred one. A new dataset named "default" becomes
// the active one. False when none was made (reported); a dataset that could not get its values is
// removed again.
bool geBuild2DGridElevationDataset();
