#pragma once
// "User Defined Ellipsoid": the major radius and one of minor radius, flattening or eccentricity
// squared; the other two follow. OK stores the radii in the project coordinate system.
#include "uikit/ui/DialogZELT.h"

class CDlgEllipse : public CDialogZELT {
 public:
  explicit CDlgEllipse(QWidget* parent = nullptr);

  // 0 by minor radius, 1 by flattening, 2 by eccentricity squared.
  int mode = 0;
  double a, b, inverseFlattening = 0.0, eccentricitySquared = 0.0;

  // Derives the two values the mode does not define from a and the defining one.
  void Recompute();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowValues();
  void EnableForMode();
  void ReadEdit(int id);
};
