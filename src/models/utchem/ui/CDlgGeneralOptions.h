#pragma once
// "General Options" of the UTCHEM simulation: run number, title, numerical dispersion, units and the
// restart file, edited on a copy; "Define Species..." edits the simulation's species on its own OK.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELT;
class CRadioButtonZELT;
class CToggleBoxZELT;
class QPushButton;

class CDlgGeneralOptions : public CDialogZELT {
 public:
  explicit CDlgGeneralOptions(const chtitlerec& title, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chtitlerec record;
  // Define Species ended with OK at least once.
  bool speciesDefined = false;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // Takes the restart choice and the method, enables Browse only for a restart and shows the path.
  void update();
  void browse();
  void defineSpecies();

  CEditZELT* m_runNumber;
  CEditZELT* m_title[3];
  CComboBoxZELT* m_method;
  CRadioButtonZELT* m_english;
  CRadioButtonZELT* m_metric;
  CToggleBoxZELT* m_restart;
  QPushButton* m_browse;
  CEditZELT* m_restartFile;
};

// UTCHEM > General Options...: true when the dialog ended with OK.
bool chGeneralOptionsCommand();
