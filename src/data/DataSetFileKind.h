#pragma once
// Telling a dataset file's kind from its first bytes: a ZOPA (HDF5) file by the HDF5 signature, an
// ASCII dataset file by its "DATASET" card, a binary dataset file by a known version number (or the
// record marker in front of it) in either byte order.
#include <string>

enum class DataSetFileKind { Other, Binary, Ascii, Zopa };

// Other for a file that cannot be read or is none of the three.
DataSetFileKind fnGetDataSetFileKind(const std::string& path);
