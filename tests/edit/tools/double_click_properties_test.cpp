// A double click in the graphics window with a select tool opens the properties of what the click
// selected, as Edit > Properties does; a single click, or a double click on nothing, opens nothing.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "edit/selection/MapSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ToolDispatch.h"

namespace {

constexpr int kToolSelectArcs = 35330, kArcUnderTheCursor = 7;

TEST(DoubleClickPropertiesTest, ADoubleClickOnAFeatureOpensItsPropertiesAndNothingElseDoes) {
  bool onArc = false;
  edAddModuleToolHandler({kToolSelectArcs}, [&onArc](int, MouseToolEvent, int, int) {
    seClearSelectedFeatureArcs(true);
    if (onArc) seToggleFeatureArc(kArcUnderTheCursor, false);
  });
  int opened = 0;
  seSetMapAttributesEditor([] { return true; }, [&opened] { ++opened; });
  tnSetCurrentTool(kToolSelectArcs);
  struct clickcase {
    const char* what;
    bool onArc, doubleClick;
    int opens;
  };
  const clickcase cases[] = {{"double click on an arc", true, true, 1},
                             {"single click on an arc", true, false, 0},
                             {"double click on nothing", false, true, 0}};
  for (const clickcase& c : cases) {
    onArc = c.onArc;
    opened = 0;
    if (c.doubleClick)
      edToolDoubleClick(MK_LBUTTON_FLAG, 10, 10);
    else
      edToolMouseEvent(MK_LBUTTON_FLAG, 10, 10);
    EXPECT_EQ(opened, c.opens) << c.what;
  }
  seClearSelectedFeatureArcs(true);
  seSetMapAttributesEditor(nullptr, nullptr);
  tnSetCurrentTool(0);
}

}  // namespace
