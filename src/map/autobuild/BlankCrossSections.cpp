/*
 * Adds a new cross section between neighbouring boreholes that have none yet. The neighbour pairs
 * come from the borehole triangulation, new sections gather in a pending list, and that list is
 * committed in one go.
 */
#include "map/autobuild/BlankCrossSections.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "map/autobuild/AutoBuildState.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/bhxsect/BhXSectGeometry.h"
#include "wingui/redraw/RedrawRequests.h"

void bxAutoCreateXSects() {
  bhxsectlist& list = bxGetXSectList();
  // Triangulate forces sections in as triangle edges, and two that cross can't both be edges, so
  // any crossing stops the run before anything is made.
  for (auto a = list.begin(); a != list.end(); ++a)
    for (auto b = std::next(a); b != list.end(); ++b)
      if (bxXSectsIntersect(*a, *b)) {
        char text[2048];
        // The later section is named first, the one it was tested against second.
        std::snprintf(text, sizeof text, "Cross section %s intersects cross section %s. Cannot continue.",
                      b->name.c_str(), a->name.c_str());
        utMessage(MSG_ERROR, text);
        return;
      }
  fcAutoCreateBlankCrossSections(nullptr);
  drRequestRedraw(0);
}

void fcAutoCreateBlankCrossSections(ETreeItem* folder) {
  EWaitCursor wait;
  wait.Begin();
  // Without a folder, the search starts one level above the borehole folder.
  if (!folder) folder = ptGetParentItem(bhGetBoreholeFolder());
  std::vector<EBoreholePair> pairs;
  fcGetBoreholeNeighbourPairs(pairs, folder);
  const bhxsectlist& list = bxGetXSectList();
  bhxsectlist pending;
  for (const EBoreholePair& pair : pairs) {
    // Pending sections are not in the main list until the commit, so both lists are asked.
    if (bxXSectExists(list, pair.first, pair.second) || bxXSectExists(pending, pair.first, pair.second)) continue;
    bxNewXSect(pending.emplace_back(), pair.first, pair.second);
  }
  if (pending.empty())
    utMessage(MSG_WARNING, "Cross sections already exist.");
  else
    bxCommitNewXSects(pending, true);
}
