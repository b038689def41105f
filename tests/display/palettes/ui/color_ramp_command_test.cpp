// "Color Ramp Options..." from the TIN Data menu: choosing the intensity ramp recolours a TIN
// shown with colour fill, and a palette turned into values spans the range the contours use.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>

#include <string>
#include <vector>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "base/text/GuidText.h"
#include "core/commands/CommandRouter.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ProjectTree.h"
#include "display/ColorRampSettings.h"
#include "display/DrawScene.h"
#include "display/Palettes.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/ui/ColorRampOptionsCommand.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinTriangulation.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"

namespace {

// Used only to ask the router whether a handler is bound; the tests then call the handler
// directly.
constexpr int kTinColorRampOptions = 37650;

// Brings up a real OpenGL window with only the TIN drawing steps installed. The palettes,
// settings, tree and handlers are shared by the whole process, so SetUp puts them back before each
// test and no test may count on what another left.
class ColorRampCommandTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The profile is chosen before the application and any window are made, since Qt takes the
    // default surface format when a context is created.
    drUseCompatibilityProfile();
    ensureApplication();
  }
  void SetUp() override {
    ptResetTree();
    tnResetTinModule();
    dpResetDrawCallbacks();
    dpResetDispAttState();
    drResetDrawState();
    cnResetContourOptions();
    paDeleteAllPalettes();
    paExchangeColorRampSettings(2);
    tnInstallTinDisplay();
    tnExchangeDisplayOptions(2);
    // With the steps cleared and just these two added, dpDisplayAll draws TINs and nothing else.
    dpResetSceneSteps();
    dpAddSceneStep(dpSceneStep::Tins, dpDisplayTins);
    dpAddSceneStep(dpSceneStep::TinTranslucent, dpDisplayTranslucentTins);
    dpInstallColorRampOptionsCommand();
    window.resize(64, 48);
    window.show();
    // The window becomes an OpenGL window only while events are processed, so the loop pumps them
    // for up to ten seconds. The assertion after it turns a timeout into a failure instead of a
    // hang.
    QElapsedTimer timer;
    timer.start();
    while (!window.record().isOpenGL() && timer.elapsed() < 10000) QApplication::processEvents();
    ASSERT_TRUE(window.record().isOpenGL());
    // The number must be the one the window member was built with, or drawing would go to no
    // window of this fixture.
    ASSERT_EQ(drSetCurrentGraphicsWindow(21, -1), 0);
  }
  void TearDown() override {
    dpResetSceneSteps();
    // The window member is destroyed after TearDown, so it is deselected while it still exists.
    drSetCurrentGraphicsWindow(-1, -1);
    tnResetTinModule();
    ptResetTree();
    cmResetCommandHandlers();
  }

  // z = x over 0..100 on a lattice, each vertex's scalar its z, shown with colour-filled contours.
  static tinrec* makeFilledPlane() {
    // The lattice is 5 by 5 with a spacing of 25; at i = 3 a vertex has x, z and scalar all 75. A
    // scalar equal to z makes the data range exactly 0 to 100.
    tinrec* tin = tnNewTin(false, nullptr, "plane");
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 4; ++i) {
        vertexrec* v = nullptr;
        vrAddVertex(tin->vertices, v, true);
        v->x = 25.0 * i, v->y = 25.0 * j, v->z = 25.0 * i;
        v->scalarValue = static_cast<float>(v->z);
      }
    // Triangulation needs the whole vertex list, so it comes after both loops.
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    tnSetActiveTin(tin);
    tnGetDisplayOptions().contours.SetOn(1);
    cnGetContourOptions(0).method = kContourColorFill;
    return tin;
  }

  RecordingUserInterface ui;
  CGraphicsWindow window{21};
};

TEST_F(ColorRampCommandTest, ChoosingTheIntensityRampRecoloursTheFill) {
  tinrec* tin = makeFilledPlane();
  ASSERT_GT(tin->triangles.count, 0);
  ASSERT_EQ(paGetColorRampSettings().method, kRampHue);
  dpDisplayAll();
  // This must be a copy: the table is rebuilt by the second draw, and the two are compared
  // afterwards.
  const std::vector<drColor> hueFill = drGetColorRampTable();
  ASSERT_FALSE(hueFill.empty());
  EXPECT_EQ(hueFill.front().blue, 255) << "the default hue ramp starts at blue";
  // The fill is kept as a display list named after the TIN's guid; finding it shows that the
  // contours were really drawn.
  ASSERT_NE(window.record().lists.find("TIN_" + utGuidToText(tin->guid) + "_fcontour"), nullptr);

  ASSERT_TRUE(cmCommandIsHandled(kTinColorRampOptions));
  // The callback is registered first because the command does not return until its dialog closes.
  // The ramp button is pressed in a pass of its own, before OK ends the dialog.
  whenModal([](QWidget* modal) {
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
      if (b->text() == "Intensity ramp") b->click();
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
      if (b->text() == "OK") b->click();
  });
  // The menu runs bound commands only beside a waiting application thread; the handler is the routine.
  ASSERT_TRUE(dpEditColorRampOptions(MODULE_TIN));
  EXPECT_EQ(paGetColorRampSettings().method, kRampIntensity);
  EXPECT_EQ(paGetColorRampSettings().minHue, 0.0);
  EXPECT_EQ(paGetColorRampSettings().maxHue, 360.0) << "the intensity 1 is kept on the 0..360 scale";

  dpDisplayAll();
  const std::vector<drColor>& intensityFill = drGetColorRampTable();
  // An equal size shows that only the colours changed, not the number of steps.
  ASSERT_EQ(intensityFill.size(), hueFill.size());
  const drColor& low = intensityFill.front();
  EXPECT_EQ(low.red + low.green + low.blue, 0) << "the intensity ramp starts at black: the fill was rebuilt";
}

TEST_F(ColorRampCommandTest, APaletteTurnedIntoValuesSpansTheContourRange) {
  makeFilledPlane();  // data 0 .. 100
  EContourOptions& contours = cnGetContourOptions(0);
  contours.useSpecifiedRange = true;
  contours.rangeMin = 20.0;
  contours.rangeMax = 60.0;
  // The list takes ownership, and the raw pointer it gives back is used to read the palette after
  // the dialog has closed.
  auto made = std::make_unique<paletterec>();
  made->name = "p";
  made->colors = {{10, 0, 0, 0}, {20, 0, 0, 0}};
  made->values = {0.0, 1.0};
  paletterec* palette = paAddPalette(std::move(made));
  ASSERT_TRUE(paSetCurrentPalette(palette));
  paGetColorRampSettings().method = kRampPalette;

  constexpr int kValuesAs = 20;
  whenModal([](QWidget* modal) {
    auto* valuesAs = qobject_cast<QComboBox*>(kitDialogItem(modal, kValuesAs));
    ASSERT_NE(valuesAs, nullptr);
    valuesAs->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, so setting the index in code has to
    // be followed by the signal.
    emit valuesAs->activated(1);
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
      if (b->text() == "OK") b->click();
  });
  ASSERT_TRUE(dpEditColorRampOptions(MODULE_TIN));
  EXPECT_EQ(palette->useValues, 1);
  // Fractions 0 and 1 become 20 + 0 * 40 and 20 + 1 * 40. Had the data range been used, the result
  // would be 0 and 100.
  EXPECT_EQ(palette->values, (std::vector<double>{20.0, 60.0})) << "the specified contour range, not the data's";
}

// The palette list keeps what was done to it even when the dialog is cancelled: a change to the
// palette the fill uses recolours it, and any change counts as a change of the project.
TEST_F(ColorRampCommandTest, PaletteEditsKeptAfterCancelRecolourAndMarkTheProject) {
  const struct {
    const char* action;  // the button pressed before Cancel; empty for none
    bool modified;
    unsigned char firstRed;  // of the fill's lowest colour after the next draw
  } cases[] = {{"", false, 255}, {"Reverse", true, 0}, {"Delete Palette", true, 0}};
  paInstallPaletteSource();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    // SetUp runs once for the test and not for each row, so every pass clears the palettes, the
    // current index and the display attributes itself.
    paDeleteAllPalettes();
    paSetCurrentPaletteIndex(-1);
    dpResetDispAttState();
    makeFilledPlane();
    auto made = std::make_unique<paletterec>();
    made->name = "red to blue";
    made->colors = {{255, 0, 0, 0}, {0, 0, 255, 0}};
    made->values = {0.0, 1.0};
    ASSERT_TRUE(paSetCurrentPalette(paAddPalette(std::move(made))));
    paGetColorRampSettings().method = kRampPalette;
    paGetColorRampSettings().minHue = 0.0;
    paGetColorRampSettings().maxHue = 1.0;
    dpSetColorRamp(0);
    dpDisplayAll();
    ASSERT_FALSE(drGetColorRampTable().empty());
    ASSERT_EQ(drGetColorRampTable().front().red, 255);
    // Setting up the pass may mark the project too; clearing the flags last leaves only what the
    // dialog does.
    daResetProjectState();

    // The empty action is tested for before captions are compared, or a button without a caption
    // would be pressed in the first row.
    const std::string action = c.action;
    whenModal([&action](QWidget* modal) {
      for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
        if (!action.empty() && b->text() == QString::fromStdString(action)) b->click();
      for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
        if (b->text() == "Cancel") b->click();
    });
    EXPECT_FALSE(dpEditColorRampOptions(MODULE_TIN));
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.modified);
    EXPECT_EQ(paGetColorRampSettings().method, kRampPalette) << "Cancel keeps the method";
    dpDisplayAll();
    ASSERT_FALSE(drGetColorRampTable().empty());
    // Reversing puts blue at the low end, so red falls from 255 to 0; with the palette deleted the
    // lowest colour has no red either, although the method still asks for a palette.
    EXPECT_EQ(drGetColorRampTable().front().red, c.firstRed);
  }
}

}  // namespace
