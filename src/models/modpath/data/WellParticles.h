#pragma once
// Particles at wells: a ring of particles in every active cell that holds a well of the chosen kind
// (injection tracked forward, extraction tracked backward), in the active MODFLOW particle set.
#include <set>

// Well types of the choice.
enum : int { kWellsInjection = 0, kWellsExtraction = 1 };

// The counts of well rates above and below 0, over every well and stress period.
void mpCountWellRates(int* injecting, int* extracting);
// The cells of the wells that have a rate of the type in some stress period, ascending.
std::set<int> mpWellCells(int wellType);
// The cells of every well, whatever its rates, ascending.
std::set<int> mpAllWellCells();
// Places n particles per qualifying well cell (only the selected ones with selectedOnly) in the
// active set, made when there is none: the set turns to the type's direction, a backward set that
// starts at 0 starts at backwardStart and a forward set that starts there starts at 0. Earlier
// particles in the wells' cells go first, so a second run replaces the rings.
void mpiGenerateWellParticles(int n, int wellType, bool selectedOnly, const std::set<int>& selectedCells,
                              double backwardStart);
