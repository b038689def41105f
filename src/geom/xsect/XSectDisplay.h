#pragma once
// Each cross section is drawn through seven display lists named by its GUID: faces, edges, linear
// contours, filled contours, contour labels, vectors and flow trace. A list is rebuilt only when its
// stale bit in the section's display flags is set (or a rebuild is forced), and shown or hidden by
// the cross-section display options, the section's visibility and whether its source is shown.
#include <string>

struct xsectrec;

// Stale bits of xsectrec::displayFlags.
enum : int {
  XSECT_FILLED_CONTOURS_LIST = 1,
  XSECT_LINEAR_CONTOURS_LIST = 2,
  XSECT_EDGES_LIST = 4,
  XSECT_FACES_LIST = 8,
  XSECT_VECTORS_LIST = 16,
  XSECT_CONTOUR_LABELS_LIST = 32,
  XSECT_FLOW_TRACE_LIST = 64,
};

// "XSec_<guid>_<kind>".
std::string xsDisplayListName(const xsectrec& section, const char* kind);

// Faces, edges, linear contours, vectors and flow trace. Throws DispException "Escape".
void xsDrawXSection(xsectrec& section, unsigned char force);
void xsDrawFaces(xsectrec& section, unsigned char force, unsigned char shown);
void xsDrawEdges(xsectrec& section, unsigned char force, unsigned char shown);
void xsDrawLinearContours(xsectrec& section, unsigned char force, unsigned char shown);
void xsDrawVectors(xsectrec& section, unsigned char force, unsigned char shown);
void xsDrawFlowTrace(xsectrec& section, unsigned char force, unsigned char shown);
void xsDrawFilledContours(xsectrec& section, unsigned char force);
void xsDrawContourLabels(xsectrec& section, unsigned char force);
// The layers' faces and edges in their colours (or in the current colour); true when any triangle
// was drawn.
bool xsDrawLayerFaces(xsectrec& section, unsigned char keepColor);
bool xsDrawLayerEdges(xsectrec& section, unsigned char keepColor);
// The selection highlight over the section: its layers' edges and faces, as far as they are shown,
// in the current colour; with setSelectionState the highlight state (selection colour, exclusive-or,
// no depth writes, polygon offset) is entered for them and left afterwards. The faces result.
bool xsDrawXSectionHighlight(xsectrec& section, unsigned char setSelectionState);
// Contours the layers into the section's contour list from their point values; abort is set when
// Escape stopped it.
void xsBuildContours(xsectrec& section, unsigned char& abort);
// Makes the section's contour list when it has none (none stays after an abort) and draws it.
void xsDrawContourLines(xsectrec& section, unsigned char& abort);
// Frees the section's contour list and contour labels.
void xsFreeXSectionContours(xsectrec& section);


// Registers the sections' drawing steps, their settings and the forced rebuild of deleted sections.
void xsInstallXSectionDisplay();
