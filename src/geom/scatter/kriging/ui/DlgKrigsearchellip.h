#pragma once
// "Search Ellipsoid": the search radius, angles and anisotropies of a kriging data record.
#include "uikit/ui/DialogZELT.h"

class EKrigingData;

class CDlgKrigsearchellip : public CDialogZELT {
 public:
  CDlgKrigsearchellip(const EKrigingData& data, QWidget* parent = nullptr);
  double m_values[6];  // radius, azimuth, dip, plunge, anis1, anis2

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Nothing without a record; OK writes the six values back and marks the project modified.
void krRunSearchEllipsoidDialog(EKrigingData* data, QWidget* parent);
