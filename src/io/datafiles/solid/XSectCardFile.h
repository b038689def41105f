#pragma once
// XSECT card files: one BEGX/ENDX block per cross section (cut through solids, the 3D mesh or the 3D
// grid), each with BEGL/ENDL blocks of one material layer and its triangle list.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Reads the file; 0, or 1 when a triangle list could not be read (only the section being read is
// deleted then). A mesh or grid section that does not fit the current mesh or grid ends the read.
int daiReadXSectData(std::FILE* file, const std::string& path);

// The current 3D mesh's node and element counts (kind 1) or the 3D grid's cell counts along i, j
// and k (kind 2); empty when there is none. The mesh and grid modules answer.
void daSetXSectSourceSizeQuery(std::function<std::vector<int>(int kind)> query);
