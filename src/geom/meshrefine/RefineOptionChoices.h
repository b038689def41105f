#pragma once
// What the 3D refinement options dialog may offer, and what its choices set up, kept apart from the
// dialog's window. Coarse refinement is offered only for "All element types -> tets" on all
// elements, vertical column refinement only for an element set that passes the column check. Every
// choice writes the refinement option it stands for at once, so what the dialog shows is what the
// refine command applies.
#include <vector>

struct elementrec;

class ERefineOptionChoices {
 public:
  // Control ids: radio groups {4, 5} elements, {9, 10, 11} type, {21, 22} method.
  enum {
    kRefineAll = 4,
    kRefineSelected = 5,
    kVerticalColumn = 9,
    kAllToTets = 10,
    kRetainTypes = 11,
    kCoarse = 21,
    kFine = 22,
  };

  // Runs the column check on the selection and on all elements and decides what can be chosen; the
  // selection is the same afterwards.
  void Open();
  void RefineAll();
  void RefineSelected();
  void VerticalColumn();
  void AllToTets();
  void RetainTypes();
  void ChooseMethod(int method);
  // Hands the checked columns to the column pass (or empties its list). False after an out-of-memory
  // report: the dialog is then cancelled.
  bool Accept();
  // Leaves no 3D element selected.
  void Cancel();

  bool IsEnabled(int id) const { return id >= 0 && id < kIds && enabled_[id]; }

 private:
  static constexpr int kIds = 23;
  void Enable(int id, bool enable) { enabled_[id] = enable; }
  void EnableMethods(bool enable);

  bool enabled_[kIds] = {true, true, true, true, true, true, true, true, true, true, true, true,
                         true, true, true, true, true, true, true, true, true, true, true};
  std::vector<elementrec*> selectedColumns_, allColumns_, openedSelection_;
  bool selectionFormsColumns_ = false;
  bool allFormColumns_ = false;
};
