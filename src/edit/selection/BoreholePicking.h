#pragma once
// Finding, box and polygon selection for the borehole select tools: "Select Boreholes", "Select
// Segments" and "Select Contacts". A segment is held by the contact at its top. Hidden boreholes
// are passed over, except by the borehole finder and box when asked for all.
#include "base/geom/Point3d.h"

struct boreholerec;
struct contactrec;

// The contact nearest the click (x, y in window pixels) when the click lies within 10 pixels of its
// marker; null otherwise.
contactrec* seFindClosestInterface(int x, int y, boreholerec* boreholes);
// The first borehole whose top-to-bottom marker holds the click.
boreholerec* seFindBoreholeAtPoint(int x, int y, boreholerec* boreholes, bool all);
// The top contact of the first segment of a shown borehole whose marker holds the click.
contactrec* seFindBhRegionAtPoint(int x, int y, boreholerec* boreholes);

// Clicks: the object under the point is toggled; false (null) when there is none. The borehole
// pick refreshes the coordinate bar in every case.
bool sePickInterface(int x, int y);
bool sePickBhRegion(int x, int y);
boreholerec* sePickBorehole(int x, int y, bool all);
// The same pick under the name the cross-section chain knows it by.
inline boreholerec* seSelectBoreholeAt(int x, int y, bool all) { return sePickBorehole(x, y, all); }
// Select All of the three tools: every contact and every segment of the shown boreholes, every
// borehole of the project.
void seSelectAllInterfaces();
void seSelectAllBhRegions();
void seSelectAllBoreholes();

// Box selections from the button-down point: true when the gesture was a click (nothing selected).
bool seDragSelectInterfaces(int x, int y);
bool seDragSelectBhRegions(int x, int y);
bool seDragSelectBoreholes(int x, int y, bool all);
// Polygon selections (a world polygon tested in plan, or a screen polygon): strictly inside only.
void seSelectInterfacesInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelectBhRegionsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelectBoreholesInPoly(const Point3d* world, const IntPoint2d* screen, int count);
