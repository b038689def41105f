// Putting node and element lists into id order before a mesh's cards are written.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "geom/mesh/MeshFixture.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "platform/RecordingUserInterface.h"

namespace {

struct Listed {
  std::vector<int> ids;
  std::vector<const void*> records;  // to tell records sharing an id apart
  bool linksBack = true;             // each record's predecessor is the one before it
};

Listed nodesOf(const nodelistrec& nodes) {
  Listed out;
  const noderec* before = nullptr;
  for (const noderec* n = nodes.first.get(); n; before = n, n = n->next.get()) {
    out.ids.push_back(n->id);
    out.records.push_back(n);
    out.linksBack = out.linksBack && n->previous == before;
  }
  out.linksBack = out.linksBack && nodes.last == before && nodes.numNodes == static_cast<int>(out.ids.size());
  return out;
}

Listed elementsOf(const elementlisttype& elements) {
  Listed out;
  const elementrec* before = nullptr;
  for (const elementrec* e = elements.head; e; before = e, e = e->next) {
    out.ids.push_back(e->id);
    out.records.push_back(e);
    out.linksBack = out.linksBack && e->previous == before;
  }
  return out;
}

TEST(MeshIdSortsTest, ListsComeInAscendingIdOrderAndRecordsSharingAnIdKeepTheirOrder) {
  const struct {
    const char* what;
    std::vector<int> ids, sorted;
  } cases[] = {
      {"reversed", {3, 2, 1}, {1, 2, 3}},
      {"ids far above the count", {INT_MAX, 7, 1}, {1, 7, INT_MAX}},
      {"a shared id", {5, 2, 5, 1}, {1, 2, 5, 5}},
  };
  for (const auto& c : cases) {
    MeshFixture mesh;
    for (int id : c.ids) {
      mesh.node(0, 0, 0)->id = id;
      mesh.elementOf({mesh.nodes.last}, false)->id = id;
    }
    // elNewElement puts each new element first: the element list holds the ids backwards.
    const Listed nodesBefore = nodesOf(mesh.nodes), elementsBefore = elementsOf(mesh.elements);
    bool failed = true;
    daSortNodesById(mesh.nodes, &failed);
    EXPECT_FALSE(failed) << c.what;
    daSortElementsById(mesh.elements, &failed);
    EXPECT_FALSE(failed) << c.what;
    for (const auto& [after, before] : {std::pair{nodesOf(mesh.nodes), nodesBefore},
                                        std::pair{elementsOf(mesh.elements), elementsBefore}}) {
      EXPECT_EQ(after.ids, c.sorted) << c.what;
      EXPECT_TRUE(after.linksBack) << c.what;
      // The two records of a shared id stay in the order the list had them.
      std::vector<const void*> shared, sharedBefore;
      for (std::size_t i = 0; i < after.ids.size(); ++i)
        if (after.ids[i] == 5) shared.push_back(after.records[i]);
      for (std::size_t i = 0; i < before.ids.size(); ++i)
        if (before.ids[i] == 5) sharedBefore.push_back(before.records[i]);
      EXPECT_EQ(shared, sharedBefore) << c.what;
    }
  }
}

// With every allocation failing, a list already in order is left alone without a failure, and one
// out of order keeps its order and links and reports the failure.
TEST(MeshIdSortsTest, WhenMemoryRunsOutOnlyAListOutOfOrderReportsIt) {
  const struct {
    const char* what;
    std::vector<int> ids;
    bool failed;
  } cases[] = {
      {"ascending", {1, 4, 9}, false},
      {"one record", {8}, false},
      {"out of order", {4, 1, 9}, true},
  };
  for (const auto& c : cases) {
    RecordingUserInterface ui;
    MeshFixture mesh;
    for (int id : c.ids) mesh.node(0, 0, 0)->id = id;
    const Listed before = nodesOf(mesh.nodes);
    bool failed = !c.failed;
    failAllocationAfter(1);
    daSortNodesById(mesh.nodes, &failed);
    failAllocationAfter(0);
    EXPECT_EQ(failed, c.failed) << c.what;
    const Listed after = nodesOf(mesh.nodes);
    EXPECT_EQ(after.records, before.records) << c.what;
    EXPECT_TRUE(after.linksBack) << c.what;
    const std::vector<std::string> reported =
        c.failed ? std::vector<std::string>{utOutOfMemoryText("daSortNodesById")} : std::vector<std::string>{};
    EXPECT_EQ(ui.takeMessageTexts(), reported) << c.what;
  }
}

}  // namespace
