/*
 * Holds one shared frame pointer that is never null, so callers use kitFrame() unchecked; an
 * installed frame must be replaced before it is destroyed.
 */
#include "uikit/KitFrame.h"

namespace {

class SilentFrame final : public KitFrame {
 public:
  std::string helpFilePath() override { return {}; }
  void openHelp(const std::string&, bool, int) override {}
  void setProjectModifiedFlags(unsigned) override {}
  std::string controlHint(int, int) override { return {}; }
  void clearControlHint(int, int) override {}
};

SilentFrame g_silent;
KitFrame* g_frame = &g_silent;

}  // namespace

KitFrame& kitFrame() { return *g_frame; }

void setKitFrame(KitFrame* frame) { g_frame = frame ? frame : &g_silent; }
