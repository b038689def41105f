#pragma once
// The horizon connections of a cross section (which contact of the left borehole a walk along the
// panel's arcs joins to which contact of the right one), the check that joined contacts carry the
// same horizon, the checker over every section and the grouping of joined contacts for the horizon
// assignment.
#include <set>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct bhxsectrec;
struct contactrec;

// The horizon marker of bottom contacts while a horizon table exists; never part of a connection.
inline constexpr int BX_BOTTOM_CONTACT_MARKER = -9999995;

// The contact of the borehole on the point's side whose elevation times vScale is the point's y (e23).
bool bxContactAtPanelPoint(const bhxsectrec& record, const Point3d& point, contactrec*& contact);
// The elevations on the left and on the right of the connections found: each list sorted and
// without repeats at the same positions.
void bxHorizonConnections(const bhxsectrec& record, std::vector<double>& left, std::vector<double>& right);
// True when the record's connections are legal. Problems are appended to the message, when given,
// one line each.
bool bxCheckXSect(const bhxsectrec& record, std::string* message);
// Checks every section; with problems shows them in the report "Cross-section checker" and is false.
bool bxCheckXSects();
// Adds the record's connected contacts of equal HGU ID to the groups, merging groups that share a
// contact. False when a connection ends away from a contact.
bool bxGroupConnectedContacts(const bhxsectrec& record, std::vector<std::set<contactrec*>>& groups);
