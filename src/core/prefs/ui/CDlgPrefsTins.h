/*
 * Declares the TIN preferences page, whose two radio buttons stand for the breakline method and
 * whose other controls each match one field of the record.
 */
#pragma once
#include <QRadioButton>

#include "core/prefs/ui/CPrefsPage.h"

class CDlgPrefsTins : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefsTins(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;

 private:
  QDoubleSpinBox* defaultZ_;
  QDoubleSpinBox* minLengthRatio_;
  QCheckBox* confirmZ_;
  QCheckBox* adjustBoundary_;
  QCheckBox* interpolate_;
  QCheckBox* extrapolate_;
  QCheckBox* retriangulate_;
  QRadioButton* supplementary_;
  QRadioButton* swapEdges_;
};
