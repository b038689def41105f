#pragma once
// Boreholes made by clicking in the graphics window, and contacts inserted by clicking on a segment.
// A new borehole takes its column from the solids under the point in plan view, else from the 3D
// grid column there, else a default column of three 10-unit segments.
#include <functional>

struct IntPoint2d;
struct boreholerec;
struct Point3d;

// The clicked window point.
void bhCreateBoreholeAtPoint(const IntPoint2d& screen);
// The same for the world point on the view plane of the view mode (plan 2, front 0, side 1).
void bhiCreateBoreholeAtWorldPoint(Point3d world, int viewMode);
// A borehole through the 3D grid column holding (x, y): a contact where the material changes down the
// column, and one at the column's bottom. False when (x, y) lies in no column.
bool bhCreateBoreholeFromGridColumn(double x, double y, double z);
// Inserts a contact into the borehole where the window point falls on one of its segments.
void bhInsertContactAtScreenPoint(boreholerec* borehole, int screenX, int screenY);
// The "Create Contact" click: the borehole under the point (hidden ones too with allBoreholes) gets
// the contact; a click beside every borehole does nothing.
void bhCreateContactAtClick(int screenX, int screenY, bool allBoreholes);

// The attribute editor of the selected segments, which the new contact's segment is given to; true on
// OK. Until the window layer installs one the new segment keeps its defaults.
void bhSetSegmentAttributesEditor(std::function<bool()> editor);
