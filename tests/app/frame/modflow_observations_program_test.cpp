// MODFLOW > Observations... in the running program: the head-observation coverages listed with
// their use marks, a cleared mark leaving the coverage's points out of the head file, Cancel
// keeping the marks, and the message shown without such coverages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ModflowProgramFixture.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/ObservationFiles.h"
#include "models/modflow/observations/ui/CDlgMf2kObsDlog.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

constexpr int kObservations = 37486;

// The tests make coverages with headCoverage, work on the dialog through run, and judge the marks
// by the coverage attributes and by the text of the head file that writtenHeadFile exports.
class ObservationsProgramTest : public ModflowSettingsProgramFixture {
 protected:
  // A coverage of a MODFLOW conceptual model measuring heads, with one observation point.
  coveragerec* headCoverage(const std::set<std::string>& measurements, const std::string& simulator = "MODFLOW") {
    // Each call makes a conceptual model of its own, so two calls give two coverages under two
    // models, and the simulator name can differ between them.
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = simulator;
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, item);
    ECovAtts* atts = fcGetCoverageAtts(c);
    atts->SetObsTypes(measurements);
    atts->m_obsOption = 1;  // by the point's layer
    // Done once the measurements and the option are set and before the point is filled in, since
    // the Type and Layer values below are set by column name in these tables.
    atts->RebuildTables();
    fpointrec* p = nullptr;
    const Point3d at{15.0, 15.0, 5.0};
    feNewFeaturePoint(c, &p, 'p', &at);
    // The row is looked up by the point's id for each value, so nothing here depends on where the
    // new point stands in the table.
    EAttTable& table = *atts->GetTable(FK_POINT);
    table.SetStringValueByName(table.FindRowById(p->info->id), "Type", "obs. pt");
    table.SetIntValueByName(table.FindRowById(p->info->id), "Layer", 1);
    return c;
  }
  // Opens the dialog, acts on it and waits for it to close.
  void run(const std::function<void(CDlgMf2kObsDlog&)>& action) {
    bool acted = false;
    whenModal([&acted, action](QWidget* dialog) {
      auto* observations = dynamic_cast<CDlgMf2kObsDlog*>(dialog);
      // A fatal assertion leaves just this lambda. With another dialog acted stays false, so the
      // wait below fails as well and the test does not go on unnoticed.
      ASSERT_NE(observations, nullptr);
      acted = true;
      action(*observations);
    });
    runInModule(MODULE_3DGRID, kObservations);
    ASSERT_TRUE(processUntil([&acted] { return acted && !QApplication::activeModalWidget(); }));
  }
  static void press(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }
  // The head file as the package set's observation files write it; a warning shown while it is
  // written is answered and kept.
  static std::string writtenHeadFile(std::string* warning = nullptr) {
    // The handler is set only when the caller expects a warning; a plain call expects the file to
    // be written without one.
    if (warning)
      whenModal([warning](QWidget* shown) {
        if (auto* box = qobject_cast<QMessageBox*>(shown)) *warning = box->text().toStdString();
        qobject_cast<QDialog*>(shown)->accept();
      });
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "obs_program_test";
    std::filesystem::create_directories(folder);
    std::string failed;
    // EXPECT is used because a fatal gtest assertion cannot stand in a function that returns a
    // value. After a failed export the file may be absent, and the text is then empty.
    EXPECT_TRUE(mfExportObservations(*mfSimulation(), (folder / "site").string(), failed)) << failed;
    std::ifstream in(folder / "site.hob");
    std::stringstream text;
    text << in.rdbuf();
    // Removed once the text is in memory, so a later call cannot read the file of an earlier one.
    std::filesystem::remove_all(folder);
    return text.str();
  }
};

TEST_F(ObservationsProgramTest, ClearingAUseMarkLeavesTheCoverageOutOfTheHeadFile) {
  coveragerec* steady = headCoverage({"Head"});
  coveragerec* transient = headCoverage({"Trans. Head"});
  std::vector<std::string> texts;
  bool gridShown = false;
  run([&](CDlgMf2kObsDlog& dialog) {
    CSpreadSheetZELT* grid = dialog.Grid();
    // Visibility has to be read here, since a closed dialog's children no longer count as visible.
    gridShown = grid->isVisible();
    for (int r = 0; r < grid->GetRowCount(); ++r)
      for (int c = 0; c < 3; ++c) texts.push_back(grid->GetItemText(r, c));
    // Row 0 holds the headings, so row 1 is the first coverage made, the steady one, and column 0
    // is its use mark.
    toggleSheetCheck(grid, 1, 0);
    press(&dialog, IDC_KIT_OK);
  });
  EXPECT_TRUE(gridShown);
  // Three rows of three cells, kept row by row: cell (r, c) is texts[3 * r + c], so texts[4] is
  // the first coverage's name and texts[8] the second one's measurement. The size is asserted
  // before those indexes are used.
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0], "Use");
  EXPECT_EQ(texts[1], "Coverage");
  EXPECT_EQ(texts[2], "Measurement");
  EXPECT_EQ(texts[4], steady->GetName());
  EXPECT_EQ(texts[5], "Head");
  EXPECT_EQ(texts[8], "Trans. Head");
  EXPECT_FALSE(fcGetCoverageAtts(steady)->m_useForModflow);
  EXPECT_TRUE(fcGetCoverageAtts(transient)->m_useForModflow);
  EXPECT_NE(testProjectModifiedFlags(PM_MODFLOW), 0);
  // The steady model's only head coverage left is the transient one: it is reported, not written.
  std::string warning;
  EXPECT_EQ(writtenHeadFile(&warning).find("hed1"), std::string::npos);
  EXPECT_EQ(warning, "MODFLOW is steady state and one or more of the observation coverages are transient.");

  // The marks are swapped directly in the attributes. With the steady coverage in use "hed1"
  // appears in the file, which shows that its absence above came from the cleared mark.
  fcGetCoverageAtts(transient)->m_useForModflow = false;
  fcGetCoverageAtts(steady)->m_useForModflow = true;
  EXPECT_NE(writtenHeadFile().find("hed1"), std::string::npos);
  // The mark is toggled but the dialog cancelled, so the steady coverage must still be in use.
  run([&](CDlgMf2kObsDlog& dialog) {
    toggleSheetCheck(dialog.Grid(), 1, 0);
    press(&dialog, IDC_KIT_CANCEL);
  });
  EXPECT_TRUE(fcGetCoverageAtts(steady)->m_useForModflow);
}

TEST_F(ObservationsProgramTest, ACoverageMeasuringBothIsListedAsHeadAndOtherModelsAreNot) {
  // Made first, so if coverages of other models were listed this one would take row 1 and raise
  // the row count to 3.
  headCoverage({"Head"}, "MT3DMS");
  coveragerec* both = headCoverage({"Head", "Trans. Head"});
  std::vector<std::string> row;
  int rows = 0;
  run([&](CDlgMf2kObsDlog& dialog) {
    rows = dialog.Grid()->GetRowCount();
    // The test on rows keeps the loop from reading a row that is not there; the size check below
    // then reports the lack.
    for (int c = 0; c < 3 && rows > 1; ++c) row.push_back(dialog.Grid()->GetItemText(1, c));
    press(&dialog, IDC_KIT_CANCEL);
  });
  EXPECT_EQ(rows, 2);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[1], both->GetName());
  EXPECT_EQ(row[2], "Head");
}

TEST_F(ObservationsProgramTest, WithoutCoveragesTheMessageShowsAndOkStoresTheWeights) {
  // Both start opposite to what is expected, so the checks depend on the dialog having been read.
  bool messageShown = false, gridShown = true;
  run([&](CDlgMf2kObsDlog& dialog) {
    messageShown = kitDialogItem(&dialog, IDC_OBS_NO_COVERAGES)->isVisible();
    gridShown = dialog.Grid()->isVisible();
    auto* drain = dynamic_cast<CEditZELTFloat*>(kitDialogItem(&dialog, IDC_OBS_DRAIN_WEIGHT));
    drain->SetDouble(2.5, -1);
    // Setting a value from code does not count as finishing an edit, so the signal is sent by hand
    // as leaving the field would send it.
    emit drain->editingFinished();
    press(&dialog, IDC_KIT_OK);
  });
  EXPECT_TRUE(messageShown);
  EXPECT_FALSE(gridShown);
  // The drain weight is entry 3 of the group weights; entry 0 was not touched and keeps 1.0.
  EXPECT_EQ(mfSimulation()->groupWeights[3], 2.5);
  EXPECT_EQ(mfSimulation()->groupWeights[0], 1.0);
}

}  // namespace
