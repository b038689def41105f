#pragma once
// The points of a 2D scatter set as a point shapefile: x and y of every point (z is not written),
// a text field "Label" (C 20) when any point has a label, and a field N 16.3 per data set of one
// time step, named after it.
#include <string>

struct scatterrec;
struct shapefilepair;
struct vertexrec;

// One point record of the vertex: its x and y.
bool giiWriteScatterPointRecord(shapefilepair& files, const vertexrec* vertex);

// Writes the path without its extension + ".shp", ".shx" and ".dbf", then says "Shapefile exported.".
// False after the message of the failing step; once the table exists a failure deletes all three
// files (a failed final table header deletes the .dbf alone).
bool giExportScatterPointsToGIS(const std::string& path, const scatterrec* set);
