#include "edit/selection/BoreholeSegmentRuns.h"

#include "base/Messages.h"
#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"

namespace {

// The top segment of the run that holds the segment.
const contactrec* runStart(const contactrec* segment) {
  while (segment->above && segment->above->GetDisplayId() == segment->GetDisplayId()) segment = segment->above;
  return segment;
}

// Which run of its material the run starting at start is, counted from the top from 1.
int runNumber(const contactrec* start) {
  int n = 0;
  for (const contactrec* c = start->borehole->contacts; c && c->below; c = c->below)
    if (c == runStart(c) && c->GetDisplayId() == start->GetDisplayId()) {
      ++n;
      if (c == start) break;
    }
  return n;
}

// The top segment of the n-th run of the material on the borehole, or null.
contactrec* nthRun(boreholerec& b, int material, int n) {
  for (contactrec* c = b.contacts; c && c->below; c = c->below)
    if (c == runStart(c) && c->GetDisplayId() == material && --n == 0) return c;
  return nullptr;
}

}  // namespace

int seCountBhRegionGroups() {
  const auto& selected = seSelectedBhRegions();
  if (selected.empty()) return 0;
  int groups = 1;
  for (std::size_t i = 1; i < selected.size(); ++i)
    if (selected[i]->borehole != selected[i - 1]->borehole || runStart(selected[i]) != runStart(selected[i - 1]))
      ++groups;
  return groups;
}

bool seAutoSelectBhRegions(bool quiet) {
  if (seSelectedBhRegions().empty()) return false;
  const contactrec* first = seSelectedBhRegions().front();
  const int material = first->GetDisplayId();
  const int n = runNumber(runStart(first));
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    if (b == first->borehole) continue;
    contactrec* run = nthRun(*b, material, n);
    if (!run) {
      if (quiet) continue;
      utMessage(MSG_WARNING, "There must be a similar borehole region on every borehole in order to mesh.");
      return false;
    }
    for (contactrec* c = run; c && c->below && c->GetDisplayId() == material; c = c->below)
      if (!seIsBhRegionSelected(c)) seInsertBhRegionIntoSelectedRegions(c, true);
  }
  return true;
}
