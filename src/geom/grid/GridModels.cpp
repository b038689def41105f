#include "geom/grid/GridModels.h"

#include <array>
#include <utility>

namespace {

std::array<GridModelHooks, static_cast<size_t>(GridModel::Count)> hooks;
std::function<bool()> transportIsMt3dms;

GridModelHooks& hooksOf(GridModel model) { return hooks[static_cast<size_t>(model)]; }

}  // namespace

void fdiSetGridModelHooks(GridModel model, GridModelHooks h) { hooksOf(model) = std::move(h); }

bool fdiGridModelExists(GridModel model) {
  const GridModelHooks& h = hooksOf(model);
  return h.exists && h.exists();
}

void fdiDeleteGridModel(GridModel model) {
  GridModelHooks& h = hooksOf(model);
  if (fdiGridModelExists(model) && h.remove) h.remove();
}

void fdiSetTransportIsMt3dmsQuery(std::function<bool()> query) { transportIsMt3dms = std::move(query); }

bool fdiTransportIsMt3dms() { return fdiGridModelExists(GridModel::Transport) && transportIsMt3dms && transportIsMt3dms(); }

void fdiResetGridModelHooks() {
  for (GridModelHooks& h : hooks) h = {};
  transportIsMt3dms = nullptr;
}
