#pragma once
// The material cards of the WASH123D domain files, from each material's WASH123D properties.
#include <cstdio>
#include <string>

// kind: "3bc" (MP1, then MP2 and SP1 per material zone of the 3D mesh, with their unsaturated curves
// once each), "3tp" (MP5 per zone), "2bc" (MP1 per material of the 2D mesh) or "1bc" (MP1 per
// material of the 1D mesh). A material without WASH123D properties is skipped. False for no file.
bool wsiWriteMaterialCards(std::FILE* file, const std::string& kind);
