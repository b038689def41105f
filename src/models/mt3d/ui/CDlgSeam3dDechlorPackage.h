#pragma once
// "Reductive Dechlorination Package": five pages over the simulation's record. Each page writes its
// tables back in its OnOK, so Cancel keeps the record; the "Edit..." buttons of the starting
// concentrations edit the per-layer arrays at once.
#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/Seam3dPackageRecords.h"
#include "models/mt3d/ui/Seam3dTablePage.h"
#include "uikit/ui/PropertySheetZELT.h"

class CDlgSeam3dDechlorPage : public Seam3dTablePage {
 public:
  CDlgSeam3dDechlorPage(int templateId, const std::string& title, reductrec& record, const EMtSeam3DDefineSpecies& d)
      : Seam3dTablePage(templateId, title), m_rec(record), m_def(d) {}

 protected:
  reductrec& m_rec;
  const EMtSeam3DDefineSpecies m_def;
};

class CDlgSeam3dDechlorConc : public CDlgSeam3dDechlorPage {
 public:
  CDlgSeam3dDechlorConc(reductrec& record, const EMtSeam3DDefineSpecies& d);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnButton(int id, int row) override;
};

class CDlgSeam3dDechlorSatConst : public CDlgSeam3dDechlorPage {
 public:
  CDlgSeam3dDechlorSatConst(reductrec& record, const EMtSeam3DDefineSpecies& d);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDlgSeam3dDechlorRates : public CDlgSeam3dDechlorPage {
 public:
  CDlgSeam3dDechlorRates(reductrec& record, const EMtSeam3DDefineSpecies& d);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void applyDeathOption();
};

class CDlgSeam3dDechlorCoeffs : public CDlgSeam3dDechlorPage {
 public:
  CDlgSeam3dDechlorCoeffs(reductrec& record, const EMtSeam3DDefineSpecies& d);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDlgSeam3dDechlorRedDecFact : public CDlgSeam3dDechlorPage {
 public:
  CDlgSeam3dDechlorRedDecFact(reductrec& record, const EMtSeam3DDefineSpecies& d);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDlgSeam3dDechlorPackage : public CPropertySheetZELT {
 public:
  CDlgSeam3dDechlorPackage(reductrec& record, const EMtSeam3DDefineSpecies& d, QWidget* parent = nullptr);

 private:
  CDlgSeam3dDechlorConc m_conc;
  CDlgSeam3dDechlorSatConst m_satConst;
  CDlgSeam3dDechlorRates m_rates;
  CDlgSeam3dDechlorCoeffs m_coeffs;
  CDlgSeam3dDechlorRedDecFact m_factors;
};

// The Reductive Dechlorination Package command: the record (made when missing) in the sheet.
void mtSeam3DReductDialog();
