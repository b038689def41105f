#pragma once
// "Basic Transport Package": the headings and inactive concentration, the flavour, the packages and
// species (through their own dialogs), the layer arrays and the starting concentrations of a
// transport simulation. It works on copies; OK validates every control first and only then stores
// the copies, bringing every package record in line with the switches.
#include "models/mt3d/simulation/BasicTransportEdit.h"
#include "uikit/ui/DialogZELT.h"

class CListBoxZELT;

class CDlgMtBasicTransport : public CDialogZELT {
 public:
  explicit CDlgMtBasicTransport(QWidget* parent = nullptr);

  mtbasictransportcopy copy;

  void OnFlavour(int flavour);
  void OnPackages();
  void OnDefineSpecies();
  void OnOutputControl();
  void OnStartingConcentration();
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The SEAM3D set-up: packages ("Next >"), then the species ("< Back" returns to the packages).
  void setUpSeam3D();
  void fillSpecies();
  void updateEnabling();
  void onUseMaterials(bool on);
  void onIcbund();
  void onPorosity();

  CListBoxZELT* m_species;
};

// Builds and runs the dialog on the existing simulation; true after OK (project marked modified).
bool mtBasicTransportDialog();
