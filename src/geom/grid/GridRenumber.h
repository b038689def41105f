#pragma once
// Giving a grid a new numbering order without moving anything: every cell and node record keeps
// its place in space but gets the indices and id of the new order, and the record arrays are
// rebuilt by the new ids. When a record gets a new id, the grid's datasets (stored by id) are
// deleted and its elevation dataset rebuilt; an order that moves no id keeps them. The old codes
// must be the grid's present ones. No grid: nothing happens; out of memory: reported, and the
// grid is unchanged.

void geRenumber3DGrid(int newI, int newJ, int newK, int oldI, int oldJ, int oldK);
void geRenumber2DGrid(int newI, int newJ, int oldI, int oldJ);
