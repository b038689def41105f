#pragma once
// The generalized conjugate gradient solver (GCG) package file: two lines, the iteration counts and
// the preconditioner in I10 fields, then the relaxation factor, the closure criterion and the print
// interval.
#include <string>

// 1 when written; 0 without a GCG record or after "Error opening file: " and the path.
int mtExportGCG(const std::string& path);
// 1 when read; 0 after "File does not exist" or the read report, the GCG record then back to its
// defaults.
int mtImportGCG(const std::string& path);
