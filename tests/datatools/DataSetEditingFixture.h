/*
 * Tests that edit dataset values and their activity work on one set of lists reached through two
 * owners. The base fixture registers its grid first; this one then puts the table in its place as
 * owner of the 3D grid, and the table hands out that same grid's shape and lists. Tests fill the
 * rows and the counted flags beforehand, and read the recorded bits and the change count
 * afterwards.
 */
#pragma once
// The dataset fixture with an object table standing in for the 3D grid: it lists rows with
// indices and coordinates, says which values count for a step's range and records the active bits
// the activity rebuild sets.
#include <filesystem>
#include <string>
#include <vector>

#include "DataSetItemsFixture.h"
#include "data/tools/DataSetObjectTable.h"
#include "data/tools/InactiveValues.h"

class TableGrid : public EDataSetOwner, public EDataSetObjectTable {
 public:
  explicit TableGrid(ListOwner& lists) : m_lists(lists) {}
  DataSetOwnerShape GetShape() const override { return m_lists.shape; }
  Guid GetGuid() const override { return Guid{}; }
  functionlisttype& GetScalarDataSetList() override { return m_lists.scalars; }
  functionlisttype& GetVectorDataSetList() override { return m_lists.vectors; }

  std::vector<DataSetTableRow> GetTableRows(bool perCell) const override { return perCell ? cellRows : rows; }
  // Entries missing from counted are taken as counting, and extra ones are ignored: with counted =
  // {false} and three values the answer is {false, true, true}.
  std::vector<bool> CountedValues(int numValues) const override {
    std::vector<bool> all(static_cast<std::size_t>(numValues), true);
    for (int i = 0; i < numValues && i < static_cast<int>(counted.size()); ++i) all[i] = counted[i];
    return all;
  }
  // Appends one pair per flag, numbered from 0, and does not clear first, so two calls with three
  // flags leave six pairs.
  void SetValuesActive(const std::vector<unsigned char>& flags) override {
    for (std::size_t i = 0; i < flags.size(); ++i) activeBits.push_back({static_cast<int>(i), flags[i] != 0});
  }
  void ActivityChanged() override { ++activityChanges; }

  std::vector<DataSetTableRow> rows, cellRows;
  std::vector<bool> counted;
  std::vector<std::pair<int, bool>> activeBits;
  int activityChanges = 0;

 private:
  ListOwner& m_lists;
};

class DataSetEditingFixture : public DataSetItemsFixture {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    // Has to follow the base SetUp, which registers the plain grid under this same key.
    fnSetDataSetOwner(OBJECT_GRID3D, &table);
    fnResetInactiveValues();
  }
  void TearDown() override {
    fnResetInactiveValues();
    DataSetItemsFixture::TearDown();
  }
  // A scalar dataset of the grid with flags per value.
  functionrec* flagged(const std::string& name, std::vector<std::vector<float>> steps,
                       std::vector<std::vector<unsigned char>> flags) {
    EDataSetList::ScalarSteps s;
    s.name = name;
    s.nc = static_cast<int>(steps[0].size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      s.times.push_back(static_cast<double>(i));
      s.minima.push_back(0);
      s.maxima.push_back(0);
    }
    s.values = std::move(steps);
    s.flags = std::move(flags);
    return fnNewFunctionToScalarList(&grid.scalars, MK_GRID3D, s, root, pool.Make(false), nullptr);
  }
  static std::vector<float> valuesOf(functionrec* d, int step, std::vector<unsigned char>* flags = nullptr) {
    std::vector<float> values;
    std::vector<unsigned char> read;
    d->GetScalarValues(step, values, read);
    if (flags) *flags = read;
    return values;
  }
  static bool exists(const std::string& path) { return std::filesystem::exists(path); }
  // Compares pointers without following d, so it can be asked about a dataset that is already
  // deleted.
  bool listed(const functionrec* d) const {
    for (const functionrec* e = grid.scalars.head(); e; e = e->next.get())
      if (e == d) return true;
    return false;
  }

  // Holds a reference to the base class's grid, which is built before it and destroyed after it.
  TableGrid table{grid};
};
