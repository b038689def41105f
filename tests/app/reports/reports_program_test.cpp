// The Reports dialog in the running program: Ctrl+Shift+Alt+R opens "Reports" with its five rows, and
// "Create Report" on "Contours" lists the active TIN's contour lines.
#include <unistd.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/frame/RunningProgramFixture.h"
#include "app/tin/TinCommands.h"
#include "core/shell/CurrentModule.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Ids of the command and of the dialog's list, text and button.
constexpr int kReports = 37824, kReportList = 2776, kReportText = 2133, kCreateReport = 1004;
constexpr int kTinModule = 0;

// The process id in the file name keeps test processes that run at the same time from sharing a
// file.
class ReportsProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    tnDeleteAllTins();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::string file =
      (std::filesystem::temp_directory_path() / ("zelt-reports-" + std::to_string(::getpid()) + ".tin")).string();
};

TEST_F(ReportsProgramTest, ContoursReportListsTheActiveTinsContours) {
  // z = x over 0..100 on an 11 x 11 lattice.
  std::ofstream out(file);
  // The count after VERT has to match the lattice written below: 11 * 11 = 121.
  out << "TIN\nBEGT\nTNAM \"plane\"\nMAT 1\nVERT 121\n";
  // For i = 3 and j = 2 the line is "30 20 30 0", so z repeats x.
  for (int j = 0; j <= 10; ++j)
    for (int i = 0; i <= 10; ++i) out << 10 * i << ' ' << 10 * j << ' ' << 10 * i << " 0\n";
  out << "ENDT\n";
  // Closed before the start, so the program finds the complete file on disk.
  out.close();
  start({"zelt", "-f", file});
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 1; }));
  tinrec* tin = tnGetFirstTin();
  // The file has vertices but no triangles, and contour lines are drawn across triangles.
  triggerWhenAccepted(CMD_TRIANGULATE_TIN);
  ASSERT_TRUE(processUntil([tin] { return tin->triangles.count > 0; }));
  tnGetDisplayOptions().contours.SetOn(1);
  // Switching contours on only asks for them. The lines are ready once the rebuild flag is gone
  // and the TIN holds a contour list.
  ASSERT_TRUE(processUntil([tin] { return !(tin->rebuildFlags & TIN_REBUILD_CONTOUR_LINES) && tin->contours; }));
  // The contour report goes by the current module.
  tnSetCurrentModule(kTinModule);

  EXPECT_EQ(command(kReports)->shortcut(), QKeySequence("Ctrl+Shift+Alt+R"));
  QStringList rows;
  QString report;
  // Becomes true only after the report has been read, so a handler that stops early at a failed
  // ASSERT cannot pass for a finished one.
  bool shown = false;
  whenModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Reports");
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(dialog, kReportList));
    auto* text = qobject_cast<QPlainTextEdit*>(kitDialogItem(dialog, kReportText));
    auto* create = qobject_cast<QPushButton*>(kitDialogItem(dialog, kCreateReport));
    ASSERT_TRUE(list && text && create);
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    create->click();  // no row chosen: nothing
    EXPECT_TRUE(text->toPlainText().isEmpty());
    // Rows count from 0, so 3 is the fourth row, "Contours".
    list->setCurrentRow(3);
    create->click();
    report = text->toPlainText();
    shown = true;
    dialog->close();
  });
  // The commands are updated on every turn of the wait, so that the enabled state reflects the TIN
  // as it is now.
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kReports)->isEnabled();
  }));
  triggerWhenAccepted(kReports);
  ASSERT_TRUE(processUntil([&] { return shown; }));
  EXPECT_EQ(rows, (QStringList{"WASH 3D Flow BCs", "WASH 3D Transport BCs", "WASH 2D BCs", "Contours",
                               "Compare Model Files"}));
  EXPECT_TRUE(report.startsWith("TIN Contours")) << report.toStdString();
  EXPECT_FALSE(report.contains("No contours"));
  // The heading takes one line end, so more than two means at least two contour rows.
  EXPECT_GT(report.count('\n'), 2) << report.toStdString();
}

}  // namespace
