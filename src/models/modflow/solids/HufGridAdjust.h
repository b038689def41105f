#pragma once
// The 3D grid deformed so that in every active column its layers span the HUF units: the grid's top
// on the highest unit top, its bottom on the lowest unit bottom, the thickness shared by the layer
// fractions of the Solids -> HUF settings, each layer at least the minimum cell thickness. Layers
// too thin at the bottom are dropped: they become inactive cells 1.0 thick below the kept ones.
#include <vector>

void goAdjustGridToHUF(int showProgress);

// Asked before the grid is to be deformed while the project holds HUF sets, which T-PROGS made for
// the grid as it is: Yes deletes them. False on No.
bool goConfirmGridDeformation();

// The fractions a column of height h keeps: all of them while the bottom layer reaches the minimum,
// else the upper ones scaled to the whole, down to the first for which the bottom kept layer exceeds
// the minimum, and at least the top one. No stored fractions count as nk equal ones.
std::vector<double> goKeptHufFractions(double h, const std::vector<double>& fractions, double minThickness);
