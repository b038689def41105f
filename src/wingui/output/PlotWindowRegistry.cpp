/*
 * Keeps the open plot windows in two lists and serves requests by finding an entry by key or id
 * and handing the work to its window. Windows enter through the factory or by direct registration
 * and leave through wnForgetPlotWindow. The lists hold plain pointers and do not delete the
 * windows. The MDI list is searched first and new entries go to the front, so among windows
 * sharing a key the newest MDI one answers.
 */
#include "wingui/output/PlotWindowRegistry.h"

#include <algorithm>
#include <list>
#include <utility>

namespace {

struct Entry {
  wnPlotWindow* window;
  int id;
  int key;
  long long partner = 0;
};

struct Registry {
  std::list<Entry> mdi;
  std::list<Entry> top;
  wnPlotWindowFactory factory;
  std::function<void(int, int)> hook;
};

Registry& registry() {
  static Registry r;
  return r;
}

// The returned pointer stays good while other entries come and go, since std::list does not move
// its elements; it ends when its own entry is erased.
template <class Match>
Entry* find(Match match) {
  for (std::list<Entry>* list : {&registry().mdi, &registry().top}) {
    auto it = std::find_if(list->begin(), list->end(), match);
    if (it != list->end()) return &*it;
  }
  return nullptr;
}

Entry* byKey(int key) {
  return find([key](const Entry& e) { return e.key == key; });
}

}  // namespace

void wnSetPlotWindowFactory(wnPlotWindowFactory factory) { registry().factory = std::move(factory); }
// Handing back the old hook lets a caller restore it later.
ouGuiCallback ouSetGuiCallback(ouGuiCallback hook) { return std::exchange(registry().hook, std::move(hook)); }

int wnOpenPlotWindow(const wnPlotWindowData& data, int key, bool top) {
  // An existing window wins whatever data and top say; neither is applied to it.
  if (const Entry* e = byKey(key)) return e->id;
  if (!registry().factory) return 0;
  int id = 0;
  wnPlotWindow* window = registry().factory(data, key, top, &id);
  if (!window) return 0;
  wnRegisterPlotWindow(window, id, key, top);
  return id;
}

void wnRegisterPlotWindow(wnPlotWindow* window, int id, int key, bool top) {
  (top ? registry().top : registry().mdi).push_front({window, id, key});
}

wnPlotWindow* wnFindPlotWindowByKey(int key, int* id) {
  const Entry* e = byKey(key);
  if (e && id) *id = e->id;
  return e ? e->window : nullptr;
}

int wnFindPlotWindow(int key) {
  const Entry* e = byKey(key);
  return e ? e->id : 0;
}

// Entries sharing the id all get the frame, while the getter reads the first one found.
void wnSetPlotWindowPartner(int id, long long frame) {
  for (std::list<Entry>* list : {&registry().mdi, &registry().top})
    for (Entry& e : *list)
      if (e.id == id) e.partner = frame;
}

long long wnGetPlotWindowPartner(int id) {
  const Entry* e = find([id](const Entry& entry) { return entry.id == id; });
  return e ? e->partner : 0;
}

int wnGetPlotWindowTitle(int key, std::string* text) {
  const Entry* e = byKey(key);
  if (!e) return -1;
  *text = e->window->title().substr(0, 255);
  return static_cast<int>(text->size());
}

int wnSetPlotWindowTitle(int key, const std::string& text) {
  Entry* e = byKey(key);
  if (!e) return -1;
  e->window->setTitle(text);
  return 0;
}

int wnShowPlotWindow(int key, bool show) {
  Entry* e = byKey(key);
  if (!e) return -1;
  // Read before the change, because the result reports the earlier state.
  const bool was = e->window->isShown();
  e->window->setShown(show);
  return was ? 1 : 0;
}

int wnIsPlotWindowVisible(int key) {
  const Entry* e = byKey(key);
  return e ? (e->window->isShown() ? 1 : 0) : -1;
}

int wnGetPlotWindowRect(int key, wnRect* rect) {
  const Entry* e = byKey(key);
  if (!e) return 0;
  *rect = e->window->frameRect();
  return 1;
}

int wnMovePlotWindow(int key, const wnRect& rect) {
  Entry* e = byKey(key);
  if (!e) return 0;
  e->window->moveTo(rect);
  return 1;
}

int wnClosePlotWindow(int id) {
  Entry* e = find([id](const Entry& entry) { return entry.id == id; });
  // A window destroyed during the request may remove its own entry through wnForgetPlotWindow, so
  // e must not be used after the call.
  return e ? e->window->requestClose() : -1;
}

void wnForgetPlotWindow(int key, int id) {
  Registry& r = registry();
  // The hook can still look the window up here. The iterators are taken after it, so changes it
  // makes to the lists cannot leave them stale. It runs even when no entry matches.
  if (r.hook) r.hook(key, id);
  auto mdi = std::find_if(r.mdi.begin(), r.mdi.end(), [id](const Entry& e) { return e.id == id; });
  if (mdi != r.mdi.end()) {
    r.mdi.erase(mdi);
    return;
  }
  auto top = std::find_if(r.top.begin(), r.top.end(), [key](const Entry& e) { return e.key == key; });
  if (top != r.top.end()) r.top.erase(top);
}

// Drops the factory and the hook as well as both lists; the windows themselves are not closed.
void wnResetPlotWindows() { registry() = Registry{}; }
