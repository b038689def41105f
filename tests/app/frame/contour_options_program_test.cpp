/*
 * Takes a generated sloping plane from a TIN file through triangulation and the contour options
 * dialog to finished fills, lines and labels. The fixture writes the file under a name holding the
 * process id, and the test opens it at start, triangulates it by command and works the dialog from
 * a callback while it is modal. The contour options outlive a single test, so teardown resets them
 * after the program has stopped.
 */
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CommandActions.h"
#include "app/tin/TinCommands.h"
#include "core/commands/CommandRouter.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/ui/DlgContourOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kTinDataCalculator = 37649, kTinContourLabelOptions = 37651, kTinContourOptions = 37652,
              kTinVectorOptions = 37657;
constexpr int IDC_METHOD = 1948, IDC_LABEL_EVERY = 2004;

class ContourOptionsProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    // The TIN goes here, on the UI thread, before the program empties the project on its own thread.
    tnDeleteAllTins();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
    cnResetContourOptions();
  }
  // z = x over 0..100 on an 11 x 11 lattice, not yet triangulated.
  void writePlane() {
    // The header's 121 must equal the 11 by 11 vertices written below. For example, i = 3 and j =
    // 2 give the line "30 20 30 0", with z equal to x.
    std::ofstream out(file);
    out << "TIN\nBEGT\nTNAM \"plane\"\nMAT 1\nVERT 121\n";
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 10; ++i) out << 10 * i << ' ' << 10 * j << ' ' << 10 * i << " 0\n";
    out << "ENDT\n";
  }
  bool enabled(int id) {
    // The enabled state is refreshed first, as the action could otherwise still show the state
    // from before the last change.
    app->frame()->actions().updateCommands();
    return command(id)->isEnabled();
  }
  std::string file =
      (std::filesystem::temp_directory_path() / ("zelt-contour-plane-" + std::to_string(::getpid()) + ".tin")).string();
};

TEST_F(ContourOptionsProgramTest, LinearAndColorFillFromTheTinDataMenuFillsAndLabelsThePlane) {
  writePlane();
  start({"zelt", "-f", file});
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 1; }));
  tinrec* tin = tnGetFirstTin();
  triggerWhenAccepted(CMD_TRIANGULATE_TIN);
  ASSERT_TRUE(processUntil([tin] { return tin->triangles.count > 0; }));
  for (int id : {kTinContourLabelOptions, kTinContourOptions, kTinVectorOptions}) EXPECT_TRUE(enabled(id)) << id;
  EXPECT_TRUE(cmHasCommandHandler(kTinDataCalculator)) << "enabled once the active TIN has datasets";

  tnGetDisplayOptions().contours.SetOn(1);
  whenModal([](QWidget* w) {
    auto* sheet = dynamic_cast<CDlgContourOptions*>(w);
    ASSERT_NE(sheet, nullptr);
    auto* method = qobject_cast<QComboBox*>(kitDialogItem(&sheet->General(), IDC_METHOD));
    method->setCurrentIndex(kContourLinearAndFill);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand for the dialog to notice the new method.
    emit method->activated(kContourLinearAndFill);
    qobject_cast<QAbstractButton*>(kitDialogItem(&sheet->General(), IDC_LABEL_EVERY))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_OK))->click();
  });
  triggerWhenAccepted(kTinContourOptions);
  ASSERT_TRUE(processUntil([] { return cnGetContourOptions(0).method == kContourLinearAndFill; }));
  EXPECT_TRUE(cnGetLabelOptions().attributes.IsOn());
  // The next drawing builds the fill and the lines, whose labels the overlay then draws.
  EXPECT_TRUE(processUntil([tin] {
    // Cleared rebuild flags alone are not enough: the contours and their labels must exist too,
    // which takes a drawing pass, hence the polling.
    return !(tin->rebuildFlags & (TIN_REBUILD_FILLED_CONTOURS | TIN_REBUILD_CONTOUR_LINES)) && tin->contours &&
           tin->contourLabels;
  }));
}

}  // namespace
