#pragma once
// Auto-fill turns a blank cross section into a geological one: contacts of the same horizon on the
// two boreholes are joined by straight arcs, units found on one side only end inside the panel as
// wedges at the top, pinch-outs or lenses, the regions are closed and the arcs cleaned and
// classified. Matching by materials first derives temporary horizon IDs from the two HGU sequences
// by a sequence alignment and gives the contacts their own IDs back afterwards.
#include <vector>

struct bhxsectrec;
struct boreholerec;

enum : int { BX_FILL_INVALID = 0, BX_FILL_DONE = 1, BX_FILL_NOT_BLANK = 2 };

// The program-wide auto-fill state: the match mode last chosen (0 horizon IDs, 1 materials) and the
// lens factor.
int& bxAutoMatchMode();
double& bxLensFactor();

// True when the borehole's horizon IDs can be matched; may clear the IDs of contacts inside an HGU.
bool bxHorizonsValid(boreholerec* borehole);
// Temporary horizon IDs of both boreholes from the alignment of their HGU changes.
void bxAssignIdsFromHgus(bhxsectrec& record);
// True when the panel holds nothing but its boundary arcs.
bool bxIsBlankXSect(const bhxsectrec& record);
// Fills one section. messages is read and cleared; overwrite is read and set by the question.
int bxAutoFillXSect(bhxsectrec& record, bool& messages, bool& overwrite, bool byMaterials);
// "Auto-Fill Blank Cross Sections..." over the records: asks the match mode, fills the blank ones and
// builds their polygons.
void bhAutoFillBlankCrossSections(const std::vector<bhxsectrec*>& records);
// The dialog asking the match mode; false on Cancel. Installed with the dialog.
void bxSetAutoFillDialog(bool (*ask)(int& mode));
