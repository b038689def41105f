#pragma once
// Which model pages the materials editor shows and which one it opens on. MODFLOW's page is always
// there; the other models add theirs when they exist in the project.
#include <vector>

// The pages in the order the editor adds them.
enum MaterialPageSlot {
  MATPAGE_MODFLOW = 0,
  MATPAGE_SEEP2D,
  MATPAGE_FEMWATER_FLOW,
  MATPAGE_FEMWATER_TRANSPORT,
  MATPAGE_WASH3D_FLOW,
  MATPAGE_WASH3D_TRANSPORT,
  MATPAGE_WASH2D_FLOW,
};

// The page kind that mlEditMaterials takes: which page to open on.
enum MaterialPageRequest { OPEN_MODFLOW = 0, OPEN_SEEP2D = 1, OPEN_FEMWATER_FLOW = 3, OPEN_LAST_WASH = 5 };

// The tab index to open on, given the slots shown in tab order: the requested model's page, else
// the first page. Any other request opens the last WASH123D page when there is one, else the
// first page of the last model added (FEMWATER Flow, SEEP2D, MODFLOW).
int mlStartPageIndex(int request, const std::vector<int>& shownSlots);
