/*
 * Routes three kinds of text to the installed window through one helper, which receives the
 * target's method as a member pointer.
 */
#include "core/shell/GraphicsStatus.h"

#include "wingui/os/GuiThreadCall.h"

namespace {

// Set and read on the UI thread only.
GraphicsStatusTarget* statusTarget = nullptr;

void onTarget(void (GraphicsStatusTarget::*set)(const std::string&), const std::string& text) {
  // The text is captured by reference, so this call has to finish before onTarget returns.
  ouRunInGuiThread([set, &text] {
    if (statusTarget) (statusTarget->*set)(text);
  });
}

}  // namespace

void shSetGraphicsStatusTarget(GraphicsStatusTarget* target) { statusTarget = target; }

void ShowGraphicsStatusText(const std::string& text) { onTarget(&GraphicsStatusTarget::ShowStatusText, text); }

void SetGraphicsInfoText(const std::string& text) { onTarget(&GraphicsStatusTarget::KeepInfoText, text); }

void SetStatusBarTipText(const std::string& text) { onTarget(&GraphicsStatusTarget::SetTipText, text); }
