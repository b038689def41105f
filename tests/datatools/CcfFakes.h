#pragma once
// A flow record and a flow store of a small 3D grid, for the tests of the flow nodes.
#include <algorithm>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/tools/items/CcfItems.h"

// A record of a 2 x 1 x 2 grid (four cells) whose term t at step s holds t * 10 + s + cell.
class FakeRecord : public ECcfRecord {
 public:
  FakeRecord(std::vector<int> terms, int steps) : terms_(std::move(terms)), steps_(steps) {}
  std::string GetName() const override { return "site.ccf"; }
  bool IsRead() const override { return read > 0; }
  void Read() override { ++read; }
  int GetNumTimesteps() const override { return steps_; }
  double GetTime(int step) const override { return 100.0 * (step + 1); }
  int GetCurrentTimestep() const override { return current; }
  void SetCurrentTimestep(int step) override { current = step; }
  double GetRefTime() const override { return DATASET_NONE; }
  bool HasTerm(int term) const override { return std::find(terms_.begin(), terms_.end(), term) != terms_.end(); }
  std::vector<float> GetTermValues(int term, int step) const override {
    if (!HasTerm(term) || !read) return {};
    std::vector<float> v(4);
    for (int c = 0; c < 4; ++c) v[c] = static_cast<float>(term * 10 + step + c) * (step % 2 ? -1.0f : 1.0f);
    return v;
  }
  // The flow nodes sum no budgets.
  int mfSumSelectedCellsBudget(std::array<double, CCF_TERM_COUNT>&, std::array<double, CCF_TERM_COUNT>&,
                          unsigned&) const override {
    return 0;
  }
  int mfSumZoneBudget(std::array<double, CCF_TERM_COUNT>&, std::array<double, CCF_TERM_COUNT>&,
                          std::map<int, double>&, std::map<int, double>&, unsigned&, int, int) const override {
    return 0;
  }
  int read = 0;
  int current = 0;

 private:
  std::vector<int> terms_;
  int steps_;
};

class FakeStore : public ECcfStore {
 public:
  void SetCurrent(ECcfRecord* record) override { current = record; }
  void Delete(ECcfRecord* record) override { deleted = record; }
  void GetDimensions(int& a, int& b, int& c) const override { a = 2, b = 1, c = 2; }
  bool IsCellActive(int cell) const override { return cell != 3; }
  ECcfRecord* current = nullptr;
  ECcfRecord* deleted = nullptr;
};
