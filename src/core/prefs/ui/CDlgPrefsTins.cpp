/*
 * Binds the TIN preferences to a form: Load copies record_.tins into the controls and Store copies
 * them back. The breakline method is the exception to a plain copy, since it has more values than
 * the page has radio buttons, and Store must look at the old value before replacing it.
 */
#include "core/prefs/ui/CDlgPrefsTins.h"

#include <QLabel>
#include <limits>

CDlgPrefsTins::CDlgPrefsTins(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  constexpr double kNoLimit = std::numeric_limits<double>::max();
  // Takes negative values too; the limits are those of a double, so the range refuses no finite
  // number.
  defaultZ_ = AddDouble("Default z-value:", -kNoLimit, kNoLimit);
  minLengthRatio_ =
      AddDouble("Min length ratio (L1/(L2 + L3)) for selecting triangles on the boundary:", -kNoLimit, kNoLimit);
  confirmZ_ = AddCheck("Confirm z-value");
  adjustBoundary_ = AddCheck("Adjust boundary to include exterior vertices");
  interpolate_ = AddCheck("Interpolate for default z on interior");
  extrapolate_ = AddCheck("Extrapolate for default z on exterior");
  retriangulate_ = AddCheck("Retriangulate after deleting");
  // Both radio buttons have the page as parent, which makes them exclude each other without a
  // button group.
  supplementary_ = new QRadioButton("Add supplementary points", this);
  swapEdges_ = new QRadioButton("Swap edges", this);
  // The button takes the label column of the row and its note the field column.
  form_->addRow(supplementary_, new QLabel("(Maintains Delaunay criterion)", this));
  form_->addRow(swapEdges_, new QLabel("(Does not maintain Delaunay criterion)", this));
}

void CDlgPrefsTins::Load() {
  // Methods other than 1 check the supplementary points button, so the page has one method chosen
  // after every load.
  const TinPreferences& t = record_.tins;
  defaultZ_->setValue(t.defaultZ);
  minLengthRatio_->setValue(t.minLengthRatio);
  confirmZ_->setChecked(t.confirmZ);
  adjustBoundary_->setChecked(t.adjustBoundary);
  interpolate_->setChecked(t.interpolateZOnInterior);
  extrapolate_->setChecked(t.extrapolateZOnExterior);
  retriangulate_->setChecked(t.retriangulateWhenDeleting);
  (t.breaklineMethod == 1 ? swapEdges_ : supplementary_)->setChecked(true);
}

bool CDlgPrefsTins::Store() {
  TinPreferences& t = record_.tins;
  t.defaultZ = defaultZ_->value();
  t.minLengthRatio = minLengthRatio_->value();
  t.confirmZ = confirmZ_->isChecked();
  t.adjustBoundary = adjustBoundary_->isChecked();
  t.interpolateZOnInterior = interpolate_->isChecked();
  t.extrapolateZOnExterior = extrapolate_->isChecked();
  t.retriangulateWhenDeleting = retriangulate_->isChecked();
  // Inserting at the crossings (2) can only be chosen in the settings store; the page shows it as adding
  // points and keeps it until the user picks a method.
  const int picked = swapEdges_->isChecked() ? 1 : 0;
  // A stored 2 loads as adding points and gives picked 0, so it stays 2; choosing edge swapping
  // gives 1 and replaces it. A stored 1 with picked 0 becomes 0.
  if (!(picked == 0 && t.breaklineMethod == 2)) t.breaklineMethod = picked;
  return true;
}
