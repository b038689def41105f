#pragma once
// The name of the dataset stored in a dataset file of either format, for the solution readers that
// name the datasets they make after their files.
#include <string>

// Empty when the file cannot be opened, is no dataset file or holds no name.
std::string daGetDatasetName(const std::string& path);
