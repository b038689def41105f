#pragma once
// The four display lists of each scatter set, named with the set's GUID ("nodes_%s", "ids_%s",
// "nums_%s", "scal_%s") and written while recording for CAD to a layer named "2DS" or "3DS", the
// list's kind and the set's name. A list is compiled only when its bit in rebuildLists is set (or on
// a forced pass) and the set is visible with the list's option on; otherwise the stored list is
// shown or hidden as it is.
struct scatterrec;

// The set's lists in the order symbols, labels, numbers, values. Throws DispException "Escape".
void scDrawScatterSet(scatterrec& set, unsigned char force);
// Every set of the list, each first given the list's kind. Throws DispException "Escape".
void dpDisplay2DScatterLists(unsigned char force);
void dpDisplay3DScatterLists(unsigned char force);
// The two lists' steps of the draw routine, their default options, their settings categories, and
// the emptying of a destroyed set's lists (all once).
void scInstallScatterDisplay();
