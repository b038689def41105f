#pragma once
// A tab control on a kit dialog holding property pages, one per tab. It takes part in its dialog's
// OK and Cancel: the current page may refuse to be left, which keeps the dialog open.
#include <QTabWidget>
#include <vector>

class CPropertyPageZELT;

class CTabDialogZELT : public QTabWidget {
 public:
  explicit CTabDialogZELT(int startPage, QWidget* parent = nullptr);
  ~CTabDialogZELT() override;

  // Pages are added before Attach; one without a parent is parented (hidden) by the tab control at once.
  void AddItem(CPropertyPageZELT* page);
  // Puts the pages into tabs, selects the start page (clamped to the last) and registers with the
  // enclosing kit dialog. The dialog calls it once while building itself.
  void Attach();
  // Focus on the first tab stop of the current page (last when backward); true when one took it.
  bool EnterPage(bool backward);

  // The dialog's protocol: validate (the current page may refuse), commit (the pages shown), cancel.
  bool Validate();
  void Commit();
  void Cancel();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnSelChanging();
  void OnSelChange(int index);

  int m_nPrevPage = -1;
  int m_nStartPage;
  // The page on show, and the tab a mouse press already asked that page to give way to.
  int m_shown = -1;
  int m_askedFor = -1;
  bool m_reverting = false;
  std::vector<CPropertyPageZELT*> m_pages;
};
