#pragma once
// The FEMWATER geometry file (".3dm", first card "3DFEMGEO"): the three geometry titles, one
// element card per element of the 3D mesh and one node card per node, both in ascending id order,
// and "END". The 3D mesh reader reads it back.
#include <cstdio>
#include <string>

// Reports a file that cannot be created; the mesh's lists are sorted by id first. False when the file
// could not be written whole.
bool fwWriteGeometryFile(const std::string& path);
// "T1  ", "T2  " and "T3  " lines with the geometry titles, written even when empty.
void fwWriteGeometryTitles(std::FILE* file);
