#pragma once
// The conductivity/permeability flag of the FEMWATER and WASH123D inputs and its "MP1" card:
// 0 when their conductivities are hydraulic conductivities, 1 when they are permeabilities. It is the
// conductivity type of the materials (ConductivityType.h) under the name the card files use.
#include <cstdio>

int mlGetMP1Flag();
void mlSetMP1Flag(int flag);
// Writes the line "MP1  <flag>"; false when the file refuses it.
bool mlWriteMP1Card(std::FILE* file);
