#pragma once
// TIN -> Extruded Solid: each chosen TIN becomes a closed solid made of its surface, a copy of it
// flattened to a base elevation or shifted by a distance, and walls along its boundary.
#include <functional>
#include <string>
#include <vector>

struct solidrec;
struct tinrec;
struct trilistrec;

struct ExtrudeTinValues {
  double maximum = 0.0, minimum = 0.0;  // vertex z range of the chosen TINs
  bool offsetMode = false;              // "Offset TIN(s) by specified distance"; else a base elevation
  double base = 0.0;
  double distance = 10.0;
};

// The proposed values for the TINs: their z range, base minimum - (maximum - minimum), or minimum - 10
// when the range is flat.
ExtrudeTinValues spProposeExtrusion(const std::vector<tinrec*>& tins);
// The dialog's refusal of the values on OK, or an empty text when they are accepted.
std::string spCheckExtrusion(const ExtrudeTinValues& values);

// The solid of one TIN: value is the base elevation, or the distance in offset mode; below puts the
// copy above the surface's side (the surface is then the upper face). Null when the TIN gives no
// triangles or the solid cannot be made.
solidrec* spiExtrudeTheTin(tinrec& tin, double value, bool below, bool offsetMode);

// Appends a triangle of the given type to the list.
void spiAddTriangle(trilistrec& list, int a, int b, int c, int type);
// Counts the list, sets its extents and makes it the solid of the TIN (its name and material); the
// list is taken over. Null when the solid cannot be made.
solidrec* spiAddTinSolid(tinrec& tin, trilistrec* list);

// The dialog that edits the values; false on Cancel.
void spSetExtrudeTinDialog(std::function<bool(ExtrudeTinValues&)> dialog);
// The command over the TINs to act on: the dialog, one solid per TIN, each TIN hidden.
void spExtrudeTinsCommand();
// The warning for a TIN with more than one boundary loop (Fill Between TINs refuses it), or an empty
// text when it has one.
std::string spTinHoleWarning(tinrec& tin);
