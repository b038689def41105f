/*
 * Keeps the list of selected sections and the mark on each of them in step, so that membership can
 * be tested from the flags without a search. A separate changed flag stays set until it is
 * explicitly cleared; reading it does not reset it.
 */
#include "geom/xsect/records/XSectSelection.h"

#include <algorithm>

#include "geom/xsect/records/XSection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<xsectrec*>& selected() {
  static std::vector<xsectrec*> sections;
  return sections;
}

bool& listsChanged() {
  static bool changed = false;
  return changed;
}

}  // namespace

const std::vector<xsectrec*>& seSelectedXSects() { return selected(); }

// Selecting a section twice without toggle changes nothing, so it keeps its place in the order.
void seInsertXSectIntoSelectedXSects(xsectrec* section, bool toggle) {
  if (!section) return;
  if (section->flags & XSECT_SELECTED) {
    if (toggle) seRemoveXSectFromSelection(section);
    return;
  }
  // The list grows before the mark is set, so a failed allocation leaves the section unselected.
  selected().push_back(section);
  section->flags |= XSECT_SELECTED;
}

void seRemoveXSectFromSelection(xsectrec* section) {
  if (!section) return;
  section->flags &= static_cast<unsigned char>(~XSECT_SELECTED);
  std::erase(selected(), section);
}

// The marks are cleared while the list still names the sections.
void seClearSelectedXSections(bool redraw) {
  const bool hadAny = !selected().empty();
  for (xsectrec* section : selected()) section->flags &= static_cast<unsigned char>(~XSECT_SELECTED);
  selected().clear();
  if (redraw && hadAny) drRequestRedraw(0);
}

void seSetXSectSelectionChanged() { listsChanged() = true; }
bool seGetXSectSelectionChanged() { return listsChanged(); }
void seClearXSectSelectionChanged() { listsChanged() = false; }
