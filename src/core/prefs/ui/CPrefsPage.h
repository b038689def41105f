#pragma once
// One page of the Preferences dialog: a form whose controls are bound to fields of a preferences
// record. Load fills the controls from the record; Store checks them and writes them back.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QWidget>

#include "core/prefs/Preferences.h"

class CPrefsPage : public QWidget {
  Q_OBJECT
 public:
  explicit CPrefsPage(PreferencesRecord& record, QWidget* parent = nullptr);
  virtual void Load() = 0;
  // False (after telling the user) when a value is refused; the dialog then stays open.
  virtual bool Store() = 0;

 protected:
  QCheckBox* AddCheck(const QString& text);
  QSpinBox* AddInt(const QString& label, int low, int high);
  QDoubleSpinBox* AddDouble(const QString& label, double low, double high);

  PreferencesRecord& record_;
  QFormLayout* form_;
};
