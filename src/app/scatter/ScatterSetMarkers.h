#pragma once
// The set markers of the two "Select Scatter Point Set(s)" tools: a pentagon at each set's centre with
// its name 20 pixels below and "A" in the active set's, so that unselected sets are there to be picked.
#include "wingui/draw/Colors.h"

struct scatterrec;
struct scatterlisttype;

// The pentagon and the name on a box of the background colour, in the colour given.
void dpDrawScatterSetMarker(const scatterrec& set, const drColor& color);
// Every set of the list in its symbol colour, then "A" in the active set's marker.
void dpDrawScatterSetMarkers(const scatterlisttype& list);
// The same markers and "A" in the background colour: what leaving the tool draws.
void dpEraseScatterSetMarkers(const scatterlisttype& list);
// The markers become the overlays of the two set tools; start-up calls it.
void scInstallScatterSetMarkers();
