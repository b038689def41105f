#pragma once
// A read-only text window for logs and error output, in a fixed-pitch font, with a note line.
#include <string>

#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/FixedFont.h"

class QLabel;
class QPlainTextEdit;

class CDlgShowText : public CDialogZELT {
 public:
  CDlgShowText(std::string text, std::string caption, std::string note, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;

 private:
  std::string m_text, m_caption, m_note;
  QPlainTextEdit* m_edit;
  QLabel* m_noteLine;
  FixedFontSwitch m_fixedFont;
};

// Shows the window on the UI thread, from any thread, and returns 1 once the user has closed it.
int gnShowText(const std::string& text, const std::string& caption, const std::string& note);
