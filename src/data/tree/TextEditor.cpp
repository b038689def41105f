#include "data/tree/TextEditor.h"

#include <optional>

#include "base/Messages.h"
#include "platform/BusyLift.h"
#include "platform/BusyState.h"
#include "platform/ChildProcess.h"
#include "platform/Profile.h"
#include "platform/UserInterface.h"
#include "wingui/os/GuiThreadCall.h"

namespace {
TextEditorDialogs* g_textEditorDialogs = nullptr;

// Lowers the busy state completely for the time of the dialogs and raises it again on every way out;
// the title, which shows the busy state, follows both ways.
class BusyPause {
 public:
  BusyPause() : m_wasBusy(ouIsBusy()) {
    if (m_wasBusy) userInterface().updateMainWindowTitle();
  }
  ~BusyPause() {
    if (!m_wasBusy) return;
    m_lift.reset();
    userInterface().updateMainWindowTitle();
  }
  BusyPause(const BusyPause&) = delete;
  BusyPause& operator=(const BusyPause&) = delete;

 private:
  bool m_wasBusy;
  std::optional<BusyLift> m_lift{std::in_place};
};

bool viewFile(std::string file, bool& ask) {
  BusyPause pause;
  if (file.empty() && !(g_textEditorDialogs && g_textEditorDialogs->chooseFile(file))) return false;
  std::string editor = ouGetProfileString("Generals", "DefEd", "");
  if (ask || editor.empty()) {
    bool neverAsk = !ask;
    if (!g_textEditorDialogs || !g_textEditorDialogs->chooseEditor(file, editor, neverAsk)) return false;
    ask = !neverAsk;
    ouWriteProfileString("Generals", "DefEd", editor);
  }
  return utStartEditor(editor, file);
}
}  // namespace

void utSetTextEditorDialogs(TextEditorDialogs* dialogs) { g_textEditorDialogs = dialogs; }

bool utStartEditor(const std::string& program, const std::string& file) {
  std::string error;
  if (StartProgram(ChildStart{{program, file}, ""}, false, nullptr, error)) return true;
  utMessage(MSG_ERROR, "Could not start \"" + program + "\" to open \"" + file + "\": " + error);
  return false;
}

bool utViewFileInEditor(const std::string& file) {
  return ouCallInGuiThread([&] {
    bool ask = ouGetProfileString("Generals", "AskEd", "1") != "0";
    const bool started = viewFile(file, ask);
    ouWriteProfileString("Generals", "AskEd", ask ? "1" : "0");
    return started ? 1 : 0;
  }) != 0;
}
