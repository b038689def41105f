/*
 * Keeps one replaceable callback per plot dialog and forwards calls to it, doing nothing while
 * none is installed.
 */
#include "plots/widget/PlotDialogHooks.h"

#include <utility>

namespace {

struct DialogHooks {
  plAxisTitlesEditor axisTitles;
  plValuesViewer values;
};

DialogHooks& plotDialogHooksHooks() {
  // Created on first use, so a dialog can be installed even during static initialization.
  static DialogHooks h;
  return h;
}

}  // namespace

void plSetAxisTitlesEditor(plAxisTitlesEditor editor) { plotDialogHooksHooks().axisTitles = std::move(editor); }
bool plRunAxisTitlesEditor(std::string& xTitle, std::string& yTitle) {
  // False means either a cancelled dialog or no editor.
  return plotDialogHooksHooks().axisTitles && plotDialogHooksHooks().axisTitles(xTitle, yTitle);
}

void plSetValuesViewer(plValuesViewer viewer) { plotDialogHooksHooks().values = std::move(viewer); }
void plRunValuesViewer(const plValuesTable& table) {
  if (plotDialogHooksHooks().values) plotDialogHooksHooks().values(table);
}
