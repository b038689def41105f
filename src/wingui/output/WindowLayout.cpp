/*
 * Places the main frame's child windows from registered templates. wnArrangeWindows gets the child
 * ids and client size from the host, finds a template for each id, converts its edges to pixels
 * and hands the rectangle back to the host. Templates, host and last mode share one state object,
 * so templates and host must be set before arranging has an effect.
 */
#include "wingui/output/WindowLayout.h"

#include <map>
#include <optional>
#include <utility>

namespace {

struct WindowLayoutLayoutState {
  std::map<std::pair<std::string, int>, wnLayoutTemplate> templates;
  wnLayoutHost host;
  int mode = 0;
};

WindowLayoutLayoutState& layout() {
  static WindowLayoutLayoutState state;
  return state;
}

// On an axis of 800, 15000 gives 400, while 20050 and -50 both give 750.
int edge(short v, int size) {
  if (v < 0) return size + v;
  if (v < 10000) return v;
  if (v <= 20000) return static_cast<int>(static_cast<long long>(size) * (v - 10000) / 10000);
  return size - (v - 20000);
}

std::optional<wnLayoutTemplate> findTemplate(int name) {
  // A graph window template wins over a custom dialog template of the same number.
  for (const char* type : {kGraphWinTemplate, kCustomDialogTemplate}) {
    auto it = layout().templates.find({type, name});
    if (it != layout().templates.end()) return it->second;
  }
  return std::nullopt;
}

// Mode 1 gives three windows templates of their own.
int templateName(int id, int mode) {
  if (mode != 1) return id;
  switch (id) {
    case 1000: return 10000;
    case 1040: return 10400;
    case 1061: return 10610;
    default: return id;
  }
}

}  // namespace

wnRect wnTemplateRect(const wnLayoutTemplate& t, int clientWidth, int clientHeight) {
  const int top = edge(t.top, clientHeight), bottom = edge(t.bottom, clientHeight);
  const int left = edge(t.left, clientWidth), right = edge(t.right, clientWidth);
  return {left, top, right - left, bottom - top};
}

void wnAddLayoutTemplate(const std::string& type, int name, const wnLayoutTemplate& t) {
  layout().templates[{type, name}] = t;
}

void wnSetLayoutHost(wnLayoutHost host) { layout().host = std::move(host); }

int wnArrangeWindows(int mode) {
  WindowLayoutLayoutState& state = layout();
  if (mode == -1)
    mode = state.mode;
  else
    state.mode = mode;
  if (!state.host.childIds || !state.host.clientSize || !state.host.place) return 1;
  int width = 0, height = 0;
  state.host.clientSize(&width, &height);
  for (int id : state.host.childIds()) {
    const std::optional<wnLayoutTemplate> t = findTemplate(templateName(id, mode));
    if (!t) continue;
    // In mode 1 window 1000 is still given its rectangle, but with show false.
    state.host.place(id, wnTemplateRect(*t, width, height), !(mode == 1 && id == 1000));
  }
  return 1;
}

void wnResetWindowLayout() { layout() = WindowLayoutLayoutState{}; }
