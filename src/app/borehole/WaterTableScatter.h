#pragma once
// "Watertable -> 2D Scatter Points...": one 2D scatter point per distinct water-table position.
struct scatterrec;

// The new set at each borehole's top x and y (z 0) with the dataset "watertable_elevation" active,
// or null when there is no water table, the name is cancelled or the set cannot be made.
scatterrec* bhWaterTableToScatter();
