#pragma once
// Drawing borehole cross sections in the 3D scene: each section has two named display lists,
// "bhxsec_%s_faces" (its polygons filled in their materials' colours on the vertical plane between
// the boreholes) and "bhxsec_%s_edges", recorded again only when their rebuild bits are set. Also the
// selection highlight and picking a section under the mouse.
struct bhxsectrec;

// The faces list, then the edges list, of one section; throws DispException "Escape".
void bxDrawXSect(bhxsectrec& record, unsigned char force);
void bxFacesList(bhxsectrec& record, unsigned char force);
void bxEdgesList(bhxsectrec& record, unsigned char force);
// Every section of the program's list, in order: the display pass's step.
void bxDrawAllXSects(unsigned char force);
bool bxDrawZones(bhxsectrec& record, bool plain);
bool bxDrawEdges(bhxsectrec& record, bool plain);
// The exclusive-or highlight of a selected section: its zones and edges in the current colour. With
// the flag it sets up the highlight state itself; without it the caller has (the drawing of all
// selected entities).
void bxDrawHighlighted(bhxsectrec& record, bool xorFlag);
// Records both lists of a record that is going away empty.
void bxReleaseLists(bhxsectrec& record);
// The section under the screen point: within 5 pixels of its plan line in plan view, else the one
// whose plane lies nearest the viewer under the point. Hidden ones count with includeHidden.
void bxPickXSect(int x, int y, bhxsectrec*& picked, bool& found, bool includeHidden);
