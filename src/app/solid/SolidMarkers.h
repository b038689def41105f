#pragma once
// The solid markers of the "Select Solids" tool: a square at each solid's centre with its name 20
// pixels below, so that unselected solids are there to be picked too.
#include "wingui/draw/Colors.h"

struct solidrec;

// The square (line width 3) and the name on a box of the background colour, in the colour given.
void dpDrawSolidMarker(const solidrec& solid, const drColor& color);
// Every solid's marker in the colour of its edges.
void dpDrawSolidMarkers();
// Every solid's marker in the background colour: what leaving "Select Solids" draws.
void dpEraseSolidMarkers();
// The markers become the overlay of "Select Solids"; start-up calls it.
void soInstallSolidMarkers();
