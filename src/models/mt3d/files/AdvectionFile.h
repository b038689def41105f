#pragma once
// The advection (ADV) package file: the scheme (MIXELM), the Courant number and, by scheme, the
// particle-tracking records of the method of characteristics and its variants.
#include <string>

// 1 when written; 0 without an advection record or after "Error opening file: " and the path.
int mtExportAdvection(const std::string& path);
// 1 when read; 0 after the report and "Error reading the specified advection package file.", the
// advection record then deleted.
int mtImportAdvection(const std::string& path);
