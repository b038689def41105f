/*
 * Checks the functions behind the dataset dialogs without opening a dialog: the flattened tree,
 * timestep controls, step statistics, histogram, name checks and calculator texts. The fixture
 * supplies the tree root, the 3D grid's lists and helpers that create datasets with their tree
 * nodes. The usual path is to build a few datasets, call one function and compare its plain result
 * with literal values. Some of these calls also change what they are given, such as a list's
 * active dataset, a step's stored range or the order of a list.
 */
#include <cmath>
#include <utility>

#include "DataSetItemsFixture.h"
#include "data/tools/DataSetDialogs.h"
#include "platform/RecordingUserInterface.h"

namespace {

using DataSetDialogsTest = DataSetItemsFixture;

// Entries come parent first, in tree order, and parent is an index into the same vector: head
// points to 2 (the solution), the solution to 1 (the folder), top to 0 (the root). The empty
// folder and both vector datasets drop out, which leaves five entries.
TEST_F(DataSetDialogsTest, TheTreeHoldsFoldersWithScalarsAndTheScalarsOnly) {
  ETreeItem* empty = ptNewFolder(root, false);
  ETreeItem* folder = ptNewFolder(root, false);
  ETreeItemSolution* solution = fnNewSolution(folder, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  functionrec* head = scalar("head", solution);
  vector("velocity", solution);
  vector("loose vector", root);
  functionrec* top = scalar("top", root);
  const std::vector<DataSetTreeEntry> entries = fnBuildDataSetTree(root, fnSelectDialogFolderKinds());
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].item, root);
  EXPECT_EQ(entries[1].item, folder);
  EXPECT_EQ(entries[2].item, solution);
  EXPECT_EQ(entries[2].parent, 1);
  EXPECT_EQ(entries[3].item, node(head));
  EXPECT_EQ(entries[3].parent, 2);
  EXPECT_EQ(entries[4].item, node(top));
  EXPECT_EQ(entries[4].parent, 0);
  // A folder leads to the first dataset shown inside it, a dataset to itself, a folder whose shown
  // branch holds none to the next one; a node the tree does not show leads nowhere.
  EXPECT_EQ(fnDataSetEntryFrom(entries, folder), 3);
  EXPECT_EQ(fnDataSetEntryFrom(entries, solution), 3);
  EXPECT_EQ(fnDataSetEntryFrom(entries, node(top)), 4);
  EXPECT_EQ(fnDataSetEntryFrom(entries, empty), -1);
  // The result is a position in the list passed in, not in the full tree. Without the solution and
  // head the folder has no shown child, so the search runs on to top, now at 2 instead of 4.
  EXPECT_EQ(fnDataSetEntryFrom({entries[0], entries[1], entries[4]}, folder), 2);
  const std::vector<DataSetTreeEntry> folderOnly = {entries[0], entries[1]};
  EXPECT_EQ(fnDataSetEntryFrom(folderOnly, folder), -1);
}

TEST_F(DataSetDialogsTest, TimestepLinesAndControls) {
  functionrec* steady = scalar("steady", root, {{1, 2}}, nullptr, {2.5});
  functionrec* transient = scalar("transient", root, {{1, 2}, {3, 4}}, nullptr, {0, 12.5});
  EXPECT_EQ(fnTimestepLines(*steady, true), std::vector<std::string>{"1.  2.5"});
  EXPECT_EQ(fnTimestepLines(*transient, true), (std::vector<std::string>{"1.  0.0", "2.  12.5"}));
  struct Case {
    functionrec* dataset;
    bool showSteps, allowAll, all;
    bool list, check, checked;
  };
  // The step list is enabled for a dataset with several steps when steps are shown and "all" is
  // not in force. In the third row "all" is allowed and set, so the list goes off and the box is
  // checked; in the fourth it is not allowed, so just the list remains. One step, hidden steps or
  // a null dataset switch everything off, even if "all" was asked for.
  const Case cases[] = {
      {steady, true, true, false, false, false, false},  {transient, true, true, false, true, true, false},
      {transient, true, true, true, false, true, true},  {transient, true, false, false, true, false, false},
      {transient, false, true, false, false, false, false}, {nullptr, true, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    const TimestepControls controls = fnTimestepControls(c.dataset, c.showSteps, c.allowAll, c.all);
    EXPECT_EQ(controls.listEnabled, c.list);
    EXPECT_EQ(controls.allStepsEnabled, c.check);
    EXPECT_EQ(controls.allStepsChecked, c.checked);
  }
}

// The choices name every dataset and the steps of the active one; a list without an active dataset
// gets one.
TEST_F(DataSetDialogsTest, DataSetChoicesOfAList) {
  functionlisttype list;
  functionrec* top = scalar("top", root, {{1, 2}}, &list);
  functionrec* head = scalar("head", root, {{1, 2}, {3, 4}}, &list, {0, 12.5});
  // With no active dataset, asking for the choices changes the list itself: its first dataset,
  // top, becomes active.
  list.SetActive(nullptr);
  DataSetChoices choices = fnGetDataSetChoices(list);
  EXPECT_EQ(choices.names, (std::vector<std::string>{"top", "head"}));
  EXPECT_EQ(list.GetActive(false), top) << "the list has an active dataset after the choice";
  EXPECT_EQ(choices.activeIndex, 0);
  // Labels cover the steps of the active dataset alone: one for top here, two once head is active.
  EXPECT_EQ(choices.labels.size(), 1u);
  list.SetActive(head);
  head->SetCurrentTimestep(1);
  choices = fnGetDataSetChoices(list);
  EXPECT_EQ(choices.activeIndex, 1);
  EXPECT_EQ(choices.labels, (std::vector<std::string>{fnFormatTimestepLabel(0, DATASET_NONE, false),
                                                      fnFormatTimestepLabel(12.5, DATASET_NONE, false)}));
  EXPECT_EQ(choices.currentStep, 1);
  fnDeleteFunctionList(list);
}

TEST_F(DataSetDialogsTest, StepStatisticsOverActiveValues) {
  EDataSetList::ScalarSteps s;
  s.name = "stats";
  s.nc = 4;
  // Step 0 has no flags, so its four values count: mean 2.5, median 3 (the upper of the two middle
  // values), deviation sqrt(5/3) because the squared distances add up to 5 and are divided by n -
  // 1. Step 1 leaves out 100 and works on 1, 2, 3. Step 2 counts a single 5, whose deviation is 0
  // rather than a division by zero. Step 3 counts nothing.
  s.values = {{1, 2, 3, 4}, {1, 2, 3, 100}, {5, 5, 5, 5}, {7, 7, 7, 7}};
  s.flags = {{}, {1, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}};
  s.times = {0, 1, 2, 3};
  s.minima = s.maxima = {0, 0, 0, 0};
  functionrec* d = fnNewFunctionToScalarList(&grid.scalars, MK_GRID3D, s, root, pool.Make(false), nullptr);
  ASSERT_NE(d, nullptr);
  const StepStatistics stats = fnComputeStepStatistics(*d, false);
  EXPECT_EQ(stats.means, (std::vector<double>{2.5, 2.0, 5.0}));
  EXPECT_EQ(stats.medians, (std::vector<double>{3.0, 2.0, 5.0}));
  ASSERT_EQ(stats.deviations.size(), 3u);
  EXPECT_DOUBLE_EQ(stats.deviations[0], std::sqrt(5.0 / 3.0));
  EXPECT_DOUBLE_EQ(stats.deviations[1], 1.0);
  EXPECT_EQ(stats.deviations[2], 0.0);
  // Activity has one element per timestep, four here, while means, medians and deviations have
  // three, as the step without counted values gets no entry. Use steps to go from entry to
  // timestep and EntryOf for the way back.
  EXPECT_EQ(stats.hasActivity, (std::vector<unsigned char>{0, 1, 1, 1}));
  EXPECT_EQ(stats.steps, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(stats.EntryOf(2), 2);
  EXPECT_EQ(stats.EntryOf(3), -1) << "every value of the last step is inactive";
  // The dataset's range is 1 to 5: the 0 to 0 that step 3 keeps must not pull the minimum down to
  // 0.
  EXPECT_EQ(d->minimum, 1.0);
  EXPECT_EQ(d->maximum, 5.0);
  // Each step's own range becomes that of its counted values (it was stored as 0 to 0), beside its
  // mean and median; a step with nothing counted keeps the range it had.
  const std::pair<double, double> ranges[] = {{1, 4}, {1, 3}, {5, 5}, {0, 0}};
  for (int step = 0; step < 4; ++step) {
    EXPECT_EQ(d->GetTimestepMin(step), ranges[step].first) << step;
    EXPECT_EQ(d->GetTimestepMax(step), ranges[step].second) << step;
  }
  // Node values with one flag per cell: the stored range, made by the grid's own rule, stays.
  s.nc = 2;
  // Four values against two flags cannot be matched one to one, so 100 must not widen the stored
  // maximum of 3.
  s.values = {{1, 2, 3, 100}};
  s.flags = {{1, 0}};
  s.times = {0};
  s.minima = {1};
  s.maxima = {3};
  functionrec* nodes = fnNewFunctionToScalarList(&grid.scalars, MK_GRID3D, s, root, pool.Make(false), nullptr);
  ASSERT_NE(nodes, nullptr);
  fnComputeStepStatistics(*nodes, false);
  EXPECT_EQ(nodes->GetTimestepMax(0), 3.0);
  EXPECT_EQ(nodes->maximum, 3.0);
}

// An interval includes its lower edge, and the last one its upper edge too: 2 and 2.5 share the
// third, 4 falls in the fourth, and 9 lies outside 0 to 4 and is not counted. When minimum and
// maximum are equal the width would be 0, so the ten requested intervals become one holding the
// three values.
TEST(HistogramTest, EqualIntervalsWithTheLastEdgeInside) {
  const Histogram h = fnComputeHistogram({0, 1, 2, 2.5f, 4, 9}, 0, 4, 4);
  EXPECT_EQ(h.edges, (std::vector<double>{0, 1, 2, 3, 4}));
  EXPECT_EQ(h.counts, (std::vector<int>{1, 1, 2, 1}));
  const Histogram flat = fnComputeHistogram({3, 3, 3}, 3, 3, 10);
  EXPECT_EQ(flat.counts, std::vector<int>{3});
}

TEST(InfoNameTest, NamesAreCheckedAndCleaned) {
  struct Case {
    std::string typed;
    DataSetNameCheck result;
    std::string kept;
    const char* messageEnd;
  };
  // The check edits the name in place. "a/b" loses its slash and is kept as "ab"; "///" has
  // nothing left after that, so it is invalid instead of cleaned.
  const Case cases[] = {
      {"", NAME_EMPTY, "", "The data set needs a name"},
      {"///", NAME_INVALID, "", "Please enter a different name."},
      {"a/b", NAME_CLEANED, "ab", "These characters will be removed."},
      {"head", NAME_OK, "head", ""},
  };
  for (const Case& c : cases) {
    std::string name = c.typed, message;
    EXPECT_EQ(fnCheckInfoName(name, message), c.result) << c.typed;
    EXPECT_EQ(name, c.kept);
    const std::string end = c.messageEnd;
    // The size test must come first: for a message shorter than the expected end, the unsigned
    // subtraction would wrap and compare would throw std::out_of_range.
    EXPECT_TRUE(message.size() >= end.size() && message.compare(message.size() - end.size(), end.size(), end) == 0)
        << message;
  }
}

TEST_F(DataSetDialogsTest, WhatTheInformationDialogLetsBeEdited) {
  ETreeItemSolution* solution = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  functionrec* inFolder = scalar("head", solution);
  functionrec* elevation = scalar("elevation", root);
  functionrec* other = scalar("other", root);
  // On the grid it is the role of second active dataset that locks name and values; other, in the
  // same list without that role, stays editable.
  grid.scalars.setSecondActive(elevation);
  EXPECT_FALSE(fnInfoNameEditable(*inFolder));
  EXPECT_FALSE(fnInfoValuesEditable(*inFolder));
  EXPECT_FALSE(fnInfoNameEditable(*elevation));
  EXPECT_FALSE(fnInfoValuesEditable(*elevation));
  EXPECT_TRUE(fnInfoNameEditable(*other));
  EXPECT_TRUE(fnInfoValuesEditable(*other));
  ptResetTree();
  ETreeItem* scatter = ptGetOrCreateRootItem(ptGetRootIndex(MK_SCAT2D));
  functionlisttype list;
  functionrec* scatterElevation = scalar("elevation", scatter, {{1}}, &list);
  EXPECT_TRUE(fnInfoNameEditable(*scatterElevation));
  fnDeleteFunctionList(list);
}

TEST_F(DataSetDialogsTest, CalculatorTextsAndOrder) {
  RecordingUserInterface messages;
  // The reserved word is compared whole and with its case, so a capital letter or an added digit
  // is enough to pass.
  EXPECT_TRUE(gnCheckDataSetName("Elevation"));
  EXPECT_TRUE(gnCheckDataSetName("elevation2"));
  EXPECT_TRUE(messages.takeMessageTexts().empty());
  EXPECT_FALSE(gnCheckDataSetName("elevation"));
  EXPECT_EQ(messages.takeMessageTexts(), std::vector<std::string>{
                                             "The name \"elevation\" is reserved by KVX for internal use.  Please "
                                             "choose another name."});
  CalculatorInsertion insertion;
  ASSERT_TRUE(fnCalculatorButtonText(25, insertion));
  // The backslash keeps the compiler from reading the last two question marks and the parenthesis
  // as a trigraph; the text itself ends in two plain question marks. Position 6 is the first
  // character after "trunc(", where the first placeholder starts.
  EXPECT_EQ(insertion.text, "trunc(??,??,?\?)");
  EXPECT_EQ(insertion.selectFrom, 6);
  ASSERT_TRUE(fnCalculatorButtonText(19, insertion));
  EXPECT_EQ(insertion.text, "^");
  EXPECT_FALSE(fnCalculatorButtonText(2, insertion));

  ETreeItem* folder = ptNewFolder(root, false);
  functionrec* later = scalar("later", root, {{1}, {2}});
  functionrec* first = scalar("first", folder, {{1}});
  // Letters repeat after z: 26 is letter 0 written twice, "aa", and 59 = 2 * 26 + 7 is h written
  // three times. The step suffix counts from 1 and is left out for a dataset with a single step.
  EXPECT_EQ(fnCalculatorReference(*first, 26, false, 0), "aa");
  EXPECT_EQ(fnCalculatorReference(*later, 59, false, 1), "hhh:2");
  EXPECT_EQ(fnCalculatorReference(*later, 1, true, 1), "b:all");
  EXPECT_EQ(fnCalculatorLabel(*first, 1), "b. first");
  // The list starts in order of creation, with later in front. In the tree the folder was added
  // before later, so ordering by the tree moves first to the head, and the count shows that
  // relinking lost nothing.
  ASSERT_EQ(grid.scalars.head(), later);
  dsOrderListByTree(grid.scalars, root);
  EXPECT_EQ(grid.scalars.head(), first);
  EXPECT_EQ(grid.scalars.head()->next.get(), later);
  EXPECT_EQ(grid.scalars.count(), 2);
}

}  // namespace
