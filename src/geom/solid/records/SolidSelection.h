#pragma once
// The selected solids, in selection order. Each member carries SOLID_SELECTED in its record.
#include <vector>

struct solidrec;

const std::vector<solidrec*>& seSelectedSolids();
// Adds the solid (once); with toggle a selected solid is taken out instead. When the list cannot
// grow, std::bad_alloc leaves the solid unselected.
void seInsertSolidIntoSelectedSolids(solidrec* solid, bool toggle);
// Takes the solid out when it is selected; a deleted solid must not stay reachable.
void seRemoveSolidFromSelection(solidrec* solid);
// Empties the list; with redraw the highlights are taken off the screen.
void seClearSelectedSolids(bool redraw);
