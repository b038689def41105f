// Properties... under the element, cell and scatter-set tools: a warning when the selection does not
// fit, the dialog when it does.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/tools/EditCommands.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Runs the Properties command under select tools whose selection does not fit and checks the
// warnings. The fixture replaces the element attributes editor with a stub that counts its calls,
// and ui records the messages, so a test can tell a warning from an opened editor.
class SelectionPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seSetElementAttributesEditor([this] { return ++opened; });
  }
  void TearDown() override {
    seSetElementAttributesEditor(nullptr);
    scDeleteAllScatterSets(scGet2DScatterList());
    tnSetCurrentTool(0);
  }
  RecordingUserInterface ui;
  int opened = 0;
};

TEST_F(SelectionPropertiesTest, ElementAndCellToolsWithNothingSelectedWarn) {
  const struct {
    int tool;
    const char* warning;
  } cases[] = {
      {kToolSelect2DMeshElements, kNoMeshElementSelected},
      {kToolSelect3DMeshElements, kNoMeshElementSelected},
      {kToolSelect2DGridCells, kNoGridCellSelected},
      {kToolSelect2DGridJ, kNoGridCellSelected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    tnSetCurrentTool(c.tool);
    // Properties count as available even with nothing selected; it is running the command that
    // warns and returns false.
    EXPECT_TRUE(seHasSelectionProperties());
    EXPECT_FALSE(gnEditSelectionAttributes(false));
    // Comparing with a single text works in each pass because taking the messages also empties the
    // recorder.
    EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{c.warning});
  }
  EXPECT_EQ(opened, 0);
}

TEST_F(SelectionPropertiesTest, TwoSelectedScatterSetsWarnAndNoneOpensNothing) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* first = scCreateScatterSet(list, false);
  scatterrec* second = scCreateScatterSet(list, false);
  tnSetCurrentTool(kToolSelectScatterSet2D);
  // Unlike the element and cell tools, the scatter set tool offers no properties while nothing is
  // selected.
  EXPECT_FALSE(seHasSelectionProperties());
  EXPECT_FALSE(gnEditSelectionAttributes(false));
  seToggleScatterSet(first, false);
  seToggleScatterSet(second, false);
  EXPECT_FALSE(gnEditSelectionAttributes(false));
  // Covers both calls of the command: the first, with no set selected, must have added no message.
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{"You must select only one scatter set to change the properties."});
}

}  // namespace
