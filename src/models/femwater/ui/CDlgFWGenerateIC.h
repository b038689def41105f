#pragma once
// "Generate Pressure Head Initial Condition": a 2D scatter set and one of its data sets (with a time
// step) holding water-table elevations, and the minimum pressure head; OK writes the initial
// pressure-head file. In the choosing mode ("Select Scatter Set and Data Set") it only picks the
// set and the data set, for any interface that needs such a pair.
#include <string>

#include "platform/Guid.h"
#include "uikit/ui/DialogZELT.h"

class functionrec;
struct scatterlisttype;
struct scatterrec;

class CDlgFWGenerateIC : public CDialogZELT {
 public:
  enum {
    IDD = 1334, IDC_TABLE_LABEL = 3, IDC_SET_LABEL = 4, IDC_DATA_SET_LABEL = 5, IDC_MINIMUM_LABEL = 9,
    IDC_MINIMUM = 11, IDC_SETS = 12, IDC_SELECT = 2337, IDC_DATA_SET = 2734,
  };
  enum Mode : unsigned char { GENERATE = 0, CHOOSE = 1 };

  // The chosen set is the first of the list with the identifier, its data set the first of that
  // name, at the data set's current step.
  CDlgFWGenerateIC(scatterlisttype& list, const std::string& fileName, const Guid& setId, const std::string& dataSetName,
                   Mode mode, QWidget* parent = nullptr);

  scatterlisttype& scatterList;
  scatterrec* chosenSet = nullptr;
  functionrec* chosenDataSet = nullptr;
  int chosenStep = -1;
  double minimumPressureHead = 0.0;
  std::string fileName;
  Mode mode;

  void OnSetChosen(int index);
  void OnSelect();
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void ShowDataSetName();
};

// "Generate IC..." of the initial-conditions dialog: on OK the written file becomes the simulation's
// initial pressure-head file. Needs a 2D scatter set.
void fwGenerateInitialHeads();
// Picks a 2D scatter set and one of its data sets: on OK the chosen set's identifier and the chosen
// data set's name replace the inputs (each only when one was chosen). False when nothing was chosen
// (no scatter set, or Cancel).
bool fwSelectScatterDataSet(Guid& setId, std::string& dataSetName);
