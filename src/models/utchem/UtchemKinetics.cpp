/*
 * Copies the kinetics settings out of and back into the biodegradation record and derives the
 * dialog's state from the model and the chosen control.
 */
#include "models/utchem/UtchemKinetics.h"

// Values are matched by position, so they must follow the field order of chkineticsrec.
chkineticsrec chGetKinetics(const chbiodatarec& b) { return {b.IBKIN, b.IBPP, b.IMTVAR, b.DAMX, b.EFMIN}; }

void chSetKinetics(chbiodatarec& b, const chkineticsrec& k) {
  b.IBKIN = k.IBKIN;
  b.IBPP = k.IBPP;
  b.IMTVAR = k.IMTVAR;
  b.DAMX = k.DAMX;
  b.EFMIN = k.EFMIN;
}

const std::vector<std::string>& chKineticsModels() {
  static const std::vector<std::string> models{
      "No reaction",
      "Monod kinetics with external mass transfer resistances",
      "Monod kinetics with no external mass transfer resistances",
      "Instantaneous kinetics",
      "Monod kinetics with automatic control of external mass transfer resistances",
  };
  return models;
}

chmasstransferstate chMassTransferState(int IBKIN, bool effectivenessFactor) {
  // Model 4 disables nothing; for other models the label still follows effectivenessFactor.
  const bool automatic = IBKIN == kChAutomaticMassTransfer;
  return {automatic, effectivenessFactor, automatic, effectivenessFactor ? "Effectiveness factor" : "Damkohler number"};
}
