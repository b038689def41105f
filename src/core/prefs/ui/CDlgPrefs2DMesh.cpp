/*
 * Page for the 2D mesh defaults: the constructor builds the controls, Load fills them from the
 * record's mesh2d part, and Store copies them back. A new setting needs a line in all three.
 */
#include "core/prefs/ui/CDlgPrefs2DMesh.h"

#include <limits>

CDlgPrefs2DMesh::CDlgPrefs2DMesh(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  // The lowest double is -max(), not min(), which is the smallest positive normal value.
  constexpr double kNoLimit = std::numeric_limits<double>::max();
  interpolate_ = AddCheck("Interpolate for default z on interior");
  defaultZ_ = AddDouble("Default z:", -kNoLimit, kNoLimit);
  // Radio buttons with the same parent exclude each other, so checking one in Load clears the
  // other.
  assignDefault_ = new QRadioButton("Assign default z-value", this);
  prompt_ = new QRadioButton("Prompt for z-value", this);
  form_->addRow(assignDefault_);
  form_->addRow(prompt_);
  insertNodes_ = AddCheck("Insert nodes into triangulated mesh");
  coincident_ = AddCheck("Check for coincident nodes");
  retriangulate_ = AddCheck("Retriangulate voids when deleting");
  aspectRatio_ = AddDouble("Thin triangle aspect ratio:", 0, kNoLimit);
}

// Any promptForZ other than 1 shows as "Assign default z-value", and the next Store turns it into
// 0.
void CDlgPrefs2DMesh::Load() {
  const Mesh2DPreferences& m = record_.mesh2d;
  interpolate_->setChecked(m.interpolateZOnInterior);
  defaultZ_->setValue(m.defaultZ);
  (m.promptForZ == 1 ? prompt_ : assignDefault_)->setChecked(true);
  insertNodes_->setChecked(m.insertNodesIntoTriangulation);
  coincident_->setChecked(m.checkForCoincidentNodes);
  retriangulate_->setChecked(m.retriangulateWhenDeleting);
  aspectRatio_->setValue(m.minimumElementAspectRatio);
}

// Never refuses, so this page does not hold up a page change or OK.
bool CDlgPrefs2DMesh::Store() {
  Mesh2DPreferences& m = record_.mesh2d;
  m.interpolateZOnInterior = interpolate_->isChecked();
  m.defaultZ = defaultZ_->value();
  m.promptForZ = prompt_->isChecked() ? 1 : 0;
  m.insertNodesIntoTriangulation = insertNodes_->isChecked();
  m.checkForCoincidentNodes = coincident_->isChecked();
  m.retriangulateWhenDeleting = retriangulate_->isChecked();
  m.minimumElementAspectRatio = aspectRatio_->value();
  return true;
}
