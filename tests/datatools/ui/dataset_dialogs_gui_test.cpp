#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "DialogFixture.h"
#include "DataSetItemsFixture.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/InactiveValues.h"
#include "data/tools/ui/DlgDataCalculator.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/ui/QtDates.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/ui/TreeNodeIcons.h"

namespace {
class DataSetDialogsGuiTest : public DialogFixture<DataSetItemsFixture> {};

// Counts the reloads of the time-step list.
struct CountingTimeStepWindow : TimeStepWindow {
  void NotifyActiveChanged(ETreeItem*) override {}
  void Hold(bool hold) override {
    if (hold)
      ++held;
    else if (held > 0 && --held == 0)
      ++reloads;
  }
  bool ShowsDates() const override { return false; }
  int held = 0, reloads = 0;
};

TEST_F(DataSetDialogsGuiTest, SelectingATransientDatasetWithAllSteps) {
  functionrec* steady = scalar("steady", root, {{1, 2}});
  functionrec* transient = scalar("transient", root, {{1, 2}, {3, 4}, {5, 6}});
  vector("velocity", root);
  transient->SetCurrentTimestep(1);
  whenModal([&](QWidget* widget) {
    auto* dialog = dynamic_cast<CDlgFnSelectDataset*>(widget);
    ASSERT_TRUE(dialog);
    // The root and the two scalar datasets; the vector dataset is not offered.
    EXPECT_EQ(dialog->Tree()->topLevelItem(0)->childCount(), 2);
    // Each entry shows its node's normal icon, and its selected one while selected.
    QTreeWidgetItem* entry = dialog->Tree()->topLevelItem(0)->child(0);
    auto* node = static_cast<ETreeItem*>(entry->data(0, Qt::UserRole).value<void*>());
    int normal = 0, selected = 0;
    node->GetIcons(normal, selected);
    ASSERT_GT(normal, 0);
    EXPECT_EQ(entry->icon(0).pixmap(kTreeIconSize).toImage(), treeIconPixmap(normal).toImage());
    EXPECT_EQ(entry->icon(0).pixmap(kTreeIconSize, QIcon::Selected).toImage(),
              treeIconPixmap(selected > 0 ? selected : normal).toImage());
    EXPECT_EQ(dialog->Steps()->count(), 3);
    EXPECT_TRUE(dialog->Steps()->isEnabled());
    EXPECT_EQ(dialog->Steps()->currentRow(), 1);
    dialog->AllSteps()->click();
    EXPECT_FALSE(dialog->Steps()->isEnabled());
    dialog->EndDialog(1);
  });
  bool all = false;
  int step = -1;
  EXPECT_EQ(fnSelectDataset(root, true, &all, &step, 2, 2, transient), transient);
  EXPECT_TRUE(all);
  EXPECT_EQ(step, 1);

  whenModal([&](QWidget* widget) {
    auto* dialog = dynamic_cast<CDlgFnSelectDataset*>(widget);
    EXPECT_FALSE(dialog->Steps()->isEnabled());
    EXPECT_FALSE(dialog->AllSteps()->isEnabled());
    dialog->EndDialog(2);
  });
  step = 7;
  EXPECT_EQ(fnSelectDataset(root, true, &all, &step, 2, 2, steady), nullptr);
  EXPECT_EQ(step, 7);
}

// A folder clicked where only datasets may be chosen hands the selection to a dataset the dialog
// shows, even when the first dataset inside it lies in a stochastic folder that the dialog leaves out.
TEST_F(DataSetDialogsGuiTest, AFolderLeadsToADatasetTheDialogShows) {
  functionrec* before = scalar("before", root, {{1, 2}});
  ETreeItem* folder = ptNewFolder(root, false);
  ETreeItem* runs = ptInsertItem(folder, std::make_unique<ETreeItemSTOFolder>(), false, nullptr);
  ETreeItemSolution* run = fnNewSolution(runs, MK_GRID3D, "/runs/r1.mfs", SOLUTION_MODFLOW);
  scalar("hidden", run, {{1, 2}});
  functionrec* inside = scalar("inside", folder, {{1, 2}, {3, 4}});
  auto clickTheFolder = [&](QTreeWidget* tree, QListWidget* steps, auto chosen) {
    QTreeWidgetItem* entry = tree->topLevelItem(0)->child(1);
    ASSERT_EQ(entry->childCount(), 1);
    tree->setCurrentItem(entry);
    ASSERT_TRUE(tree->currentItem());
    EXPECT_TRUE(tree->currentItem()->text(0).endsWith("inside"));
    EXPECT_EQ(chosen(), inside);
    EXPECT_EQ(steps->count(), 2);
  };
  whenModal([&](QWidget* widget) {
    auto* dialog = dynamic_cast<CDlgFnSelectDataset*>(widget);
    ASSERT_TRUE(dialog);
    clickTheFolder(dialog->Tree(), dialog->Steps(), [dialog] { return dialog->m_dataset; });
    dialog->EndDialog(1);
  });
  bool all = false;
  int step = -1;
  EXPECT_EQ(fnSelectDataset(root, true, &all, &step, 2, 2, before), inside);

  CDlgDataCalculator calculator(root, &grid.scalars, 2, 2);
  whenModal([&](QWidget*) {
    clickTheFolder(calculator.Tree(), calculator.Steps(), [&] { return calculator.Selected(); });
    calculator.EndDialog(1);
  });
  calculator.DoModal();
}

// The arrow keys move the tree's current item without a click: both dialogs follow it.
TEST_F(DataSetDialogsGuiTest, KeyboardSelectionChoosesTheDatasetAndItsSteps) {
  scalar("steady", root, {{1, 2}});
  functionrec* transient = scalar("transient", root, {{1, 2}, {3, 4}, {5, 6}});
  auto stepsFollowTheKeys = [](QTreeWidget* tree, QListWidget* steps) {
    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(steps->count(), 1);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem()->text(0).endsWith("transient"), true);
    EXPECT_EQ(steps->count(), 3);
  };
  whenModal([&](QWidget* widget) {
    auto* dialog = dynamic_cast<CDlgFnSelectDataset*>(widget);
    ASSERT_TRUE(dialog);
    stepsFollowTheKeys(dialog->Tree(), dialog->Steps());
    dialog->EndDialog(1);
  });
  bool all = false;
  int step = -1;
  EXPECT_EQ(fnSelectDataset(root, true, &all, &step, 2, 2, nullptr), transient);

  CDlgDataCalculator calculator(root, &grid.scalars, 2, 2);
  whenModal([&](QWidget*) {
    stepsFollowTheKeys(calculator.Tree(), calculator.Steps());
    EXPECT_EQ(calculator.Selected(), transient);
    calculator.EndDialog(1);
  });
  calculator.DoModal();
}

TEST_F(DataSetDialogsGuiTest, InformationShowsStatisticsAndRenames) {
  functionrec* d = scalar("head", root, {{1, 2, 3, 4}});
  CountingTimeStepWindow timeSteps;
  ptTree().SetTimeStepWindow(&timeSteps);
  CDlgFnDataSetInfo dialog(d, 1000, 4, 4);
  whenModal([&](QWidget*) {
    EXPECT_EQ(dialog.windowTitle(), "Scalar Data Set Info");
    EXPECT_EQ(dialog.Statistics()->item(6, 1)->text(), "2.5");
    EXPECT_EQ(dialog.Statistics()->item(7, 1)->text(), "3.0");
    EXPECT_EQ(dialog.CurrentHistogram().counts.size(), static_cast<std::size_t>(dialog.Intervals()->value()));
    dialog.Properties()->item(1, 1)->setText("water/level");
    static_cast<CDialogZELT&>(dialog).OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(d->GetName(), "waterlevel");
  EXPECT_EQ(timeSteps.reloads, 1) << "the time-step list shows the new name";
  ptTree().SetTimeStepWindow(nullptr);
  EXPECT_EQ(ui.messages.back().text.find("These characters will be removed.") != std::string::npos, true);
  EXPECT_EQ(d->GetRefTime(), DATASET_NONE);
}

// With dates, "First time step time:" shows the first step's date (reference date plus its time);
// OK with that date untouched keeps the reference time, and a new date moves it by the same amount.
// The box shows whole seconds: a reference time or step time with a fraction of a second is not
// rounded by an OK that leaves the date alone.
TEST_F(DataSetDialogsGuiTest, FirstStepDateShowsAndSetsTheReferenceTime) {
  struct Case {
    double reference;  // days; 40000 is 6 July 2009, 00:00
    double firstTime;  // days, the default time unit
    double daysMoved;  // the date typed over the shown one, in days
  } cases[] = {{40000.0, 2.0, 0.0},       {40000.0, 2.0, 3.0},       {40000.0, 0.0, 1.0},
               {40000.0, 0.1234567, 0.0}, {40000.1234567, 2.0, 0.0}, {40000.1234567, 0.5, 1.0}};
  for (const Case& c : cases) {
    const double reference = c.reference;
    functionrec* d = scalar("head", root, {{1, 2}, {3, 4}}, nullptr, {c.firstTime, c.firstTime + 5.0}, reference);
    CDlgFnDataSetInfo dialog(d, 1000, 2, 2);
    whenModal([&](QWidget*) {
      auto* first = qobject_cast<QDateTimeEdit*>(dialog.Properties()->cellWidget(6, 1));
      ASSERT_TRUE(first);
      EXPECT_EQ(first->dateTime().toString(Qt::ISODate),
                fnQtDateTime(EDate{reference + c.firstTime, true}).toString(Qt::ISODate));
      first->setDateTime(first->dateTime().addDays(static_cast<qint64>(c.daysMoved)));
      static_cast<CDialogZELT&>(dialog).OnOK();
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_DOUBLE_EQ(d->GetRefTime(), reference + c.daysMoved)
        << c.reference << " " << c.firstTime << " " << c.daysMoved;
  }
}

// The first step's date stands in one box, which keeps what was typed into it while the statistics
// are filled again, and goes when dates are no longer used.
TEST_F(DataSetDialogsGuiTest, ATypedFirstStepDateOutlastsTheStatisticsRefills) {
  const double reference = 40000.0;
  functionrec* d = scalar("head", root, {{1, 2}, {3, 4}}, nullptr, {0.0, 5.0}, reference);
  CDlgFnDataSetInfo dialog(d, 1000, 2, 2);
  auto dateBoxes = [&dialog] {
    int shown = 0;
    for (const QDateTimeEdit* box : dialog.findChildren<QDateTimeEdit*>()) shown += box->isVisible();
    return shown;
  };
  whenModal([&](QWidget*) {
    QCheckBox *useDates = nullptr, *allSteps = nullptr;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      if (box->text() == "Use dates/times") useDates = box;
      if (box->text() == "Show all time step stats.") allSteps = box;
    }
    ASSERT_TRUE(useDates && allSteps);
    EXPECT_EQ(dateBoxes(), 1);
    auto* first = qobject_cast<QDateTimeEdit*>(dialog.Properties()->cellWidget(6, 1));
    ASSERT_TRUE(first);
    first->setDateTime(first->dateTime().addDays(3));
    allSteps->setChecked(true);
    allSteps->setChecked(false);
    EXPECT_EQ(dateBoxes(), 1);
    useDates->setChecked(false);
    EXPECT_EQ(dateBoxes(), 0);
    EXPECT_EQ(dialog.Properties()->item(6, 1)->text(), "0.0");
    useDates->setChecked(true);
    first = qobject_cast<QDateTimeEdit*>(dialog.Properties()->cellWidget(6, 1));
    ASSERT_TRUE(first);
    first->setDateTime(first->dateTime().addDays(3));
    allSteps->setChecked(true);
    static_cast<CDialogZELT&>(dialog).OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_DOUBLE_EQ(d->GetRefTime(), reference + 3.0);
}

// A step whose values are all inactive has no mean, median or deviation; the steps after it keep
// their own. The step shown decides whether the program applies its inactive values.
TEST_F(DataSetDialogsGuiTest, EachStepsStatisticsStayInItsColumn) {
  const InactiveValueList saved = fnInactiveValues();
  EDataSetList::ScalarSteps s;
  s.name = "dry first";
  s.nc = 2;
  s.values = {{9, 9}, {1, 4}};
  s.flags = {{0, 0}, {1, 1}};
  s.times = {0, 1};
  s.minima = {9, 1};
  s.maxima = {9, 4};
  functionrec* flagged = fnNewFunctionToScalarList(&grid.scalars, MK_GRID3D, s, root, pool.Make(false), nullptr);
  ASSERT_NE(flagged, nullptr);
  fnInactiveValues().use = false;
  CDlgFnDataSetInfo dialog(flagged, 1000, 2, 2);
  whenModal([&](QWidget*) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
      if (box->text() == "Show all time step stats.") box->setChecked(true);
    ASSERT_EQ(dialog.Statistics()->columnCount(), 3);
    EXPECT_EQ(dialog.Statistics()->item(6, 1)->text(), "");
    EXPECT_EQ(dialog.Statistics()->item(6, 2)->text(), "2.5");
    EXPECT_EQ(dialog.Statistics()->item(7, 2)->text(), "4.0");
    const QColor face = dialog.Statistics()->palette().button().color();
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 2; ++column) {
        const QTableWidgetItem* cell = dialog.Statistics()->item(row, column);
        ASSERT_NE(cell, nullptr) << row << "," << column;
        EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable) << row << "," << column;
        EXPECT_EQ(cell->background().color(), face) << "every statistic on the button face: " << row << "," << column;
      }
    EXPECT_TRUE(fnInactiveValues().use) << "the step shown carries activity flags";
    dialog.EndDialog(2);
  });
  dialog.DoModal();
  CDlgFnDataSetInfo unflagged(scalar("no flags", root, {{1, 2}}), 1000, 2, 2);
  whenModal([&](QWidget*) {
    EXPECT_FALSE(fnInactiveValues().use);
    unflagged.EndDialog(2);
  });
  unflagged.DoModal();
  fnInactiveValues() = saved;
}

// Only the name can be typed: the blank heading row, and the statistics of a step with no active
// value, are read-only figures like the rest, the statistics on the button face.
TEST_F(DataSetDialogsGuiTest, InformationTakesTypingOnlyInTheNameCell) {
  EDataSetList::ScalarSteps dry;
  dry.name = "dry";
  dry.nc = 2;
  dry.values = {{9, 9}};
  dry.flags = {{0, 0}};
  dry.times = {0};
  dry.minima = {9};
  dry.maxima = {9};
  struct Case {
    const char* name;
    functionrec* dataset;
  } cases[] = {
      {"values", scalar("head", root, {{1, 2, 3}})},
      {"no active value", fnNewFunctionToScalarList(&grid.scalars, MK_GRID3D, dry, root, pool.Make(false), nullptr)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.dataset, nullptr);
    CDlgFnDataSetInfo dialog(c.dataset, 1000, 3, 3);
    whenModal([&](QWidget*) {
      const auto editable = [](const QTableWidget* table, int row, int column) {
        return (table->model()->flags(table->model()->index(row, column)) & Qt::ItemIsEditable) != 0;
      };
      const QTableWidget* properties = dialog.Properties();
      for (int row = 0; row < properties->rowCount(); ++row)
        for (int column = 0; column < properties->columnCount(); ++column)
          EXPECT_EQ(editable(properties, row, column), row == 1 && column == 1) << row << "," << column;
      const QTableWidget* statistics = dialog.Statistics();
      const QColor face = statistics->palette().button().color();
      for (int row = 0; row < statistics->rowCount(); ++row)
        for (int column = 0; column < statistics->columnCount(); ++column) {
          EXPECT_FALSE(editable(statistics, row, column)) << row << "," << column;
          if (row == 0 || column == 0) continue;
          const QTableWidgetItem* cell = statistics->item(row, column);
          EXPECT_TRUE(cell && cell->background().color() == face) << "on the button face: " << row << "," << column;
        }
      dialog.EndDialog(2);
    });
    dialog.DoModal();
  }
}

TEST_F(DataSetDialogsGuiTest, EqualValuesGiveOneIntervalWithTheIntervalsGreyed) {
  struct Case {
    const char* name;
    std::vector<float> values;
    int intervals;  // stored before the dialog opens
    bool editable;
    int shown;
  } cases[] = {
      {"spread values", {1, 2, 3}, 5, true, 5},
      {"equal values", {2, 2, 2}, 5, false, 1},
      {"equal values, one interval stored", {2, 2, 2}, 1, false, 1},
  };
  const int stored = fnHistogramSettings().intervals;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fnHistogramSettings().intervals = c.intervals;
    CDlgFnDataSetInfo dialog(scalar(c.name, root, {c.values}), 1000, 3, 3);
    whenModal([&](QWidget*) {
      EXPECT_EQ(dialog.Intervals()->isEnabled(), c.editable);
      EXPECT_EQ(dialog.Intervals()->value(), c.shown);
      EXPECT_EQ(dialog.CurrentHistogram().counts.size(), static_cast<std::size_t>(c.shown));
      dialog.EndDialog(2);
    });
    dialog.DoModal();
  }
  fnHistogramSettings().intervals = stored;
}

TEST_F(DataSetDialogsGuiTest, ValuesEditedFromTheInformationGoToTheirObject) {
  functionrec* d = scalar("elevation", root, {{1, 2, 3}});
  functionrec* replacement = scalar("edited", root, {{4, 5, 6}});
  functionrec* editorAnswer = nullptr;
  std::vector<std::pair<functionrec*, int>> applied;
  DataSetItemServices services = fnGetDataSetItemServices();
  services.editValues = [&](functionrec&, int, int, int, bool) { return editorAnswer; };
  services.applyEditedValues = [&](functionrec& edited, int moduleKind) { applied.emplace_back(&edited, moduleKind); };
  fnSetDataSetItemServices(services);
  CDlgFnDataSetInfo dialog(d, 1000, 3, 3);
  whenModal([&](QWidget*) {
    QPushButton* edit = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->text() == "Edit Values...") edit = b;
    ASSERT_NE(edit, nullptr);
    edit->click();  // Cancel
    editorAnswer = d;
    edit->click();  // OK with nothing written
    EXPECT_TRUE(applied.empty());
    editorAnswer = replacement;
    edit->click();
    static_cast<CDialogZELT&>(dialog).OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].first, replacement);
  EXPECT_EQ(applied[0].second, MK_GRID3D);
}

// The value editor replaces the dataset; a name typed before it opened is still the one OK gives,
// while an untouched name cell follows the new dataset.
TEST_F(DataSetDialogsGuiTest, TheValueEditorLeavesATypedNameAlone) {
  struct Case {
    const char* typed;  // null: the cell is left as it is
    const char* rebuilt;
    const char* named;
  } cases[] = {{"renamed", "edited", "renamed"}, {nullptr, "edited again", "edited again"}};
  for (const Case& c : cases) {
    functionrec* d = scalar("heads", root, {{1, 2, 3}});
    functionrec* replacement = scalar(c.rebuilt, root, {{4, 5, 6}});
    DataSetItemServices services = fnGetDataSetItemServices();
    services.editValues = [&](functionrec&, int, int, int, bool) { return replacement; };
    fnSetDataSetItemServices(services);
    CDlgFnDataSetInfo dialog(d, 1000, 3, 3);
    whenModal([&](QWidget*) {
      if (c.typed) dialog.Properties()->item(1, 1)->setText(c.typed);
      for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Edit Values...") b->click();
      EXPECT_EQ(dialog.Properties()->item(1, 1)->text().toStdString(), c.named);
      static_cast<CDialogZELT&>(dialog).OnOK();
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.GetDataSet(), replacement);
    EXPECT_EQ(replacement->GetName(), c.named);
  }
}

// A vector step read as scalars would be its interleaved components: they must never become z.
TEST_F(DataSetDialogsGuiTest, EditedVectorValuesNeverBecomeTheirObjectsElevations) {
  functionrec* d = vector("velocity", root);
  functionrec* replacement = vector("edited velocity", root);
  std::vector<functionrec*> applied;
  DataSetItemServices services = fnGetDataSetItemServices();
  services.editValues = [&](functionrec&, int, int, int, bool) { return replacement; };
  services.applyEditedValues = [&](functionrec& edited, int) { applied.push_back(&edited); };
  fnSetDataSetItemServices(services);
  CDlgFnDataSetInfo dialog(d, 2000, 2, 2);
  whenModal([&](QWidget*) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->text() == "Edit Values...") b->click();
    EXPECT_EQ(dialog.GetDataSet(), replacement);
    dialog.EndDialog(2);
  });
  dialog.DoModal();
  EXPECT_TRUE(applied.empty());
}

// The activity editor sets one flag per value of a scalar dataset: for any other the button is greyed.
TEST_F(DataSetDialogsGuiTest, EditInactiveFlagsIsOfferedOnlyWhereTheFlagsLieOnePerValue) {
  struct Case {
    const char* name;
    bool vectorValues;
    int numValues, numCells;
    bool offered;
  } cases[] = {
      {"cell values", false, 3, 3, true},
      {"node values of a grid with flags per cell", false, 3, 2, false},
      {"vectors", true, 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    functionrec* d = c.vectorValues ? vector(c.name, root) : scalar(c.name, root);
    CDlgFnDataSetInfo dialog(d, c.vectorValues ? VALUE_KIND_VECTOR : VALUE_KIND_SCALAR, c.numValues, c.numCells);
    whenModal([&](QWidget*) {
      QPushButton* edit = nullptr;
      for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Edit Inactive Flags...") edit = b;
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->isEnabled(), c.offered);
      dialog.EndDialog(2);
    });
    dialog.DoModal();
  }
}

TEST_F(DataSetDialogsGuiTest, NewActivityFlagsReachTheirObjectEvenWhenTheInformationIsCancelled) {
  functionrec* d = scalar("heads", root, {{1, 2, 3}});
  functionrec* replacement = scalar("heads with flags", root, {{1, 2, 3}});
  functionrec* editorAnswer = nullptr;
  std::vector<std::pair<bool, int>> refreshed;
  DataSetItemServices services = fnGetDataSetItemServices();
  services.editActivity = [&](functionrec&, int, int) { return editorAnswer; };
  services.refreshActive = [&](bool vector, int moduleKind) { refreshed.emplace_back(vector, moduleKind); };
  fnSetDataSetItemServices(services);
  CDlgFnDataSetInfo dialog(d, 1000, 3, 3);
  whenModal([&](QWidget*) {
    QPushButton* edit = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->text() == "Edit Inactive Flags...") edit = b;
    ASSERT_NE(edit, nullptr);
    edit->click();  // Cancel
    editorAnswer = d;
    edit->click();  // OK with nothing written
    EXPECT_TRUE(refreshed.empty());
    editorAnswer = replacement;
    edit->click();
    dialog.EndDialog(2);
  });
  EXPECT_EQ(dialog.DoModal(), 2);
  ASSERT_EQ(refreshed.size(), 1u);
  EXPECT_EQ(refreshed[0], std::make_pair(false, static_cast<int>(MK_GRID3D)));
}

// Values written from the information opened by "Info..." replace the dataset, which stays replaced
// when the information is then cancelled: the choice is the new dataset, never the deleted one.
TEST_F(DataSetDialogsGuiTest, SelectingADatasetWhoseValuesTheInformationRewrote) {
  for (const int infoResult : {2, 1}) {
    functionrec* d = scalar("heads", root, {{1, 2, 3}});
    functionrec* replacement = scalar("heads edited", root, {{4, 5, 6}});
    DataSetItemServices services = fnGetDataSetItemServices();
    services.editValues = [&](functionrec&, int, int, int, bool) { return replacement; };
    fnSetDataSetItemServices(services);
    whenModal([&](QWidget* widget) {
      auto* select = dynamic_cast<CDlgFnSelectDataset*>(widget);
      ASSERT_TRUE(select);
      whenModal([&](QWidget* shown) {
        auto* info = dynamic_cast<CDlgFnDataSetInfo*>(shown);
        ASSERT_TRUE(info);
        for (QPushButton* b : info->findChildren<QPushButton*>())
          if (b->text() == "Edit Values...") b->click();
        if (infoResult == 1)
          static_cast<CDialogZELT*>(info)->OnOK();
        else
          info->EndDialog(2);
      });
      for (QPushButton* b : select->findChildren<QPushButton*>())
        if (b->text() == "Info...") b->click();
      select->EndDialog(1);
    });
    EXPECT_EQ(fnSelectDataset(root, false, nullptr, nullptr, 3, 3, d), replacement)
        << (infoResult == 1 ? "information OK" : "information cancelled");
  }
}

// "Info..." while a folder is the tree's current entry (any node may be picked): the renamed dataset's
// own entry shows its new name, and the folder's entry still shows and stands for the folder.
TEST_F(DataSetDialogsGuiTest, InformationFromAFolderEntryRenamesTheDatasetsEntry) {
  functionrec* d = scalar("head", root, {{1, 2, 3}});
  const std::string rootName = root->GetName();
  whenModal([&](QWidget* widget) {
    auto* select = dynamic_cast<CDlgFnSelectDataset*>(widget);
    ASSERT_TRUE(select);
    QTreeWidgetItem* folder = select->Tree()->topLevelItem(0);
    ASSERT_EQ(folder->childCount(), 1);
    select->Tree()->setCurrentItem(folder);
    ASSERT_EQ(select->m_dataset, d);
    whenModal([&](QWidget* shown) {
      auto* info = dynamic_cast<CDlgFnDataSetInfo*>(shown);
      ASSERT_TRUE(info);
      info->Properties()->item(1, 1)->setText("level");
      static_cast<CDialogZELT*>(info)->OnOK();
    });
    for (QPushButton* b : select->findChildren<QPushButton*>())
      if (b->text() == "Info...") b->click();
    EXPECT_EQ(folder->text(0).toStdString(), rootName);
    EXPECT_EQ(folder->data(0, Qt::UserRole).value<void*>(), static_cast<void*>(root));
    EXPECT_EQ(folder->child(0)->text(0).toStdString(), "level");
    select->EndDialog(1);
  });
  EXPECT_EQ(fnSelectTreeItem(root, false, false, 0, 3, 3, false, d), root);
  EXPECT_EQ(d->GetName(), "level");
}

// The calculator's "Data Set Info...": the list stays on the dataset it was about, or on the dataset
// that replaced it when its values were written, whether the information ends by OK or Cancel (the
// old one is gone either way).
TEST_F(DataSetDialogsGuiTest, CalculatorInfoKeepsTheListOnTheDatasetItWasAbout) {
  scalar("a", root, {{1, 2}});
  functionrec* b = scalar("b", root, {{3, 4}});
  for (const int infoResult : {2, 1}) {
    SCOPED_TRACE(infoResult == 1 ? "information OK" : "information cancelled");
    for (const bool edited : {false, true}) {
      functionrec* replacement = edited ? scalar("b edited", root, {{5, 6}}) : nullptr;
      DataSetItemServices services = fnGetDataSetItemServices();
      services.editValues = [&](functionrec&, int, int, int, bool) { return replacement; };
      fnSetDataSetItemServices(services);
      CDlgDataCalculator dialog(root, &grid.scalars, 2, 2);
      whenModal([&](QWidget*) {
        QTreeWidgetItem* object = dialog.Tree()->topLevelItem(0);
        dialog.Tree()->setCurrentItem(object->child(1));
        ASSERT_EQ(dialog.Selected(), b);
        whenModal([&](QWidget* shown) {
          auto* info = dynamic_cast<CDlgFnDataSetInfo*>(shown);
          ASSERT_TRUE(info);
          if (edited)
            for (QPushButton* button : info->findChildren<QPushButton*>())
              if (button->text() == "Edit Values...") button->click();
          if (infoResult == 1)
            static_cast<CDialogZELT*>(info)->OnOK();
          else
            info->EndDialog(2);
        });
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
          if (button->text() == "Data Set Info...") button->click();
        functionrec* expected = edited ? replacement : b;
        EXPECT_EQ(dialog.Selected(), expected) << "edited " << edited;
        ASSERT_TRUE(dialog.Tree()->currentItem());
        EXPECT_EQ(dynamic_cast<ETreeItemFunc*>(static_cast<ETreeItem*>(
                      dialog.Tree()->currentItem()->data(0, Qt::UserRole).value<void*>()))
                      ->GetDataSet(),
                  expected)
            << "edited " << edited;
        dialog.EndDialog(2);
      });
      dialog.DoModal();
    }
  }
}

TEST_F(DataSetDialogsGuiTest, CalculatorComputesAndRefusesTheReservedName) {
  scalar("a", root, {{1, 2}});
  scalar("b", root, {{3, 4}});
  CDlgDataCalculator dialog(root, &grid.scalars, 2, 2);
  whenModal([&](QWidget*) {
    EXPECT_EQ(dialog.Tree()->topLevelItem(0)->child(1)->text(0), "b. b");
    // The entries show their explorer icons, as the dataset chooser does.
    QTreeWidgetItem* entry = dialog.Tree()->topLevelItem(0)->child(1);
    int normal = 0, selected = 0;
    static_cast<ETreeItem*>(entry->data(0, Qt::UserRole).value<void*>())->GetIcons(normal, selected);
    ASSERT_GT(normal, 0);
    EXPECT_EQ(entry->icon(0).pixmap(kTreeIconSize).toImage(), treeIconPixmap(normal).toImage());
    dialog.Expression()->setText("a+b");
    dialog.ResultName()->setText("elevation");
    dialog.Compute();
    EXPECT_EQ(grid.scalars.count(), 2);
    dialog.ResultName()->setText("sum");
    dialog.Compute();
    EXPECT_EQ(grid.scalars.count(), 3);
    EXPECT_EQ(dialog.Expression()->text(), "");
    EXPECT_EQ(dialog.ResultName()->text(), "new data set");
    EXPECT_EQ(dialog.Tree()->topLevelItem(0)->childCount(), 3);
    dialog.Insert("sqrt(?\?)", 5, 2);
    EXPECT_EQ(dialog.Expression()->selectedText(), "??");
    dialog.EndDialog(1);
  });
  dialog.DoModal();
  functionrec* sum = fnFindDataSetByName(&grid.scalars, "sum");
  ASSERT_NE(sum, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(sum->GetScalarValues(0, values, flags));
  EXPECT_EQ(values, (std::vector<float>{4, 6}));
}

// Done asks before leaving an expression that was typed but never computed; a Compute, even one that
// failed or whose result name was refused, or an empty box lets the dialog close at once. No keeps it open.
TEST_F(DataSetDialogsGuiTest, DoneAsksOnlyAboutAnExpressionNeverComputed) {
  scalar("a", root, {{1, 2}});
  const std::string question =
      "You have entered an expression, but you have not computed a new dataset. Do you want to exit the dialog?";
  struct Case {
    const char* typed;
    bool compute;
    bool emptied;
    bool asked;
    const char* result = nullptr;
  } cases[] = {
      {"a+1", false, false, true},
      {"a+", true, false, false},  // fails: the calculator reports it, the dialog is done
      {"a+1", true, false, false, "elevation"},  // refused: the name is reserved
      {"a+1", false, true, false},
      {nullptr, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "(nothing typed)");
    CDlgDataCalculator dialog(root, &grid.scalars, 2, 2);
    bool stayedOpen = false;
    whenModal([&](QWidget*) {
      if (c.typed) QTest::keyClicks(dialog.Expression(), c.typed);
      if (c.result) dialog.ResultName()->setText(c.result);
      if (c.compute) dialog.Compute();
      if (c.emptied) {
        dialog.Expression()->selectAll();
        QTest::keyClick(dialog.Expression(), Qt::Key_Delete);
      }
      ui.takeMessageTexts();
      QPushButton* done = nullptr;
      for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Done") done = b;
      ASSERT_NE(done, nullptr);
      ui.queueAnswer(IDNO);
      done->click();
      stayedOpen = dialog.isVisible();
      if (!stayedOpen) return;
      ui.queueAnswer(IDYES);
      done->click();
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    const std::vector<std::string> shown = ui.takeMessageTexts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), question), c.asked ? 2 : 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stayedOpen, c.asked);
  }
}

// The step list and "Use all time steps" take part for a transient dataset only, and the reference
// added to the expression names the listed step or all of them.
TEST_F(DataSetDialogsGuiTest, CalculatorStepsFollowTheSelectedDataset) {
  scalar("steady", root, {{1, 2}});
  scalar("transient", root, {{1, 2}, {3, 4}, {5, 6}});
  CDlgDataCalculator dialog(root, &grid.scalars, 2, 2);
  whenModal([&](QWidget*) {
    QTreeWidgetItem* object = dialog.Tree()->topLevelItem(0);
    dialog.Tree()->setCurrentItem(object->child(0));
    EXPECT_EQ(dialog.Steps()->count(), 1);
    EXPECT_FALSE(dialog.Steps()->isEnabled());
    EXPECT_FALSE(dialog.AllSteps()->isEnabled());
    dialog.AddSelectedToExpression();
    EXPECT_EQ(dialog.Expression()->text(), "a");

    dialog.Tree()->setCurrentItem(object->child(1));
    EXPECT_EQ(dialog.Steps()->count(), 3);
    EXPECT_TRUE(dialog.Steps()->isEnabled());
    EXPECT_TRUE(dialog.AllSteps()->isEnabled());
    dialog.Steps()->setCurrentRow(2);
    dialog.Insert("+", 1, 0);
    dialog.AddSelectedToExpression();
    EXPECT_EQ(dialog.Expression()->text(), "a+b:3");
    dialog.AllSteps()->click();
    EXPECT_FALSE(dialog.Steps()->isEnabled());
    dialog.Insert("+", 1, 0);
    dialog.AddSelectedToExpression();
    EXPECT_EQ(dialog.Expression()->text(), "a+b:3+b:all");
    dialog.AllSteps()->click();
    EXPECT_TRUE(dialog.Steps()->isEnabled());
    dialog.EndDialog(2);
  });
  dialog.DoModal();
}

// Clicking the tree or a button takes the focus from the expression, and the line edit drops its
// selection then: the dataset added next must still replace the "??" a function button selected.
TEST_F(DataSetDialogsGuiTest, CalculatorReferenceReplacesTheSelectionLeftBehind) {
  scalar("steady", root, {{1, 2}});
  struct Case {
    const char* button;
    int caretAfterwards;  // -1: the edit keeps what the button selected
    const char* expression;
  } cases[] = {
      {"log(x)", -1, "log(a)"},
      {"trunc(x,a,b)", -1, "trunc(a,??,?\?)"},
      {"+", -1, "+a"},
      {"sqrt(x)", 0, "asqrt(?\?)"},  // the user put the caret elsewhere before leaving the edit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CDlgDataCalculator dialog(root, &grid.scalars, 2, 2);
    whenModal([&](QWidget*) {
      QPushButton* button = nullptr;
      for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == c.button) button = b;
      ASSERT_NE(button, nullptr);
      button->click();
      QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
      QApplication::sendEvent(dialog.Expression(), &in);
      if (c.caretAfterwards >= 0) dialog.Expression()->setCursorPosition(c.caretAfterwards);
      QApplication::sendEvent(dialog.Expression(), &out);
      dialog.Tree()->setCurrentItem(dialog.Tree()->topLevelItem(0)->child(0));
      dialog.AddSelectedToExpression();
      EXPECT_EQ(dialog.Expression()->text().toStdString(), c.expression);
      dialog.EndDialog(2);
    });
    dialog.DoModal();
  }
}

}  // namespace
