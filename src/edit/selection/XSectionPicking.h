#pragma once
// Picking and area selection of cross sections with the "Select Cross Sections" tools of the solids
// (0x8301), the 3D mesh (0x8706) and the 3D grid (0x8801): each tool takes only the visible sections
// cut through its own kind of object. A piece of a section is one of its layers.
#include <functional>

#include "base/geom/Point3d.h"

struct trilistrec;
struct xsectrec;

// The 8 corners of the piece's extents projected to whole screen pixels and their bounding box.
void seGetXSectionScreenBox(const trilistrec& piece, IntPoint2d& minimum, IntPoint2d& maximum,
                            IntPoint2d* corners = nullptr);
// The same in view coordinates.
void seGetXSectionViewBox(const trilistrec& piece, Point3d& minimum, Point3d& maximum);
// The visible section of the current tool's kind under the click nearest to the viewer: a piece
// seen edge-on within 5 pixels of its line, any other where one of its triangles holds the click.
void seFindXSection(int x, int y, xsectrec** section, bool* found);
// Selects an unselected section, or unselects a selected one only with mayUnselect, drawing its
// highlight; a refused unselect clears the changed flag and answers false, and so does a selection
// list that cannot grow, after naming this routine as out of memory.
bool seInsertXSectionIntoSelectedXSections(xsectrec* section, bool mayUnselect);
// Adds every cross section of the project; the redraw shows them.
void seSelectAllXSections();
// Toggles the section under the click in the selection.
void sePickXSection(int x, int y);
// Tracks a box; false when it was a click or there is no section. Sections lying wholly inside are
// added.
bool seDragSelectXSections(int x, int y);
void seSelectXSectionsInPoly(const Point3d* world, const IntPoint2d* screen, int count);

// How a selected section's highlight is drawn (the cross-section display's highlight, installed at
// start-up); setSelectionState asks it to enter the highlight state itself. Without one, none is drawn.
void seSetXSectionHighlightDrawing(std::function<void(xsectrec&, unsigned char setSelectionState)> draw);
// Installs the drawing of the selected sections into the selection drawing; start-up calls it.
void seInstallXSectionSelectionHighlights();
