#pragma once
// Loading a HUF set into the HUF data: each dataset of the set is one unit, named by its place.

class ETreeItemHufSet;

// Replaces the HUF data's units by the set's and makes the set the active one. All or nothing: a
// dataset whose name or values do not give a unit of the grid's layer changes nothing and says
// which; false then, and false without HUF data.
bool hufLoadSet(ETreeItemHufSet& set);
