#pragma once
// The TINs in the project file: one mesh group "TIN" + k per TIN below "TINModule", holding the
// TIN's properties, its vertices as nodes, its triangles as elements and its vertex datasets.
#include <hdf5.h>

struct ProjectReadContext;
struct ProjectWriteContext;

// Writes every TIN in list order into the open "TINModule". False when a dataset group could not
// be written; a library failure throws ZQFileError.
bool daiWriteHdf5Tins(hid_t module, const ProjectWriteContext& context);
// Reads one TIN mesh group into a new TIN behind the others. False, without a TIN, when the group
// is damaged (a triangle naming a vertex beyond the stored ones is reported); false with the TIN
// when its datasets could not all be read.
bool daiReadHdf5Tin(hid_t group, ProjectReadContext& context);
