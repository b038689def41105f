#pragma once
// The selections of the map that choose among several objects: one of nested polygons under a
// click, and the chain of arcs of one type that runs through an arc.
#include <functional>
#include <string>
#include <vector>

struct farcrec;
struct fpolyrec;

// Asks which line the user means ("Select Polygons"); the index of the line confirmed, -1 after
// Cancel. The window layer installs the list dialog; without one nothing is chosen.
using fePolygonChooser = std::function<int(const std::vector<std::string>& lines)>;
void feSetPolygonChooser(fePolygonChooser chooser);

// The "Select Polygons" click: the polygons at the click; one is toggled at once, several are
// offered by "Polygon #%d" lines and the one chosen is toggled. False when no polygon holds the click.
bool sePickFeaturePoly(int x, int y);
void seChooseFeaturePoly(const std::vector<fpolyrec*>& polygons);

// Selects the chain of arcs through the start arc: from each end node every attached arc is
// followed (under a "MODFLOW" conceptual model only arcs of the same "Type"), and with stopAtJunctions
// not through a node where more than one such arc meets. The chain is combined with the selection
// there was by exclusive or, so a second run restores it.
void seSelectArcChain(farcrec* start, bool stopAtJunctions);
// The chain of the arc nearest the click, without the junction stop.
void sePickArcChain(int x, int y);
// A rubber box from the press: every shown arc lying wholly inside starts a chain, with the junction
// stop. Nothing after a click.
void seDragSelectArcChains(int x, int y);
