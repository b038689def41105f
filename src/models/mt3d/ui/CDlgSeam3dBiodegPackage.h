#pragma once
// "Biodegradation Package": seven pages over the simulation's record, their tables labelled by the
// SEAM3D row sets. Showing a page sets the counts of its lists to its rows (a table without rows
// empties its list); typed values are written back only at OK; the "Edit..." buttons edit the
// per-layer arrays at once.
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/Seam3dPackageRecords.h"
#include "models/mt3d/ui/Seam3dTablePage.h"
#include "uikit/ui/PropertySheetZELT.h"

class CDlgSeam3dBiodegPage : public Seam3dTablePage {
 public:
  CDlgSeam3dBiodegPage(int templateId, const std::string& title, biodegradationrec& record,
                       const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& species)
      : Seam3dTablePage(templateId, title), m_rec(record), m_def(d), m_species(species) {}

 protected:
  // Fills the table from the list when the condition holds (the list's count becomes the rows);
  // otherwise disables it and empties the list. True when filled.
  bool FillList(int id, seamlist& list, const std::vector<std::string>& rows, bool condition,
                const std::string& header = "Value");
  // The full acceptor rows (or use rows) crossed with the substrate names.
  std::vector<std::string> AcceptorsBySubstrates(bool useRows) const;
  std::vector<std::string> Substrates() const;
  std::vector<std::string> Nutrients() const;
  // "Value  " and the units text of the units-label id.
  std::string UnitsHeader(int unitsId);

  biodegradationrec& m_rec;
  const EMtSeam3DDefineSpecies m_def;
  const std::vector<EMtSpecies> m_species;
};

class CDlgSeam3dBiodegMinConc : public CDlgSeam3dBiodegPage {
 public:
  CDlgSeam3dBiodegMinConc(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& s);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

class CDlgSeam3dBiodegStartConc : public CDlgSeam3dBiodegPage {
 public:
  CDlgSeam3dBiodegStartConc(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& s);

 protected:
  bool OnInitDialog() override;
  void OnButton(int id, int row) override;
};

class CDlgSeam3dBiodegElecAcc : public CDlgSeam3dBiodegPage {
 public:
  CDlgSeam3dBiodegElecAcc(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& s);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDlgSeam3dBiodegGenCoeff : public CDlgSeam3dBiodegPage {
 public:
  CDlgSeam3dBiodegGenCoeff(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& s);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDlgSeam3dBiodegUseCoeff : public CDlgSeam3dBiodegPage {
 public:
  CDlgSeam3dBiodegUseCoeff(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& s);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDlgSeam3dBiodegSatConst : public CDlgSeam3dBiodegPage {
 public:
  CDlgSeam3dBiodegSatConst(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& s);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

class CDlgSeam3dBiodegRates : public CDlgSeam3dBiodegPage {
 public:
  CDlgSeam3dBiodegRates(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& s);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void OnButton(int id, int row) override;

 private:
  void applyDeathOption();
  void applyVarySpatially();
};

class CDlgSeam3dBiodegPackage : public CPropertySheetZELT {
 public:
  CDlgSeam3dBiodegPackage(biodegradationrec& record, const EMtSeam3DDefineSpecies& d,
                          const std::vector<EMtSpecies>& species, QWidget* parent = nullptr);

 private:
  CDlgSeam3dBiodegMinConc m_minConc;
  CDlgSeam3dBiodegStartConc m_startConc;
  CDlgSeam3dBiodegElecAcc m_elecAcc;
  CDlgSeam3dBiodegGenCoeff m_genCoeff;
  CDlgSeam3dBiodegUseCoeff m_useCoeff;
  CDlgSeam3dBiodegSatConst m_satConst;
  CDlgSeam3dBiodegRates m_rates;
};

// The Biodegradation Package command: a warning without species, else the record (made when
// missing and grown to the definition's rows) in the sheet.
void mtSeam3DBiodegradationDialog();
