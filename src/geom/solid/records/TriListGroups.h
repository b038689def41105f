#pragma once
// The triangle-list group of HDF5 files: a ZOPA mesh group holding one triangle list (extents, the
// points as nodes, the triangles as three-node elements, and in "PROPERTIES" the triangle types,
// normal indices, optional element ids and optional normals). Solids, cross sections and borehole
// panels store their shapes this way.
#include <hdf5.h>

struct trilistrec;

// Writes the list into the open mesh group; element ids only when asked for and present. Library
// failures throw ZQFileError. True.
bool daiWriteHdf5Trilist(hid_t group, const trilistrec& list, bool withElementIds, int compression);
// Fills the empty list from the open mesh group. Counts are checked against the stored arrays
// before anything is allocated and every corner must name a stored point; a group that breaks
// either rule throws ZQOtherError with what is wrong. A missing "Triangle Type" throws ZQFileError.
// Normals are kept only when the three arrays have one length above zero. False when out of memory.
bool daiReadHdf5Trilist(hid_t group, trilistrec& list);
