/*
 * Turns clicks on boreholes into pending cross sections while a modal loop runs. bxGetPolygon
 * checks the first borehole, builds an EXSectChainBuilder on it and hands that to the installed
 * tracker; the mouse and Backspace handlers then change the chain until it ends. The guid list,
 * the pending sections and the drawn points grow and shrink together, with one guid more than
 * there are sections. A finished chain goes to bxCommitNewXSects, another result discards the
 * pending sections, and the selection is cleared either way.
 */
#include "map/bhxsect/BhXSectChain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Messages.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/BoreholePicking.h"
#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "platform/MessageBoxes.h"
#include "platform/UserInterface.h"

namespace {

constexpr int kStatusPrompt = 1;
constexpr const char* kPrompt =
    "Click on a borehole to start creating cross sections, double click on a ending borehole to end, backspace to "
    "backup one cross section, ESC to abort";

// The function-local static is created on first use, so a tracker can be installed or run at any
// point of start-up. Until one is installed, the chain's own Track runs.
std::function<int(EXSectChainBuilder&)>& chainTracker() {
  static std::function<int(EXSectChainBuilder&)> tracker = [](EXSectChainBuilder& chain) { return chain.Track(); };
  return tracker;
}

bool isSelected(const boreholerec* b) { return (b->flags & BH_SELECTED) != 0; }

void toggleSelection(boreholerec* b) {
  if (b && b->contacts) seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), b->contacts, true);
}

// The message of a borehole no section may end at, or empty.
std::string invalidBoreholeMessage(const boreholerec* b) {
  // The depth test reads the borehole without a null check, so callers pass only a borehole that
  // was found.
  std::string name;
  if (!bxHoleHasDepth(b, name)) return "Cross Sections are only allowed for boreholes with more than one contact";
  if (!bhIsVertical(b)) return "Cross sections are only allowed for vertical boreholes.";
  return {};
}

}  // namespace

bxChainView bxGraphicsChainView() {
  bxChainView view;
  view.boreholeAt = [](int x, int y) { return seFindBoreholeAtPoint(x, y, bhGetBoreholeList(), false); };
  view.toScreen = [](const Point3d& world) {
    double sx = 0.0, sy = 0.0;
    maWorldToScreen(world, &sx, &sy);
    return IntPoint2d{static_cast<int>(sx), static_cast<int>(sy)};
  };
  return view;
}

void bxHighlightBorehole(boreholerec* borehole) {
  // The selection call toggles, so a borehole that is already selected must be skipped or it would
  // be deselected.
  if (borehole && !isSelected(borehole)) toggleSelection(borehole);
}

void bxSetChainTracker(std::function<int(EXSectChainBuilder&)> tracker) { chainTracker() = std::move(tracker); }

// The base class is initialised before m_view, so view.toScreen is still usable for the first
// point and the view is moved only afterwards.
EXSectChainBuilder::EXSectChainBuilder(boreholerec* first, bxChainView view)
    : EPolyLineXor2D(view.toScreen(first->top), 0), m_view(std::move(view)), m_guids{first->guid}, m_current(first) {
  bxHighlightBorehole(first);
}

boreholerec* EXSectChainBuilder::pickAt(int x, int y) {
  boreholerec* b = m_view.boreholeAt(x, y);
  toggleSelection(b);
  return b;
}

bool EXSectChainBuilder::validOrAbort(boreholerec* borehole) {
  const std::string message = invalidBoreholeMessage(borehole);
  if (message.empty()) return true;
  ouBeep();
  utMessage(MSG_ERROR, message);
  Finish(kPolyCancelled);
  return false;
}

void EXSectChainBuilder::OnLButtonDown(int x, int y, bool, bool) {
  boreholerec* picked = pickAt(x, y);
  if (!picked) {
    ouBeep();
    return;
  }
  // No section joins a borehole to itself. pickAt has just toggled the current borehole, so its
  // selection is restored.
  if (picked == m_current) {
    bxHighlightBorehole(picked);
    return;
  }
  if (!validOrAbort(picked)) return;
  // Both lists are searched because the chain's own sections reach the program's list only at the
  // commit.
  const bool existing = bxXSectExists(bxGetXSectList(), m_current, picked);
  if (existing || bxXSectExists(m_pending, m_current, picked)) {
    utMessage(MSG_ERROR, "Could not create duplicate cross sections.");
    // The pick selected it; a section that exists already leaves it as it was before the click.
    if (existing)
      toggleSelection(picked);
    else
      bxHighlightBorehole(picked);
    return;
  }
  // Taken before the new guid is added: with 99 boreholes in the chain, this click brings the
  // 100th and finishes it.
  const bool last = static_cast<int>(m_guids.size()) == kMaxBoreholes - 1;
  bxNewXSect(m_pending.emplace_back(), m_current, picked);
  bxHighlightBorehole(picked);
  m_rubber = m_view.toScreen(picked->top);
  AddPoint();
  m_guids.push_back(picked->guid);
  m_current = picked;
  if (last) Finish(kPolyFinished);
}

// Adds no section itself: the borehole is looked up without the toggle, made to show as selected,
// and the chain finishes with what is already pending.
void EXSectChainBuilder::OnLButtonDblClk(int x, int y, bool, bool) {
  boreholerec* picked = m_view.boreholeAt(x, y);
  if (!picked) {
    ouBeep();
    return;
  }
  bxHighlightBorehole(picked);
  Finish(kPolyFinished);
}

void EXSectChainBuilder::RemoveLastPoint() {
  // With only the first borehole left there is no section to take back, so the step back cancels
  // the chain.
  if (m_guids.size() <= 1) {
    Finish(kPolyCancelled);
    return;
  }
  // m_current is still the removed borehole until it is looked up again below, and the toggle
  // relies on that. In a chain A, B, A, one step back leaves A selected because its guid is still
  // in the list.
  const Guid last = m_guids.back();
  m_guids.pop_back();
  // A borehole that the chain passes twice stays selected for its earlier visit.
  if (std::find(m_guids.begin(), m_guids.end(), last) == m_guids.end()) toggleSelection(m_current);
  m_pending.pop_back();
  m_current = bhGetBoreholeByGuid(m_guids.back());
  EPolyLineXor2D::RemoveLastPoint();
}

void bxGetPolygon(int x, int y) {
  if (!bhGetBoreholeList()) {
    utMessage(MSG_WARNING, "No borehole list present.");
    return;
  }
  boreholerec* first = seSelectBoreholeAt(x, y, false);
  if (!first) {
    ouBeep();
    return;
  }
  // The first borehole is already selected at this point, so a refusal has to clear the selection
  // again.
  const std::string message = invalidBoreholeMessage(first);
  if (!message.empty()) {
    ouBeep();
    utMessage(MSG_ERROR, message);
    seClearSelectedBoreholes(false);
    return;
  }
  bxChainView view = bxGraphicsChainView();
  EXSectChainBuilder chain(first, std::move(view));
  userInterface().clearStatusBarMessage();
  userInterface().setStatusBarMessage(kPrompt, kStatusPrompt);
  const int result = chainTracker()(chain);
  userInterface().clearStatusBarMessage();
  if (result == kPolyFinished)
    bxCommitNewXSects(chain.pending(), false);
  else
    bxDiscardXSectList(chain.pending());
  seClearSelectedBoreholes(false);
}
