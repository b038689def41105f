#pragma once
// The marks a reader leaves on an object it has added datasets to: the datasets now belong to the
// object's present nodes (an edit that changes the nodes drops them first), and when one of them
// gives the elevations (the scalar list's mapped dataset) those count as current, so the elevation
// update does not rebuild them from the nodes.
struct vertexlistrec;

// Module kinds 0 TIN, 3 2D mesh, 4 2D grid, 5 2D scatter set, 6 3D mesh, 7 3D grid, 8 3D scatter
// set; any other kind marks nothing. value becomes the object's data-changed mark; with a mapped
// dataset its elevation-out-of-date mark is cleared (grids have none: they keep their elevations in
// their nodes). A TIN or scatter set is the one owning
// vertices, or the active one of its kind when vertices is null.
void daSetDatasetsChangedFlags(int moduleKind, bool hasMappedDataset, bool value, vertexlistrec* vertices = nullptr);
