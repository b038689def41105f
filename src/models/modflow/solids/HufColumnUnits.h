#pragma once
// The unit that holds one material's occurrence in a column, as the conversions to HUF fill them
// column by column: found or added, its surfaces sized to the 3D grid's columns (zeros).
struct mfhufrec;
struct mfhufunitrec;

mfhufunitrec& goHufColumnUnit(mfhufrec& huf, int material, int occurrence);
