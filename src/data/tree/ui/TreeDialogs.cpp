/*
 * Implements the question interfaces of the tree module with modal dialogs, and registers them
 * together with the desktop's date formats. Each method builds its dialog from the caller's
 * values, runs it and copies the results back through the reference parameters. A DoModal result
 * of 1 counts as acceptance; with one exception, the yes/no question, the caller's values stay as
 * they were on any other result.
 */
#include "data/tree/ui/TreeDialogs.h"

#include <QApplication>
#include <QLocale>

#include "data/DateFormat.h"
#include "data/tree/Questions.h"
#include "data/tree/TextEditor.h"
#include "data/tree/ui/DialogChooseTextEditor.h"
#include "data/tree/ui/DlgComboBox.h"
#include "data/tree/ui/DlgMessageBoxDontAskAgain.h"
#include "data/tree/ui/DlgRadioGroup.h"
#include "uikit/ui/FileDialogZELTTemplate.h"

namespace {
class QtQuestionDialogs : public QuestionDialogs {
 public:
  bool askYesNoDontAskAgain(const std::string& message, bool& ticked) override {
    CDlgMessageBoxDontAskAgain dialog(message, ticked, QApplication::activeWindow());
    const bool yes = dialog.DoModal() == 1;
    // The tick is handed back for a no as well, since "don't ask again" can go with either answer.
    ticked = dialog.m_ticked != 0;
    return yes;
  }
  bool askRadioGroup(const std::string& title, const std::string& first, const std::string& second, int& selected,
                     const std::string& prompt) override {
    // The active window becomes the parent; it is null when no window of the program is active,
    // and the dialog then has no parent.
    CDlgRadioGroup dialog(title, first, second, selected, prompt, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    selected = dialog.m_selected;
    return true;
  }
  bool askComboBox(const std::string& title, const std::string& prompt, const std::vector<std::string>& choices,
                   int& selected) override {
    CDlgComboBox dialog(title, prompt, choices, selected, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    selected = dialog.m_selected;
    return true;
  }
};

class QtTextEditorDialogs : public TextEditorDialogs {
 public:
  bool chooseFile(std::string& file) override {
    int filterIndex = 0;
    std::string folder;
    std::vector<std::string> names;
    CFileDialogZELTTemplate dialog("Open", true, false, "All Files (*.*)|*.*||", &filterIndex, &folder, &names, true,
                                   QApplication::activeWindow());
    if (dialog.DoModal() != 1 || names.empty()) return false;
    // Folder and name are joined as they are, so the folder has to end with its separator. Only
    // the first name is used.
    file = folder + names.front();
    return true;
  }
  bool chooseEditor(const std::string& file, std::string& editor, bool& neverAsk) override {
    CDialogChooseTextEditor dialog(file, editor, neverAsk, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    editor = dialog.m_chosenEditor;
    neverAsk = dialog.m_neverAsk != 0;
    return true;
  }
};

// The desktop's long time format names the time zone ("t"); the pattern leaves it out.
std::string timeFormat() { return QLocale::system().timeFormat(QLocale::LongFormat).toStdString(); }
}  // namespace

// The setters are given addresses, so the two objects are static and last until the program ends.
// The formats are read from the system here, at the time of the call; a later change of the
// desktop's settings is not picked up by this code.
void ptInstallTreeDialogs() {
  static QtQuestionDialogs questions;
  static QtTextEditorDialogs editors;
  utSetQuestionDialogs(&questions);
  utSetTextEditorDialogs(&editors);
  utSetUserDateFormats(QLocale::system().dateFormat(QLocale::ShortFormat).toStdString(), timeFormat());
}
