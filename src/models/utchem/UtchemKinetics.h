#pragma once
// The kinetics settings of the biodegradation model as the Kinetics Parameters dialog edits them:
// a copy of the five fields, the model texts, and which mass-transfer controls the choices open.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"

// IBKIN of the only model whose mass transfer is controlled automatically.
inline constexpr int kChAutomaticMassTransfer = 4;

struct chkineticsrec {
  int IBKIN = 0;
  unsigned char IBPP = 0;
  int IMTVAR = 0;  // 1 Damkohler number, 2 effectiveness factor
  double DAMX = 0.0, EFMIN = 0.0;
};

chkineticsrec chGetKinetics(const chbiodatarec& biology);
void chSetKinetics(chbiodatarec& biology, const chkineticsrec& kinetics);

// The kinetics model texts, item index = IBKIN.
const std::vector<std::string>& chKineticsModels();

// What the dialog shows and enables for a model and the chosen mass-transfer control.
struct chmasstransferstate {
  bool controlsEnabled;  // the two radios and the label
  bool effectivenessShown;  // EFMIN's edit shown, DAMX's hidden; the reverse otherwise
  bool valueEnabled;     // the shown edit
  const char* label;
};
chmasstransferstate chMassTransferState(int IBKIN, bool effectivenessFactor);
