#pragma once
// The selection look of boreholes, segments and contacts: half-transparent tubes over the drawn
// cylinders, in the standard colour that stands out against the background. Unlike the other
// highlights they are not drawn in exclusive-or. With the flag a routine draws on its own, with the
// polygon offset on; without it, it draws inside the selection list, with depth writes on.
struct boreholerec;
struct contactrec;

// A short tube through the contact: from radius/12 below to radius/12 above it (in magnified z),
// 1.2 times the borehole radius.
void dpHighlightBoreholeContact(const contactrec& contact, bool flag);
// A tube of the borehole radius between the two contacts.
void dpHighlightBoreholeSegment(const contactrec& from, const contactrec& to, bool flag);
// The segments along the borehole's contacts.
void dpHighlightBorehole(const boreholerec& borehole, bool flag);
