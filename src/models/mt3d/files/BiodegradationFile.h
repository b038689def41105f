#pragma once
// The SEAM3D biodegradation (BIO) package file: the species definition's counts and switches, then
// per group of coefficients a title line and one real a line; per microbial population its death
// rate, half-saturation constants, maximum utilisation rates (values, or arrays per layer with
// stochopt) and yields; the methanotrophs last. Aerobic degradation is on whenever the package is
// used, as the species dialog shows it, so the writer and the reader lay the file out with it on.
#include <string>

// 1 when written; 0 without species or a BIO record (no file) or after "Error opening file: " and the
// path. Without a SEAM3D species definition the file is written empty.
int mtExportSeam3dBiodegradation(const std::string& path);
// 1 when the whole file was read: the species definition replaced, the BIO record filled. 0 after the
// report; the BIO record then holds its defaults and the definition what was read.
int mtImportSeam3dBiodegradation(const std::string& path);
