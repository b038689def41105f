#pragma once
// The values of the cross sections' layers: each point of a layer's section list lies on a face of
// the grid cell or mesh element whose id it carries, and takes the value of the active datasets there.
struct trilistrec;

// Gives the list's scalar (or vector) values one entry per point when they do not have it yet;
// false after reporting an allocation failure in the named routine.
bool fniEnsureLayerValues(trilistrec& list, bool vectors, const char* routine);
