// The three cutting tools with nothing to cut: each names what is missing and draws no polyline; a
// right click with the solids' tool does nothing at all.
#include <gtest/gtest.h>

#include "app/xsect/XSectCommands.h"
#include "core/shell/CurrentModule.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/solid/records/Solid.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kCutSolids = 0x8302, kCutMesh = 0x8707, kCutGrid = 0x8802;

TEST(CuttingTools, NameWhatIsMissing) {
  xsInstallXSectCommands();
  solidrec* hidden = soNewSolid(false, "", "", nullptr);
  ASSERT_NE(hidden, nullptr);
  hidden->visible = false;
  const struct {
    const char* name;
    int tool, flags;
    const char* warning;  // null: nothing shown
  } cases[] = {
      {"solids, all hidden", kCutSolids, MK_LBUTTON_FLAG, "No visible solids to cut cross section through."},
      {"solids, right button", kCutSolids, MK_RBUTTON_FLAG, nullptr},
      {"no 3D grid", kCutGrid, MK_LBUTTON_FLAG, "no grid for cross section."},
      {"no 3D mesh", kCutMesh, MK_LBUTTON_FLAG, "no mesh for cross section."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUserInterface ui;
    tnSetCurrentTool(c.tool);
    edToolMouseEvent(c.flags, 10, 10);
    if (!c.warning) {
      EXPECT_TRUE(ui.messages.empty());
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.warning);
  }
  tnSetCurrentTool(0);
  soDeleteAllSolids();
}

}  // namespace
