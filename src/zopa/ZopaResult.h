#pragma once
// Result codes of the ZOPA library. Every routine returns zero or more on success (an identifier where
// it opens or creates something) and a negative value on failure: one of these codes, or the negative
// value an HDF5 call returned, passed through unchanged.

enum ZopaResult : int {
  XF_FAILURE = -1,              // wrong kind of location, wrong group type, literal-message failures
  XF_OBJECT_COUNT = -2,         // open objects can't be counted, or a count doesn't match
  XF_INVALID_ID_TYPE = -3,      // an open identifier has no valid type
  XF_NOT_HDF5 = -4001,          // the file is not an HDF5 file
  XF_NOT_ZOPA = -4002,          // "File Type" absent, unreadable or not "Zopa"
  XF_CLOSE_FAILED = -4010,      // a flush or a close of the library failed
  XF_WRITE_FAILED = -4011,      // the file driver could not write, truncate, sync or close the file
  XF_BAD_DATASPACE = -4101,     // not simple, extent unreadable, or wrong number of dimensions
  XF_BAD_CLASS = -4201,         // datatype of the wrong class
  XF_BAD_COUNT = -4301,         // dimension index, element count or selection out of range
  XF_EMPTY_TIMESTEP = -4302,    // a time step with fewer than one value
  XF_BAD_DATASET = -4304,       // dataset missing, misshapen, of the wrong class, or I/O failed
  XF_ELEMENT_COUNT = -4501,     // element count differs from "NumElems"
  XF_NODE_COUNT = -4502,        // node count differs from "NumNodes"
  XF_NOT_MESH = -4503,          // "Grouptype" is not "MESH"
  XF_BAD_MESH_DATASET = -4505,  // mesh dataset missing or of the wrong shape
  XF_GRID_RANGE = -4601,        // grid type, extrusion type or orientation out of range
  XF_GRID_DIMENSIONS = -4602,   // number of grid dimensions out of range, or not 3 for a third axis
  XF_EXTRUSION_TYPE = -4603,    // extrusion values for an extrusion type other than 0, 2 or 3
  XF_EXTRUSION_COUNT = -4604,   // number of extrusion values doesn't match the grid
  XF_SLOT_OR_PAIR = -9901,      // path doesn't fit a slot, too many paths, or one of "Mins"/"Maxs" alone
};
