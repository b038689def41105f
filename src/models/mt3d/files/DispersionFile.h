#pragma once
// The dispersion (DSP) package file: per layer the longitudinal dispersivity array, then one list
// each of the transverse ratios TRPT and TRPV and the diffusion coefficient DMCOEF over the layers.
#include <string>

// 1 when written; 0 without a dispersion record or after "Error opening file: " and the path.
int mtExportDispersion(const std::string& path);
// 1 when read; 0 after the reader's report, the dispersion record then back to its defaults.
int mtImportDispersion(const std::string& path);
