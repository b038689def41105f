/*
 * Puts questions and the file-open error to the user by running the dialog in the GUI thread and
 * copying the result back to the caller. Yes/no questions go to the installed dialogs when the
 * caller passes ask, and otherwise to a plain message box. The two choice questions have no plain
 * form and need the installed dialogs.
 */
#include "data/tree/Questions.h"

#include "base/io/FileNames.h"
#include "platform/MessageBoxes.h"
#include "platform/RefreshPauser.h"
#include "wingui/os/GuiThreadCall.h"

namespace {
QuestionDialogs* g_dialogs = nullptr;

MessageIcon iconOfType(int type) {
  switch (type) {
    case 0: return MessageIcon::Information;
    case 1: return MessageIcon::Question;
    case 2: return MessageIcon::Warning;
    case 3: return MessageIcon::Error;
    default: return MessageIcon::None;
  }
}

bool askPlainYesNo(int type, const std::string& message) {
  MessageBoxRequest request;
  request.text = message;
  request.caption = ouApplicationName();
  request.icon = iconOfType(type);
  request.buttons = MessageButtons::YesNo;
  return ouMessageBox(request) == IDYES;
}
}  // namespace

void utSetQuestionDialogs(QuestionDialogs* dialogs) { g_dialogs = dialogs; }

void utAskYesNo(int type, const std::string& message, bool* answer, bool* ask) {
  EGraphicsWindowRefreshPauser pause;
  pause.Pause();
  bool yes = false;
  // ask means "ask again", the opposite of the tick. With *ask true the box starts unticked, and
  // ticking it writes false back. When the plain box is used, ticked is not touched and *ask keeps
  // its value.
  bool ticked = ask && !*ask;
  ouRunInGuiThread([&] {
    yes = ask && g_dialogs ? g_dialogs->askYesNoDontAskAgain(message, ticked) : askPlainYesNo(type, message);
  });
  if (answer) *answer = yes;
  if (ask) *ask = !ticked;
}

void utAskYesNoBool(int type, const std::string& message, bool* answer, bool* ask) {
  bool local = answer && *answer;
  utAskYesNo(type, message, &local, ask);
  if (answer) *answer = local;
}

bool utAskRadioGroup(const std::string& title, const std::string& first, const std::string& second, int* selected,
                     const char* prompt) {
  // The dialog works on a copy, so a cancelled one cannot alter *selected. A null selected starts
  // at choice 0 and only the return value tells the outcome.
  int choice = selected ? *selected : 0;
  const bool ok = ouCallInGuiThread([&] {
    return g_dialogs && g_dialogs->askRadioGroup(title, first, second, choice, prompt ? prompt : "") ? 1 : 0;
  }) != 0;
  if (ok && selected) *selected = choice;
  return ok;
}

bool utAskComboBox(const std::string& title, const std::string& prompt, const std::vector<std::string>& choices,
                   int* selected) {
  int choice = selected ? *selected : 0;
  const bool ok = ouCallInGuiThread([&] {
    return g_dialogs && g_dialogs->askComboBox(title, prompt, choices, choice) ? 1 : 0;
  }) != 0;
  if (ok && selected) *selected = choice;
  return ok;
}

void utReportFileOpenError(const std::string& path) {
  std::string name = path;
  ioStripFilePath(name);
  EGraphicsWindowRefreshPauser pause;
  pause.Pause();
  MessageBoxRequest request;
  request.text = "ERROR:  Could not open file " + name + ".  Check permissions.";
  request.caption = ouApplicationName();
  request.icon = MessageIcon::Error;
  ouRunInGuiThread([&] { ouMessageBox(request); });
}
