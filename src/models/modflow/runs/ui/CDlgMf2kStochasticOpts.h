#pragma once
// "Stochastic Options": the method of a stochastic simulation (parameter randomization, material
// sets or HUF sets), the simulation folder of the sets, and whether only the solutions are saved.
// Sampling method and number of realisations pass through unchanged.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class ETreeItem;

struct mfstochasticoptions {
  int method = 0, sampling = 0, realisations = 50;
  bool onlySaveSolutions = true;
  std::string materialSetPath, hufSetPath;
};

class CDlgMf2kStochasticOpts : public CDialogZELT {
 public:
  CDlgMf2kStochasticOpts(const mfstochasticoptions& options, int runMethod, bool usesHuf, QWidget* parent = nullptr);
  const mfstochasticoptions& Options() const { return m_options; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnMethod(int method);
  void fillList(int listId, int radioId, int methodOfList, std::vector<ETreeItem*>& folders,
                const std::string& storedPath);

  mfstochasticoptions m_options;
  int m_runMethod;
  bool m_usesHuf;
  std::vector<ETreeItem*> m_materialFolders, m_hufFolders;
};

// Stochastic... of the MODFLOW menu: nothing without a simulation.
void mfEditStochasticOptions();
