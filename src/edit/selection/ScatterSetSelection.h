#pragma once
// Selection of scatter point sets as a whole: a set carries its own selected byte with bit 0x1 of
// its flags beside it; there is no list. A selected set shows a pentagon around its centre, drawn in
// exclusive-or at every change, which also sets the selection-changed flag.
struct scatterrec;
struct scatterlisttype;

// Flips the set's mark; a selected set stays selected unless mayUnselect.
void seToggleScatterSet(scatterrec* set, bool mayUnselect);
// Unselects every set of the list.
void seClearSelectedScatterSets(scatterlisttype& list);
void seSelectAllScatterSets(scatterlisttype& list);
int seCountSelectedScatterSets(const scatterlisttype& list);

// Pixels from a set marker's centre down to its name's centre.
inline constexpr int kScatterSetLabelDrop = 20;
// The set's pentagon, three pixels wide, around its centre.
void dpDrawScatterSetPentagon(const scatterrec& set);
// The selected look of a set: the pentagon and the set's name.
void dpHighlightScatterSetMarker(const scatterrec& set, bool xorFlag);
// The selected sets' pentagons become the feedback of the two set tools; start-up calls it.
void seInstallScatterSetSelectionHighlights();
