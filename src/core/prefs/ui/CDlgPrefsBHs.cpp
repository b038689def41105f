/*
 * Builds the borehole preferences form and moves its values to and from record_.boreholes. Load
 * fills the controls and Store copies them back, and both go through CheckOverlap, which also runs
 * when the user clicks a spacing button or finishes editing either row count. That one method
 * keeps the overlap below the rows per lift and enables the spacing ratio to match the chosen
 * button.
 */
#include "core/prefs/ui/CDlgPrefsBHs.h"

#include <limits>

#include "base/Messages.h"

namespace {
constexpr double kNoLimit = std::numeric_limits<double>::max();
}

CDlgPrefsBHs::CDlgPrefsBHs(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  rowsPerLift_ = AddInt("Rows per lift:", 1, 1000000);
  overlap_ = AddInt("Rows overlapped between lifts:", 0, 1000000);
  setsRetained_ = AddInt("Sets retained between lifts:", 1, 1000000);
  const char* spacingTexts[3] = {"Prompt for vertex spacing", "Do not redistribute vertices", "Use default spacing"};
  for (int i = 0; i < 3; ++i) {
    spacing_[i] = new QRadioButton(spacingTexts[i], this);
    form_->addRow(spacing_[i]);
    // The clicked signal comes from the user and not from setChecked, so Load has to call
    // CheckOverlap itself.
    connect(spacing_[i], &QRadioButton::clicked, this, &CDlgPrefsBHs::CheckOverlap);
  }
  // With the six decimals AddDouble sets, 1e-6 is the smallest positive value the field can hold,
  // so zero is shut out.
  spacingRatio_ = AddDouble("Default spacing/length ratio:", 1e-6, 1000);
  slope_ = AddDouble("Average horizon slope:", 1e-6, 1000);
  gapWeight_ = AddDouble("Gap weight:", -kNoLimit, kNoLimit);
  slopeWeight_ = AddDouble("Horizon slope weight:", -kNoLimit, kNoLimit);
  lensRatio_ = AddDouble("Max. lense thickness ratio:", 0, 1);
  slopeFromTops_ = AddCheck("Measure slope from borehole tips");
  connect(rowsPerLift_, &QSpinBox::editingFinished, this, &CDlgPrefsBHs::CheckOverlap);
  connect(overlap_, &QSpinBox::editingFinished, this, &CDlgPrefsBHs::CheckOverlap);
}

void CDlgPrefsBHs::CheckOverlap() {
  if (overlap_->value() >= rowsPerLift_->value()) {
    utMessage(MSG_ERROR, "Overlapping rows per lift must be less than the rows per lift.");
    // With 5 rows per lift, an overlap of 5 or more becomes 4. Rows per lift is at least 1, so the
    // result never falls below the overlap's minimum of 0.
    overlap_->setValue(rowsPerLift_->value() - 1);
  }
  const bool defaultSpacing = spacing_[2]->isChecked();
  spacingRatio_->setEnabled(defaultSpacing);
  form_->labelForField(spacingRatio_)->setEnabled(defaultSpacing);
}

void CDlgPrefsBHs::Load() {
  const BoreholePreferences& b = record_.boreholes;
  rowsPerLift_->setValue(b.rowsPerLift);
  overlap_->setValue(b.liftOverlap);
  setsRetained_->setValue(b.setsRetained);
  // A stored spacing outside 0 to 2 would index past the array, so it selects button 2, the
  // default spacing.
  spacing_[b.xsectVertexSpacing >= 0 && b.xsectVertexSpacing <= 2 ? b.xsectVertexSpacing : 2]->setChecked(true);
  spacingRatio_->setValue(b.spacingRatio);
  slope_->setValue(b.averageSlope);
  gapWeight_->setValue(b.gapWeight);
  slopeWeight_->setValue(b.slopeWeight);
  lensRatio_->setValue(b.lensThicknessRatio);
  slopeFromTops_->setChecked(b.slopeFromBoreholeTops);
  CheckOverlap();
}

bool CDlgPrefsBHs::Store() {
  // Repeats the check before copying, in case no editing signal has run it for the current values.
  CheckOverlap();
  BoreholePreferences& b = record_.boreholes;
  b.rowsPerLift = rowsPerLift_->value();
  b.liftOverlap = overlap_->value();
  b.setsRetained = setsRetained_->value();
  for (int i = 0; i < 3; ++i)
    if (spacing_[i]->isChecked()) b.xsectVertexSpacing = i;
  b.spacingRatio = spacingRatio_->value();
  b.averageSlope = slope_->value();
  b.gapWeight = gapWeight_->value();
  b.slopeWeight = slopeWeight_->value();
  b.lensThicknessRatio = lensRatio_->value();
  b.slopeFromBoreholeTops = slopeFromTops_->isChecked();
  return true;
}
