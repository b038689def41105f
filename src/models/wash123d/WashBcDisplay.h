#pragma once
// The WASH123D boundary conditions on the meshes: one named display list of symbols per kind, and
// one of value labels beside them, built from the boundary-condition store. A list is rebuilt when
// its attribute is dirty or the caller forces it; otherwise it is only shown or hidden, so turning
// a kind off costs nothing.
#include <cstdint>

// The redraw calls these in this order; each does nothing without a simulation. force rebuilds
// every list of the group.
void wsDrawAreaBcSymbols(unsigned char force);
void wsDrawNodeBcSymbols(unsigned char force);
void wsDrawNodeBcValues(unsigned char force);
void wsDrawAreaBcValues(unsigned char force);

// Puts the four into the draw routine's WASH123D step (once).
void wsInstallBcDrawing();
