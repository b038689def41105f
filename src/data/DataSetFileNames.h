#pragma once
// The name of the first dataset stored in a dataset file, read without importing anything: the
// solution readers name the datasets they make after it. An empty text means no name.
#include <string>

// The first "NAME" card of a text dataset file (quotes removed).
std::string daGetAsciiDatasetName(const std::string& path);
// The NAME card of a binary dataset file of version 3000; empty for any other version.
std::string daGetBinaryDatasetName(const std::string& path);
// The name the binary or text dataset file stores; the file's name (without folder) when it stores
// none or is of neither kind.
std::string daGetStoredDatasetName(const std::string& path);
