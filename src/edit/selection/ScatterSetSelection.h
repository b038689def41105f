#pragma once
// Selection of scatter point sets as a whole: a set carries its own selected byte with bit 0x1 of
// its flags beside it; there is no list. Every change sets the selection-changed flag and asks for a
// redraw, which draws the sets in their new look.
struct scatterrec;
struct scatterlisttype;

// Flips the set's mark; a selected set stays selected unless mayUnselect.
void seToggleScatterSet(scatterrec* set, bool mayUnselect);
// Unselects every set of the list.
void seClearSelectedScatterSets(scatterlisttype& list);
void seSelectAllScatterSets(scatterlisttype& list);
int seCountSelectedScatterSets(const scatterlisttype& list);
