#pragma once
// Snap Cross Sections to TIN: the top arcs, the bottom arcs or both of the sections follow one or
// two TINs; afterwards the moved top is pushed clear above every other arc of its panel, and the
// moved bottom below, by 5 % of the section's height. The end nodes on the boreholes never move.
#include <string>

struct bhxsectrec;
struct tinrec;

// Result codes of one section; when several apply, the one set last wins (order 1, 2, 4, 3).
enum : int {
  BX_SNAP_OK = 0,
  BX_SNAP_TOP_NO_VERTICES = 1,
  BX_SNAP_BOTTOM_NO_VERTICES = 2,
  BX_SNAP_BOTTOM_MOVED = 3,
  BX_SNAP_TOP_MOVED = 4,
};

int bxSnapXSectToTins(bhxsectrec& record, const tinrec* top, const tinrec* bottom, bool snapTop, bool snapBottom);

// What the dialog chose.
struct bxSnapChoice {
  bool editAll = false;
  bool snapTop = false;
  bool snapBottom = false;
  const tinrec* top = nullptr;
  const tinrec* bottom = nullptr;
};
// The dialog, given whether any section is selected; false unless OK. Installed with the dialog.
void bxSetSnapDialog(bool (*ask)(bool anySelected, bxSnapChoice& choice));
// "Snap Cross Sections to TIN".
void bhSnapCrossSectionsToTIN();
// The report of the four lists of section names, codes 1 to 4; empty when all are empty.
std::string bxSnapReportText(const std::string names[4]);
