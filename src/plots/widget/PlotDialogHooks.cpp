#include "plots/widget/PlotDialogHooks.h"

#include <utility>

namespace {

struct DialogHooks {
  plAxisTitlesEditor axisTitles;
  plValuesViewer values;
};

DialogHooks& hooks() {
  static DialogHooks h;
  return h;
}

}  // namespace

void plSetAxisTitlesEditor(plAxisTitlesEditor editor) { hooks().axisTitles = std::move(editor); }
bool plRunAxisTitlesEditor(std::string& xTitle, std::string& yTitle) {
  return hooks().axisTitles && hooks().axisTitles(xTitle, yTitle);
}

void plSetValuesViewer(plValuesViewer viewer) { hooks().values = std::move(viewer); }
void plRunValuesViewer(const plValuesTable& table) {
  if (hooks().values) hooks().values(table);
}
