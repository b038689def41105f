#pragma once
// "Stitch Meshes": the output file, the input files chosen with "Select input files..." and listed
// as a "Path:" row and "Files:" rows. OK needs two inputs and an output.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class CStaticFileName;

class CDlgStitchMesh : public CDialogZELT {
 public:
  explicit CDlgStitchMesh(QWidget* parent = nullptr);

  std::string folder;
  std::vector<std::string> names;
  std::string output;

  // The sheet's rows from the folder and the names.
  void ShowInputs();
  // Empty when OK may close, else the warning it shows.
  std::string CheckInputs() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnSelectInputs();

  CStaticFileName* m_output;
  CSpreadSheetZELT* m_sheet;
};

// Runs the dialog; true on OK with the choice taken.
bool wsDoStitchMeshDialog(std::string& folder, std::vector<std::string>& names, std::string& output);
