/*
 * Declares the general preferences page, which keeps pointers to its controls so that Load, Store
 * and the enabling of the compression factor can reach them.
 */
#pragma once
#include "core/prefs/ui/CPrefsPage.h"

class CDlgPrefsGeneral : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefsGeneral(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;

 private:
  // The factor means something only while compression is on.
  void UpdateEnabling();

  QCheckBox* welcome_;
  QCheckBox* compress_;
  QSpinBox* factor_;
  QCheckBox* confirmDeletions_;
  QCheckBox* changeModule_;
  QCheckBox* scrollToModule_;
  QDoubleSpinBox* tolerance_;
};
