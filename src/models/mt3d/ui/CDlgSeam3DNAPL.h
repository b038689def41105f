#pragma once
// "NAPL Dissolution Package": how many tracers, hydrocarbons, chlorinated solvents and recalcitrants
// the NAPL holds, each component's initial mass fraction, solubility and molecular weight, and the
// molecular weight of the inert fraction. A stored count above what the species definition now
// allows opens at that limit, with its first components.
#include <array>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/Seam3dPackageRecords.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgSeam3DNAPL : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgSeam3DNAPL(const EMtSeam3DDefineSpecies& definition, const std::vector<EMtSpecies>& species,
                 const naplrec& record, QWidget* parent = nullptr);

  // The working counts, each within its group's limit, and the inert weight.
  int counts[naplgroup::count] = {};
  double inertMolecularWeight = 0.0;
  const mtnapllimits& Limits() const { return m_limits; }

  CSpreadSheetZELT* Grid() const { return m_grid; }
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  // A count edit's new number: the group's count and the table again.
  void OnCountChanged(int group);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void fillTable();
  void updateEnabling();
  // The group and component of a table row (from 1); false past the last component.
  bool componentOf(int row, int& group, int& k) const;

  EMtSeam3DDefineSpecies m_definition;
  std::vector<EMtSpecies> m_species;
  bool m_reductOn, m_cometOn, m_bioOn;
  mtnapllimits m_limits;
  // Per group, per property (mass fraction, solubility, molecular weight), the limit's worth of values.
  std::array<std::array<std::vector<double>, 3>, naplgroup::count> m_values;
  CSpreadSheetZELT* m_grid;
};

// The NAPL Dissolution Package command: a warning without species, else the dialog, whose OK
// rewrites the record.
void mtSeam3DNAPLDialog();
