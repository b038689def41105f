#pragma once
// Extending a contact selection to the matching contacts of the other boreholes, deleting selected
// segments, and the screen rectangles in which a click picks a contact or a segment. A contact's
// unit is its display ID (the segment below it); the unit above a top contact is -1. The selection
// lists hold the most recently selected contact first; a selected contact carries CONTACT_SELECTED.
#include <map>
#include <vector>

struct contactrec;

// Where each borehole's search starts, and what must match.
enum { BH_SEARCH_FROM_TOP = 0, BH_SEARCH_FROM_BOTTOM = 1, BH_SEARCH_ALL = 2 };
enum { BH_MATCH_ABOVE = 0, BH_MATCH_BELOW = 1, BH_MATCH_BOTH = 2 };

// The contacts of the project's boreholes whose unit above is above (BH_MATCH_ABOVE), whose own
// unit is below (BH_MATCH_BELOW; a bottom contact matches below -1), or both, keyed from the highest
// z down; each borehole gives its first match from the chosen end (every match with BH_SEARCH_ALL).
void bhFindMatchingContacts(std::map<double, contactrec*>& found, int above, int below, int direction, int mode);

// The choices of the "Auto Select" dialog.
struct bhAutoSelectOptions {
  bool matchAbove = true;
  bool matchBelow = true;
  bool append = true;
  int direction = BH_SEARCH_FROM_TOP;
};
// What the dialog starts with for a seed: at a bottom contact "below" is off and the search starts
// from the bottom; at a top contact "below" is on and the search starts from the top.
bhAutoSelectOptions bhAutoSelectDefaults(const contactrec* seed);
// Adds to the selection the seed's matches in visible boreholes other than the seed's; without
// append the selection first shrinks to the seed. False (nothing done) when neither match is asked.
bool bhAutoSelectMatches(const contactrec* seed, const bhAutoSelectOptions& options,
                         std::vector<contactrec*>& selection);

// Deletes the top contact of each selected segment whose borehole keeps at least two contacts after
// it, warns when one could not go, then empties both selection lists.
void bhDeleteSelectedRegions(std::vector<contactrec*>& segments, std::vector<contactrec*>& contacts);

// A box in screen pixels.
struct bhPickRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};
// The boxes of a horizontal disc of pixel diameter d seen from the view's oblique angle: around a
// contact at (x, y), and around the segment between (x1, y1) and (x2, y2) in whichever direction it
// runs on the screen.
bhPickRect bhiContactPickRect(int x, int y, int d);
bhPickRect bhiSegmentPickRect(int x1, int y1, int x2, int y2, int d);
