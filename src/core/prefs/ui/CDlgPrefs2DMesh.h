/*
 * Form page for the 2D mesh defaults, whose check boxes, radio pair and number fields are filled
 * by Load and written back by Store.
 */
#pragma once
#include <QRadioButton>

#include "core/prefs/ui/CPrefsPage.h"

class CDlgPrefs2DMesh : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefs2DMesh(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;

 private:
  QCheckBox* interpolate_;
  QDoubleSpinBox* defaultZ_;
  QRadioButton* assignDefault_;
  QRadioButton* prompt_;
  QCheckBox* insertNodes_;
  QCheckBox* coincident_;
  QCheckBox* retriangulate_;
  QDoubleSpinBox* aspectRatio_;
};
