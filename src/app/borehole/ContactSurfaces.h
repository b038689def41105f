#pragma once
// The selected contacts (selection order) made into surface data: a new TIN, points added to the
// active TIN, or a 2D scatter set.
#include <vector>

struct contactrec;
struct scatterrec;
struct tinrec;

// True, after the message naming the place, when two of the contacts share one x and y (within
// 1e-4 / 1023 of the contact box's larger plan span); false for fewer than two contacts.
bool bhDuplicateXYPoints(const std::vector<contactrec*>& selection);

// The new TIN "tin (1)" (made unique) of the contacts, in the first contact's HGU as default
// material; the selection is emptied. Null, with the reason shown, when fewer than three contacts or
// boreholes take part or two contacts share an x and y.
tinrec* bhContactsToTin(std::vector<contactrec*>& selection);

// Add Contacts to TIN (mode 0): each selected contact moves the active TIN's vertex at its x and y
// (within the xy tolerance) to its z, or becomes a new vertex inserted into the triangle holding it
// or joined to the TIN from outside. Nothing without an active TIN. The selection is emptied.
void bhAddContactsToTin(std::vector<contactrec*>& selection, int mode);

// Contacts -> 2D Scatter Points: a named 2D set of the contacts' x, y, z with the dataset
// "borehole_contacts" of their elevations. Null (nothing made) without contacts, on a shared x and y
// or a cancelled name. The selection is emptied.
scatterrec* bhContactsToScatter(std::vector<contactrec*>& selection);
