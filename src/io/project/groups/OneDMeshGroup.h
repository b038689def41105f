#pragma once
// The 1D mesh in the project file: the mesh group "1DMesh" below "1DMeshModule" holds the points as
// nodes, the segments as line elements (type 100) with their materials and ids, the river model's
// river junctions ("RiverJuncs"), junctions with storage ("StorageJuncs") and structures
// ("Structures", with their "Headwater" and "Tailwater" sides), the properties ("ReadAs" =
// "Mesh1D") and the node datasets.
#include <hdf5.h>

#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/record/E1DMesh.h"

struct ProjectReadContext;
struct ProjectWriteContext;

// False without a 1D mesh or when a dataset could not be written. A library failure throws ZQFileError.
bool daiWriteHdf51DMesh(hid_t module, int compression, const ProjectWriteContext& context);
// Asks before replacing an existing 1D mesh (Cancel keeps it and answers true). The mesh is built
// whole before it replaces the project's; a damaged group is reported, leaves the project as it was
// and answers false.
bool daiReadHdf51DMesh(hid_t group, ProjectReadContext& context);

// Each reads its group of the open mesh group; a missing group leaves the list empty. Counts stored
// in the file are checked against the arrays before anything is allocated for them: false when they
// disagree. Throw ZQFileError.
bool daiReadHdf5RiverJunctions(hid_t mesh, std::vector<Point3d>& junctions);
bool daiReadHdf5StorageJunctions(hid_t mesh, std::vector<std::vector<Point3d>>& junctions);
bool daiReadHdf5Structures(hid_t mesh, std::vector<E1DMeshStruct>& structures);

// The 1D mesh step of the project writer and the "Mesh1D" group reader.
void daInstall1DMeshProjectGroup();
