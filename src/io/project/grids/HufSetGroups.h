#pragma once
// The HUF sets in the 3D grid's "HUF Sets" group of the project file: a group "default" with the
// default set's datasets, and per HUF simulation a group of its name holding one group per set; the
// active set's group also holds an integer array "Active" (only its presence counts).
#include <hdf5.h>

#include <string>

struct ProjectWriteContext;
class ETreeItem;
class functionlisttype;

// Writes "HUF Sets" into the open 3D grid group when the project tree has a HUF data folder.
// False when a dataset could not be written; the file layer's failures are thrown.
bool hufWriteSets(hid_t gridGroup, const ProjectWriteContext& context);
// The set's datasets into the open group, with the progress "Saving HUF set: <name> <number>".
bool hufWriteSetDatasets(functionlisttype& datasets, hid_t group, const ProjectWriteContext& context);
// A set item named after the open group under the parent, with the group's datasets of one value
// per cell of a grid layer; made active (and so loaded) when the group holds "Active". False, with
// the set gone, when a dataset cannot be read.
bool hufReadSet(hid_t group, ETreeItem* parent, int value);
// Reads "3DGrid"/"HUF Sets" below the open 3D grid module into the "HUF Data" folder; true when
// there is none to read. A group that does not read warns "Could not read HUF set data." and leaves
// the folder the project had.
bool hufReadProjectSets(hid_t module);
// Installs hufReadSet as the reader of the sets' groups.
void hufInstallSetReader();
