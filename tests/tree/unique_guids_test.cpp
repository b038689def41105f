/*
 * Checks that gnMakeItemGuidsUnique leaves the first holder of a guid alone and renews later ones.
 */
#include "TreeFixture.h"
#include "data/tree/UniqueItemGuids.h"

namespace {

class GuidNode : public TestObjectNode {
 public:
  GuidNode(const Guid& g) : TestObjectNode(TI_TIN, "tin") { guid = g; }
  void SetGuid(const Guid& g) override { guid = g; }
};

TEST_F(TreeTest, RepeatedGuidsAfterTheFirstAreRenewed) {
  // Two clashing pairs in one call, so a renewed guid can be compared with the other renewed one
  // too.
  GuidNode first(guidOf(1)), second(guidOf(1)), third(guidOf(2)), fourth(guidOf(2));
  gnMakeItemGuidsUnique({&first, &second, &third, &fourth});
  EXPECT_EQ(first.guid, guidOf(1));
  EXPECT_EQ(third.guid, guidOf(2));
  EXPECT_NE(second.guid, guidOf(1));
  EXPECT_NE(second.guid, guidOf(2));
  EXPECT_NE(fourth.guid, guidOf(2));
  EXPECT_NE(fourth.guid, second.guid);
}

}  // namespace
