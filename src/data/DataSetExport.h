#pragma once
// Writing one dataset with all its steps to a dataset file of its own, ASCII or binary, for the
// object kind given by its binary object type code. Step values and times are written with every
// digit needed to read the same numbers back.
#include <string>

class functionrec;

// The dataset's name cut before " (active", as it is written to files.
std::string fnExportName(const std::string& name);
// "tin", "mesh2d", ... for object codes 1 to 8; empty for any other.
std::string fnObjectKeyword(int objectCode);

// valueKind: 1000 scalar, 2000 vector. False after a report (or, for a step without values, after
// deleting the ASCII file / leaving the binary file without its end card).
bool fnWriteAsciiDataset(const std::string& path, functionrec* dataset, int objectCode, int valueKind);
bool fnWriteBinaryDataset(const std::string& path, functionrec* dataset, int objectCode, int valueKind);
// A ZOPA file holding the dataset in the group "Datasets" (named by the object's GUID). False when the
// file cannot be written or a step cannot be read; no file is left then.
bool fnWriteZopaDatasetFile(const std::string& path, functionrec* dataset, int objectCode, int valueKind);
