#pragma once
// The Preferences dialog: a list of pages on the left, the chosen page on the right. Pages edit the
// program's preferences record directly; EditPreferences writes it on OK and puts the copy taken
// before the dialog back on Cancel, so nothing changed on any page survives a Cancel.
#include <QDialog>
#include <QListWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/prefs/ui/CPrefsPage.h"

// The page indexes that commands may open.
enum PreferencesPage {
  PREFS_GENERAL, PREFS_MODELS, PREFS_IMAGES_CAD, PREFS_TINS, PREFS_BOREHOLES, PREFS_SCATTER, PREFS_2D_MESH,
  PREFS_PAGE_COUNT
};

class CDlgPreferences : public QDialog {
  Q_OBJECT
 public:
  CDlgPreferences(int page, QWidget* parent = nullptr);
  void accept() override;
  // The page shown now.
  CPrefsPage* CurrentPage() const { return page_.get(); }
  int CurrentPageIndex() const { return pages_->currentRow(); }

 private:
  void ShowPage(int index);
  void RestoreFactoryPreferences();

  QListWidget* pages_;
  QVBoxLayout* frame_;
  std::unique_ptr<CPrefsPage> page_;
  int shownIndex_ = -1;
};

// Edit > Preferences and the commands that open a given page (-1 means the first). Returns true
// when the dialog closed with OK.
bool EditPreferences(int page, QWidget* parent = nullptr);
// What the program re-applies after an OK, whichever command opened the dialog; null for nothing.
void SetPreferencesAppliedHook(std::function<void()> applied);
