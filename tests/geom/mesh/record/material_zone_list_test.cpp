// A copy of a material-zone list: one new zone per zone, newest first, with its own copy of the
// zone's triangle list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"

namespace {

TEST(MaterialZoneList, ACopyReversesTheZonesAndOwnsItsTriangleLists) {
  std::unique_ptr<materialzone> source;
  int count = 0;
  // New zones go in at the head, and the copy does the same while walking 3, 2, 1, hence its order
  // 1, 2, 3.
  for (int id : {1, 2, 3}) mlNewMaterialzone(source, count, id);  // list 3, 2, 1
  materialzone* withList = mlFindMaterialzone(source, 2);
  withList->trilist = soInitTriList();
  withList->trilist->points.push_back({1, 2, 3});
  withList->trilist->numPoints = 1;
  withList->visible = 0;
  withList->centreX = 9;

  // The count starts at a value no list can have, so a copy that left it unset would show.
  int copied = -1;
  std::unique_ptr<materialzone> copy = mlCopyMaterialzoneList(source.get(), copied);
  EXPECT_EQ(copied, 3);
  std::vector<int> ids;
  for (const materialzone* z = copy.get(); z; z = z->next.get()) ids.push_back(z->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  const materialzone* two = mlFindMaterialzone(copy, 2);
  ASSERT_NE(two->trilist, nullptr);
  EXPECT_NE(two->trilist, withList->trilist) << "its own list";
  EXPECT_EQ(two->trilist->points.size(), 1u);
  // Only the id and the triangle list carry over: the source's visible = 0 and centreX = 9 are
  // replaced by a new zone's defaults.
  EXPECT_EQ(two->visible, 1) << "a new zone's flags";
  EXPECT_EQ(two->centreX, 0);
  EXPECT_EQ(mlFindMaterialzone(copy, 1)->trilist, nullptr);

  // A null source is a valid empty list and must still set the count to 0.
  int none = -1;
  EXPECT_EQ(mlCopyMaterialzoneList(nullptr, none), nullptr);
  EXPECT_EQ(none, 0);
}

}  // namespace
