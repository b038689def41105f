#include "wingui/os/Desktop.h"

#include "wingui/os/GuiThreadCall.h"

namespace {

class HeadlessDesktop final : public Desktop {
 public:
  void setClipboardText(const std::string&) override {}
  bool clipboardText(std::string&) override { return false; }
  void clearClipboard() override {}
  bool isKeyDown(ouKey) override { return false; }
  bool isMouseButtonDown(int) override { return false; }
  void pumpMessages() override {}
  int waitForClick(int&, int&) override { return 0; }
  void minimiseMainWindow() override {}
};

HeadlessDesktop headless;
Desktop* installed = &headless;

}  // namespace

void ouSetDesktop(Desktop* desktop) { installed = desktop ? desktop : &headless; }

Desktop& ouDesktop() { return *installed; }

void ouPumpMessages() {
  if (ouIsGuiThread()) ouDesktop().pumpMessages();
}
