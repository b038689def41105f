#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <vector>

#include "app/frame/ui/CommandActions.h"
#include "core/commands/ToolBars.h"
#include "support/ModalDialogs.h"

namespace {

QImage pictureOf(const QAction* action, QIcon::Mode mode) { return action->icon().pixmap(24, 24, mode).toImage(); }

bool hasInk(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) > 0) return true;
  return false;
}

// Every button of every tool bar shows a picture of its own within its bar, greyed when disabled,
// and names itself in a tip (the 1D mesh tools have no names to give).
TEST(ToolIconsTest, EveryButtonHasAPictureOfItsOwnInItsBarAndATip) {
  ensureApplication();
  QWidget owner;
  CommandActions actions(&owner, [](int) { return true; });
  for (const ToolBarDef& bar : cmFrameToolBars()) {
    std::vector<std::pair<int, QImage>> seen;
    for (const ToolButtonDef& button : bar.buttons) {
      if (button.id == 0) continue;
      const QAction* action = actions.command(button.id);
      const QImage picture = pictureOf(action, QIcon::Normal);
      ASSERT_TRUE(hasInk(picture)) << bar.name << " " << button.id;
      EXPECT_NE(pictureOf(action, QIcon::Disabled), picture) << button.id << " is not greyed when disabled";
      for (const auto& [other, otherPicture] : seen)
        EXPECT_NE(picture, otherPicture) << bar.name << ": " << button.id << " looks like " << other;
      seen.emplace_back(button.id, picture);
      if (bar.name != "TB_DYNTOOLS_1DM") { EXPECT_FALSE(action->toolTip().isEmpty()) << button.id; }
    }
  }
}

}  // namespace
