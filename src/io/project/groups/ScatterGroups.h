#pragma once
// The scatter sets in the project file: one mesh group "Scatter" + k per set below
// "2DScatterModule" or "3DScatterModule", holding the set's properties and symbol, its points as
// nodes with their material, fixed flag and label, and the datasets on the points.
#include <hdf5.h>

struct ProjectReadContext;
struct ProjectWriteContext;

// Writes every set of the 2D list (kind 5) or the 3D list (any other kind) into the open module
// group, numbered from 1 per list. False when a dataset group could not be written; a library
// failure throws ZQFileError.
bool daiWriteHdf5ScatterSets(hid_t module, int kind, const ProjectWriteContext& context);
// Reads one set group into a new set of the kind its "ReadAs" names ("Scatterset3D": 3D, else 2D).
// A group whose point count does not match its arrays is reported and makes no set; false then,
// and when its datasets could not all be read.
bool daiReadHdf5ScatterSet(hid_t group, ProjectReadContext& context);

// The scatter steps of the project writer and reader.
void daInstallScatterProjectGroups();
