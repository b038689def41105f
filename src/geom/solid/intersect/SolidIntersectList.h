#pragma once
// Where the vertical line through a plan point crosses the solids' boundaries: the crossings from the
// top down, merged within the index's tolerance, each interval between two crossings filled by one
// solid. Every conversion from solids to a grid, a mesh or a borehole asks this question. The two
// process-wide modes are set by the command that needs them for its whole run.
#include <vector>

struct solidrec;

struct solidintersectrec {
  solidrec* solidAbove = nullptr;  // fills the interval up to the previous record; null for the top
  solidrec* solidBelow = nullptr;  // fills the interval down to the next record; null for the bottom
  std::vector<solidrec*> solids;   // every solid whose boundary passes here, newest first; empty when finished
  int layer = 0;                   // the grid or mesh layer whose top lies here
  solidintersectrec* next = nullptr;
  double z = 0.0;
};

struct solidintersectlist {
  solidintersectrec* head = nullptr;
  solidintersectrec* tail = nullptr;
  int count = 0;
};

void goiInitIntersectList(solidintersectlist& list);
void goiFreeIntersectList(solidintersectlist& list);

// Mesh mode: a point with no solid below is an error and no cell elevations are saved or written back.
void goiSetMeshMode(bool on);
bool goiIsMeshMode();
// Raw mode: lists are returned after sorting, with their solid lists, without merging or intervals.
void goiSetRawMode(bool on);
bool goiIsRawMode();

// A zeroed record, appended to the list when one is given; null after the out-of-memory report.
solidintersectrec* goNewSolidIntersect(solidintersectlist* list);
// Whether the solid is among the record's solids.
bool goiRecordListsSolid(const solidintersectrec* record, const solidrec* solid);
// Puts the solid at the front of the record's solids unless it is there already. 0 when out of memory.
int goiAddSolidPtrToInt(solidintersectrec* record, solidrec* solid);

// 0: the line meets a solid and the list is complete; -1: no solid (outside mesh mode), empty list;
// 1: failure (told to the user, saved cell elevations written back), an empty list in mesh mode, or
// the raw list in raw mode.
int goiBuildSolidIntersectList(solidintersectlist& list, double x, double y);
// Gives each interval the one solid both its records list, backing up to earlier intervals when a
// choice leads nowhere; empties every record's solids. Shows nothing.
bool goiAssignSolidsToIntervals(solidintersectrec* first);
// The first of A's solids after its current solid below, other than its solid above, that B also lists.
bool goiChooseSolidBetween(solidintersectrec* a, solidintersectrec* b);
