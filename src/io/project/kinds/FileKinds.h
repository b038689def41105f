#pragma once
// FileKind: the code naming the kind of a file, shared by the open dispatcher, the file-dialog
// filter table and the project's Save As. A file's kind comes from the first token of its first
// line (case ignored) or, failing that, from its extension.
#include <string>

enum FileKind : int {
  FK_UNKNOWN = 0,
  FK_CANNOT_OPEN = 1,
  FK_PROJECT = 2,
  FK_TEMPLATE = 3,
  FK_SUPER = 4,
  FK_TIN = 5,
  FK_BOREHOLE = 6,
  FK_SOLID = 7,
  FK_XSECT = 8,
  FK_MESH2D = 9,
  FK_GRID2D = 10,
  FK_MESH3D = 11,
  FK_GRID3D = 12,
  FK_SCATTER2D = 13,
  FK_SCATTER3D = 14,
  FK_MAP = 15,
  FK_MATERIALS = 17,
  FK_BINARY_DATA = 18,
  FK_BINARY_DATASET = 19,  // version 3000, told by its header
  FK_ASCII_DATASET = 20,
  FK_SETTINGS = 21,
  FK_IMAGE_REGISTRATION = 22,
  FK_PLOT = 25,
  FK_DELIMITED_TEXT = 41,
  FK_JPEG = 42,
  FK_TIFF = 43,
  FK_PNG = 44,
  FK_MRSID = 45,
  FK_BITMAP = 46,
  FK_SURFER_GRID = 51,  // Surfer ASCII grid
  FK_DWG = 53,
  FK_OLD_SAMPLE_DATA = 59,  // ".gsd", read by no version of this program
  FK_DXF = 54,
  FK_ZOPA = 61,
  FK_OLD_BINARY_SCALAR = 64,  // version 1000
  FK_OLD_BINARY_VECTOR = 65,  // version 2000
  FK_MODFLOW_HEAD = 69,
  FK_MODFLOW_DRAWDOWN = 70,
  FK_MT3DMS_NAME_FILE = 79,  // a name file (".nam", ".mtn") that names a BTN file
  FK_LAST = 79,
};

// The kind of the file at path; FK_CANNOT_OPEN (after the error "Could not open %s") when it
// cannot be opened.
int daGetFileKind(const std::string& path);
// The kind an extension (without its dot, any case) names; FK_UNKNOWN for none of the known ones.
int daGetFileKindFromExtension(const std::string& extension);
