#pragma once
// Contacts -> TIN: the selected contacts (selection order) triangulated into a new active TIN.
#include <vector>

struct contactrec;
struct tinrec;

// True, after the message naming the place, when two of the contacts share one x and y (within
// 1e-4 / 1023 of the contact box's larger plan span); false for fewer than two contacts.
bool bhDuplicateXYPoints(const std::vector<contactrec*>& selection);

// The new TIN "tin (1)" (made unique) of the contacts, in the first contact's HGU as default
// material; the selection is emptied. Null, with the reason shown, when fewer than three contacts or
// boreholes take part or two contacts share an x and y.
tinrec* bhContactsToTin(std::vector<contactrec*>& selection);
