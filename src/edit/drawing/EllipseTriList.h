#pragma once
// An ellipse as the points of a triangle list, and the outline through them: the drawing layer offers
// both for ellipses that no drawing object keeps.
#include <memory>

struct trilistrec;

// 73 points round the ellipse from parameter 0 in steps of 2 pi / 72 (the last closes it), at the
// height z, each with the normal (0, 0, 1); no triangles. Null, reported, when memory runs out.
std::unique_ptr<trilistrec> mwCreateEllipseTrilist(double centreX, double centreY, double radiusX, double radiusY,
                                                   double z);
// The polyline through the list's points, in the current colour and line attributes.
void mwDrawEllipseOutline(const trilistrec& list);
