#pragma once
// "FEMWATER Geometry and Model Title Cards": the three title lines of the geometry file and the
// three of the condition data file.
#include <array>
#include <string>

#include "uikit/ui/DialogZELT.h"

class CDlgFWTitles : public CDialogZELT {
 public:
  enum { IDD = 1051, IDC_GEOMETRY_T1 = 11, IDC_MODEL_T1 = 14 };

  CDlgFWTitles(const std::array<std::string, 3>& geometry, const std::array<std::string, 3>& model,
               QWidget* parent = nullptr);

  std::array<std::string, 3> geometryTitles, modelTitles;

  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

// FEMWATER > Titles...: titles alone do not count as a change of the project.
bool fwEditTitles();
