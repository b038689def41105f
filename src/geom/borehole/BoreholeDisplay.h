#pragma once
// Boreholes in the graphics window: six display lists per borehole, named from its GUID (the CAD
// layers from its name): the stratigraphy as cylinders, one per run of equal material IDs, the hole
// name, the water-table symbol, the horizon IDs, and the sample points and lines coloured by value.
// The options are the borehole display options; the display pass records only the stale lists.
#include <functional>

struct boreholerec;
struct contactrec;

// One cylinder from contact a down to contact b in the material's colour: edges and faces as the
// options say (faces with the material's fill pattern).
void bhiDrawSegment(int materialId, const contactrec* a, const contactrec* b);
// The segments around a contact that has one below it: from the contact above (when there is one),
// to the contact below, and below that one (when there is one). Used while a contact is dragged.
void bhiDrawContactSegments(const contactrec* contact);
void bhiDrawWaterTable(const boreholerec* borehole);
void bhiDrawHoleName(const boreholerec* borehole);
// Labels the contacts with their horizon IDs, clearing the IDs the rule of bhClearRedundantHorizonIds
// clears.
void bhiDrawHorizonIds(boreholerec* borehole);
// The range of the sample colours: the specified one, or the active sample dataset's at its current
// step; the ramp colour of a sample value over it.
void bhGetSampleColorRange(double& low, double& high);
void bhiSetSampleColor(float value);
// Where the hole reaches its water-table elevation: between the two contacts around it, or on the
// extension of the top-bottom line outside the hole. False when no contact pair holds it.
bool bhGetWaterTableXY(const boreholerec* borehole, double& x, double& y);
// A contact inside a run of equal HGU IDs starts no horizon: its horizon ID becomes 0.
void bhClearRedundantHorizonIds();

// The two-dimensional water-table glyph at (x, y) in pixels, y down: strokes from x - 4 to x + 4 at
// y and from x - 2 to x + 2 at y + 2 under the triangle (x, y - 1), (x + 4, y - 7), (x - 4, y - 7);
// line draws one stroke.
void bhiDrawWaterTableGlyph(int x, int y, const std::function<void(int x0, int y0, int x1, int y1)>& line);

// Every borehole's lists, in list order. Throws DispException "Escape".
void dpDisplayBoreholeLists(unsigned char force);
// Every visible borehole's sample-data plot in screen pixels, over the replayed lists (the overlay
// pass). Throws DispException "Escape".
void dpDisplayBoreholeSamplePlots(unsigned char force);
// The display pass step, the sample data's colour legend ("Legend_BHSample", while sample points or
// lines are coloured by value) and the emptying of a destroyed borehole's lists (once).
void bhInstallBoreholeDisplay();
