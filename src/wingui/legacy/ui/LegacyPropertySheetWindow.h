#pragma once
// The window of a legacy property sheet: one tab per page, each page a legacy dialog that the window
// factory builds for the page number; OK, Cancel, Apply on request and Help on request. The sheet
// is modeless and stays until the application thread destroys it: its buttons only tell the pages.
#include <QDialog>
#include <QPointer>
#include <vector>

#include "wingui/legacy/PropertySheets.h"

class LegacyDialogWindow;
class QPushButton;
class QTabWidget;

class LegacyPropertySheetWindow : public QDialog, public PropertySheetWindow {
 public:
  LegacyPropertySheetWindow(const QString& title, const std::vector<int>& pageNumbers, int startPage, int flags,
                            QWidget* parent = nullptr);
  ~LegacyPropertySheetWindow() override;

  void destroy() override;
  // False when the window factory made no legacy dialog for one of the pages.
  bool hasEveryPage() const;
  // The number of the page on top, or -1 for a sheet without pages.
  int currentPageNumber() const;
  QPushButton* okButton() const { return m_ok; }
  QPushButton* cancelButton() const { return m_cancel; }
  // Null unless the sheet was asked for them.
  QPushButton* applyButton() const { return m_apply; }
  QPushButton* helpButton() const { return m_help; }

 protected:
  // Closing the window, or Escape, is Cancel; the window stays until it is destroyed.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  struct Page {
    int number = 0;
    QPointer<LegacyDialogWindow> dialog;
    bool opened = false;
  };
  void addPage(int number);
  // The page on top opens on its first visit and is told each time it comes on top.
  void pageShown(int index);
  void applyPages();
  void cancelPages();

  QTabWidget* m_tabs;
  std::vector<Page> m_pages;
  QPushButton* m_ok;
  QPushButton* m_cancel;
  QPushButton* m_apply = nullptr;
  QPushButton* m_help = nullptr;
};

// Makes legacy property sheets owned by the frame (null: no owner); call once the frame exists.
void wnInstallPropertySheets(QWidget* frame);
