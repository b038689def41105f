#pragma once
// Making blank cross sections: the panel of a new section holds only the arcs along its two
// boreholes (one per run of contacts of one HGU) and its top and bottom arcs. New records gather in
// a temporary list that one commit checks for crossings, builds and appends to the program's list;
// the interactive chain (BhXSectChain.h) and Auto-Create both end in it.
#include <string>

#include "base/geom/Point3d.h"
#include "map/bhxsect/BhXSect.h"

struct contactrec;

// The spacing at which new sloping arcs get vertices; -1 (or 0) means none.
double& bxVertexSpacing();
// False, with the name, when the borehole's top and bottom elevations are equal.
bool bxHoleHasDepth(const boreholerec* borehole, std::string& name);
bool bhIsVertical(const boreholerec* borehole);
// True when a record of the list with another name crosses the record in plan.
bool bxIntersectsOther(const bhxsectlist& list, const bhxsectrec& record);

void bxBuildXSectGeometry(bhxsectrec& record);
// The arc between two contacts of the section's boreholes (left to right for top and bottom arcs). The
// borehole-arc flag tells the callers' intent only: every arc's role comes from the classification.
void bxAddContactArc(bhxsectrec& record, const contactrec* a, const contactrec* b, bool boreholeArc);
// A straight arc from p1 towards p2, cut at the nearest crossing of an existing arc; null when none
// was made.
struct farcrec;
farcrec* bxAddPanelArc(bhxsectrec& record, Point3d p1, Point3d p2);
// Sets the spacing from the preference mode (asking in mode 0) for the new records; returns it.
double bxAskVertexSpacing(const bhxsectlist& pending);
// Drops the new records that cross another (with one message), builds the others once each and
// appends them to the program's list; with allowSpacing the preference decides the vertex spacing
// and a project with TINs goes on to Snap Cross Sections to TIN.
void bxCommitNewXSects(bhxsectlist& pending, bool allowSpacing);
// The snap command that the commit starts; installed by the command module.
void bxSetSnapAfterCommit(void (*snap)());
