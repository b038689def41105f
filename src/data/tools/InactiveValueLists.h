#pragma once
// The value lists of the activity editor: the distinct values of a dataset's inactive entries, for
// its current step or all its steps, and the row edits the editor offers on the list it shows.
#include <vector>

class functionrec;

// Distinct values, ascending, of the entries whose flag is 0, among the first numValues entries of
// the current step (or of every step); a step without flags adds nothing.
std::vector<float> fnCollectInactiveValues(functionrec& dataset, int numValues, bool allSteps);

class EInactiveValueLists {
 public:
  EInactiveValueLists(functionrec& dataset, int numValues);

  void ShowAllSteps(bool allSteps) { m_allSteps = allSteps; }
  bool ShowsAllSteps() const { return m_allSteps; }
  const std::vector<float>& Shown() const { return m_allSteps ? m_all : m_current; }

  // The row last touched, from 1; 0 for none.
  int CurrentRow() const { return m_currentRow; }
  void SetCurrentRow(int row) { m_currentRow = row; }
  // A 0 before the current row's entry (the first row's without a current row).
  void Insert();
  // Removes the current row's entry; the current row moves up one, staying on the first row while
  // entries remain. Nothing without a current row or entries.
  void Delete();
  void SetValue(int row, float value);

 private:
  std::vector<float>& shown() { return m_allSteps ? m_all : m_current; }

  std::vector<float> m_current;
  std::vector<float> m_all;
  bool m_allSteps = false;
  int m_currentRow = 0;
};
