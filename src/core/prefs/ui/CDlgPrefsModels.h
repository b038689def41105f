#pragma once
#include <QTableWidget>

#include "core/prefs/ui/CPrefsPage.h"

// The model executables: one row per model code, sorted by name, with a "Browse..." button each.
class CDlgPrefsModels : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefsModels(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;
  QTableWidget* Grid() const { return grid_; }

 private:
  void Browse(int row);

  QTableWidget* grid_;
  QCheckBox* useWrapper_;
  QCheckBox* checkFlow_;
};
