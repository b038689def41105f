#pragma once
// The selections of the borehole module: contacts, segments (each held by the contact at its top)
// and boreholes (each held by one of its contacts). The lists keep the most recently selected
// first; a selected contact or segment carries CONTACT_SELECTED, a selected borehole BH_SELECTED.
// Changes ask for a redraw instead of drawing a highlight, and set the selection-changed flag.
#include <vector>

struct boreholerec;
struct contactrec;

// Selects an unselected contact (true); a selected one leaves only with mayUnselect (true),
// otherwise nothing changes, the changed flag is cleared and the answer is false.
bool seInsertInterfaceIntoSelectedInterfaces(contactrec* contact, bool mayUnselect);
// The same for the segment that begins at the contact.
bool seInsertBhRegionIntoSelectedRegions(contactrec* segment, bool mayUnselect);
// The same for the borehole of the contact, in the given list; two contacts of one borehole are
// one member.
bool seInsertBoreholeIntoSelectedBoreholes(std::vector<contactrec*>& list, contactrec* contact, bool mayUnselect);

// Unselect every member; without noRedraw a redraw is requested.
void seClearSelectedInterfaces(bool noRedraw);
void seClearSelectedBhRegions(bool noRedraw);
void seClearSelectedBoreholes(bool noRedraw);
void seClearBoreholeSelections(bool noRedraw);
int seCountSelectedInterfaces();
// True when two different selected contacts belong to one borehole.
bool seSelectedInterfacesShareBorehole();
// Contacts and segments share their mark: these ask the kind's own list as well.
bool seIsInterfaceSelected(const contactrec* contact);
bool seIsBhRegionSelected(const contactrec* segment);

std::vector<contactrec*>& seSelectedInterfaces();
std::vector<contactrec*>& seSelectedBhRegions();
std::vector<contactrec*>& seSelectedBoreholes();
// The boreholes of the borehole selection, most recently selected first.
std::vector<boreholerec*> seSelectedBoreholeRecords();

// Makes freed contacts leave the lists and installs the highlights of the three kinds; start-up
// calls it, and tests that want the lists.
void seInstallBoreholeSelections();
