#pragma once
// Window layout templates: the MDI children are placed from templates whose four edges are given
// relative to the MDI client area. This build ships no templates; a resource module may register
// them with wnAddLayoutTemplate.
#include <functional>
#include <string>
#include <vector>

// Edges of a template in the order stored: top, bottom, left, right. Each value v on an axis of
// size s: 0 <= v < 10000 pixels from the near edge; 10000..20000 the fraction (v - 10000) / 10000
// of s; above 20000 v - 20000 pixels from the far edge; below 0 -v pixels from the far edge.
struct wnLayoutTemplate {
  short top = 0, bottom = 0, left = 0, right = 0;
};

struct wnRect {
  int x = 0, y = 0, width = 0, height = 0;
};

wnRect wnTemplateRect(const wnLayoutTemplate& layout, int clientWidth, int clientHeight);

// Template kinds, as resource types.
inline constexpr const char* kGraphWinTemplate = "GRAPHWIN";
inline constexpr const char* kCustomDialogTemplate = "CUSTOMDIALOG";
void wnAddLayoutTemplate(const std::string& type, int name, const wnLayoutTemplate& layout);

// What arranging needs of the main frame: its MDI children's window ids in window order, the
// client area's size, and a way to restore, show (or hide) and move a child.
struct wnLayoutHost {
  std::function<std::vector<int>()> childIds;
  std::function<void(int* width, int* height)> clientSize;
  std::function<void(int id, const wnRect& rect, bool show)> place;
};
void wnSetLayoutHost(wnLayoutHost host);

// Arranges the MDI children by mode 0 or 1; -1 repeats the last mode. Children without a template
// are left alone. Returns 1.
int wnArrangeWindows(int mode);
// Forgets the templates, the host and the last mode.
void wnResetWindowLayout();
