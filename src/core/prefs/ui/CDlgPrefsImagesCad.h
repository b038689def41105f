#pragma once
#include <QLabel>
#include <QRadioButton>

#include "core/prefs/ui/CPrefsPage.h"

class CDlgPrefsImagesCad : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefsImagesCad(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;

 private:
  // The size controls mean something only for shapes of a specified size.
  void UpdateEnabling();

  QDoubleSpinBox* scale_;
  QCheckBox* confirmScale_;
  QRadioButton* asPoints_;
  QRadioButton* asShapes_;
  QCheckBox* specifySize_;
  QDoubleSpinBox* size_;
  QLabel* sizeLabel_;
  QLabel* sizeUnits_;
  QCheckBox* askPyramids_;
};
