#pragma once
// Whether the FEMWATER values of the materials are conductivities (0) or permeabilities (1), one
// choice for all materials. A new project resets it.
#include <cstdio>

int mlGetConductivityType();
void mlSetConductivityType(int type);
// The card "MP1  %d" of the FEMWATER condition data file.
void mlWriteConductivityType(std::FILE* file);
void mlResetConductivityType();
