#pragma once
// Meshing one polygon of the paving and adaptive tessellation types into the scratch mesh: sizes,
// interior points (paving or the foreground grid), Delaunay triangulation, the boundary and interior
// features forced in, the outside deleted and the result improved.
struct fpolyproprec;
struct fpolyrec;
class coveragerec;
struct meshrec;

// bias below 0: the polygon's own; typeOverride 9 keeps every polygon's type. True when meshed.
bool meiTessellatePolygon(fpolyrec* polygon, double bias, int typeOverride, meshrec& scratch, coveragerec* coverage);
// The size dataset of a type 4 or 5 polygon: the set bound before with its dataset while the set has
// it (else the set's active dataset), or the active 2D scatter set and its active dataset. Without an
// active 2D scatter set that has an active dataset, the polygon becomes type 2.
void meiBindSizeDataset(fpolyproprec& attributes);
// Whether the attributes' size set is still a 2D scatter set that holds their size dataset.
bool meiSizeDatasetExists(const fpolyproprec& attributes);
