#include "wingui/os/Clipboard.h"

#include "wingui/os/Desktop.h"
#include "wingui/os/GuiThreadCall.h"

void ouCopyTextToClipboard(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n\r";
  ouRunInGuiThread([&] { ouDesktop().setClipboardText(text); });
}

int drClearClipboard(int, int) {
  ouRunInGuiThread([] { ouDesktop().clearClipboard(); });
  return 0;
}

std::optional<std::string> ouReadClipboardText() {
  std::string text;
  if (!ouCallInGuiThread([&] { return ouDesktop().clipboardText(text) ? 1 : 0; })) return std::nullopt;
  return text;
}
