// The jackknifing summary lists the steps of the set's active dataset as the time-step window does:
// as dates while it shows dates and the dataset has a reference time, else as times.
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>

#include "app/scatter/ui/DlgJackknifeSummary.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "data/DataSet.h"
#include "data/RefTime.h"
#include "data/UnreadableDataSets.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kJackknifedDataSets = 6;
constexpr int kJackknifedSteps = 10;

// A new 2D scatter set of two points.
scatterrec* twoPointSet(scatterlisttype& sets) {
  scatterrec* set = scCreateScatterSet(sets, false);
  for (int k = 0; k < 2; ++k) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, true);
  }
  return set;
}

struct DatesWindow : TimeStepWindow {
  void NotifyActiveChanged(ETreeItem*) override {}
  void Hold(bool) override {}
  bool ShowsDates() const override { return dates; }
  bool dates = false;
};

TEST(JackknifeSummaryDialog, StepsReadAsDatesWhileTheTimeStepWindowShowsDates) {
  if (!qApp) drUseCompatibilityProfile();
  ensureApplication();
  RecordingUserInterface ui;
  scatterlisttype& sets = scGet2DScatterList();
  scatterrec* set = twoPointSet(sets);
  reftimerec start;
  start.year = 2004, start.month = 2, start.day = 29;
  EDataSetList::ScalarSteps steps;
  steps.name = "conc";
  steps.refTime = fnDateFromRefTime(start).days;
  steps.times = {0.0, 2.0};
  steps.values = {{1.0f, 2.0f}, {3.0f, 4.0f}};
  functionrec* conc = set->points.scalars.NewScalarDataSet(SCATTER_KIND_2D, steps, nullptr, nullptr);
  ASSERT_NE(conc, nullptr);
  scSetActiveScatterSet(sets, set);
  DatesWindow window;
  ptTree().SetTimeStepWindow(&window);
  for (const bool dates : {false, true}) {
    window.dates = dates;
    std::vector<std::string> labels;
    CDlgJackknifeSummary dialog(SCATTER_KIND_2D);
    whenModal([&labels](QWidget* shown) {
      auto* list = qobject_cast<QListWidget*>(kitDialogItem(shown, kJackknifedSteps));
      for (int row = 0; list && row < list->count(); ++row) labels.push_back(list->item(row)->text().toStdString());
      shown->close();
    });
    dialog.DoModal();
    const std::vector<std::string> expected{fnFormatTimestepLabel(0.0, steps.refTime, dates),
                                            fnFormatTimestepLabel(2.0, steps.refTime, dates)};
    EXPECT_EQ(labels, expected) << (dates ? "dates" : "times");
  }
  EXPECT_NE(fnFormatTimestepLabel(2.0, steps.refTime, true), fnFormatTimestepLabel(2.0, steps.refTime, false));
  ptTree().SetTimeStepWindow(nullptr);
  scDeleteScatterSet(sets, set);
}

// A dataset whose values cannot be read gives the warning and no numbers: the ones shown for the
// pair chosen before would pass for the new pair's.
TEST(JackknifeSummaryDialog, AnUnreadableDatasetLeavesNoStatisticsShowing) {
  if (!qApp) drUseCompatibilityProfile();
  ensureApplication();
  RecordingUserInterface ui;
  scatterlisttype& sets = scGet2DScatterList();
  scatterrec* set = twoPointSet(sets);
  EDataSetList::ScalarSteps steps;
  steps.times = {0.0};
  steps.values = {{1.0f, 2.0f}};
  steps.name = "conc";
  functionrec* conc = set->points.scalars.NewScalarDataSet(SCATTER_KIND_2D, steps, nullptr, nullptr);
  steps.name = "lost";
  functionrec* lost = set->points.scalars.NewScalarDataSet(SCATTER_KIND_2D, steps, nullptr, nullptr);
  ASSERT_NE(conc, nullptr);
  ASSERT_NE(lost, nullptr);
  std::filesystem::remove(lost->GetFilePath());
  set->points.scalars.SetActive(conc);
  scSetActiveScatterSet(sets, set);
  CDlgJackknifeSummary dialog(SCATTER_KIND_2D);
  QString before, after;
  whenModal([&](QWidget* shown) {
    before = dialog.StatisticText(0);
    if (auto* list = qobject_cast<QListWidget*>(kitDialogItem(shown, kJackknifedDataSets))) list->setCurrentRow(1);
    after = dialog.StatisticText(0);
    shown->close();
  });
  dialog.DoModal();
  EXPECT_EQ(before, "0") << "a dataset against itself";
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Problem reading binary file. Unable to compute error.");
  EXPECT_EQ(after, "");
  // The failed read listed the dataset for the next redraw's report; later tests start without it.
  fnResetUnreadableDataSets();
  scDeleteScatterSet(sets, set);
}

}  // namespace
