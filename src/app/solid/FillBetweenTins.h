#pragma once
// Fill Between TINs -> Solid: the selected TINs, lowest first, are each extruded down to one flat base
// and the extrusions are combined in turn by the solid set operations into one solid.
#include <functional>
#include <string>
#include <vector>

struct solidrec;
struct tinrec;

// The dialog that edits the new solid's name; false on Cancel.
void spSetFillBetweenTinDialog(std::function<bool(std::string&)> dialog);
// The same TINs in ascending order of their vertices' mean z; equal ones keep their order.
std::vector<tinrec*> spiSortTinsByElevation(std::vector<tinrec*> tins);
// The solid of the TIN with walls down to the base and a triangulated bottom, facing outward, or
// every triangle reversed when reverse is set. The TIN is hidden. Null (reported) when out of memory
// or the TIN has no single boundary loop.
solidrec* spiExtrudeTin(tinrec& tin, double base, bool reverse);
// The command over the TINs to act on.
void spFillBetweenTinsCommand();
