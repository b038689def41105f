#pragma once
// Deleting all map data when the project is emptied. The coverages belong to the map module, which
// installs how to count and delete them.
#include <functional>

struct CoverageHooks {
  std::function<int()> count;
  std::function<void()> deleteAll;
};

void daSetCoverageHooks(CoverageHooks hooks);
// With at least one coverage: every coverage deleted under the wait cursor, then the features'
// display list.
void daDeleteAllMapData();
