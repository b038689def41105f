#pragma once
// "Reservoir Properties": rock compressibility, reference pressure, permeability ratios, the porosity,
// permeability and initial-condition arrays, and the initial NAPL and aqueous concentrations of the
// species. Works on copies of the reservoir record and of the listed species.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CListBoxZELT;

class CDlgReservoir : public CDialogZELT {
 public:
  CDlgReservoir(const chreservoirrec& reservoir, chsimrec& sim, QWidget* parent = nullptr);

  // The working copies; after OK they hold the result.
  chreservoirrec record;
  std::vector<chspeciesrec> species;  // used standard components, then every further species

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void editNaplConcentration();
  void editComposition();

  std::string m_pressureUnits;
  bool m_surfactant;
  int m_standardCount = 0;
  int m_naplCount;
  std::vector<std::string> m_names;
  CListBoxZELT* m_napls;
  CListBoxZELT* m_components;
};

// UTCHEM > Reservoir Properties...: on OK the species are written back (all or none: a species of an
// unknown kind changes nothing), then the record; true when both happened.
bool chReservoirPropertiesCommand();
