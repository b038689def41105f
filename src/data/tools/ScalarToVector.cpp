/*
 * Checks that three scalar datasets match, zips their values step by step into vectors and hands
 * these to the vector list of the X node's object. fnConvertScalarsToVector drives this: it
 * validates the nodes, calls refusal, gathers all steps in memory and only then creates the
 * dataset. Nothing is added to the list before that last call, so an early return leaves no
 * partial result. ScalarComponentRows stands apart and only keeps the assignment of rows to
 * components.
 */
#include "data/tools/ScalarToVector.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

// A message box with only an OK button and no icon.
constexpr int MSG_PLAIN = -1;

// The largest finite float. It starts a minimum, and its negative starts a maximum, so the first
// finite magnitude replaces both.
constexpr float NO_RANGE = 3.4028235e38f;

// A null node counts as object type 1.
int objectTypeOf(const ETreeItemFunc* node) {
  return node ? fnGetBinaryObjectType(node->GetModuleKind()) : 1;
}

bool sameTime(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * 1.1920929e-7; }

// The first refusal among the three datasets, or an empty text.
std::string refusal(functionrec* const d[3], const ETreeItemFunc* const n[3]) {
  const std::string prefix = "Unable to convert to a vector function, ";
  // Comparing the first with the other two is enough here, because exact equality carries over to
  // the remaining pair.
  auto differ = [&](auto get) { return get(0) != get(1) || get(0) != get(2); };
  if (differ([&](int i) { return d[i]->GetNumTimesteps(); }))
    return prefix + "number of time steps must be equal for all scalar data sets";
  // Reference times must match exactly, unlike the step times below, which have a tolerance.
  if (differ([&](int i) { return d[i]->GetRefTime(); }))
    return prefix + "number of reference times must be equal for all scalar data sets";
  if (differ([&](int i) { return d[i]->GetNumValues(); }))
    return prefix + "number of values must be equal for all scalar data sets";
  if (differ([&](int i) { return d[i]->GetNumActive(); }))
    return prefix + "number of cells must be equal for all scalar data sets";
  if (differ([&](int i) { return objectTypeOf(n[i]); }))
    return prefix + "the object type must the same for all scalar data sets";
  // The step counts were found equal above, so s is valid in all three. The pair b and c is
  // compared as well because closeness within a tolerance does not carry over: b and c may each be
  // near a but on opposite sides of it.
  for (int s = 0; s < d[0]->GetNumTimesteps(); ++s) {
    const double a = d[0]->GetTime(s), b = d[1]->GetTime(s), c = d[2]->GetTime(s);
    if (!sameTime(a, b) || !sameTime(a, c) || !sameTime(b, c))
      return prefix + "the time steps must be equal for all scalar data sets";
  }
  return {};
}

}  // namespace

std::vector<ETreeItem*> fnSelectedScalarItems(const std::vector<ETreeItem*>& selection) {
  std::vector<ETreeItem*> scalars;
  std::copy_if(selection.begin(), selection.end(), std::back_inserter(scalars),
               [](const ETreeItem* n) { return n && n->GetKind() == TI_FUNC; });
  return scalars;
}

// Swaps through the row that now holds the component. From {0, 1, 2}, Choose(0, 2) finds holder 2,
// gives it component 0 and yields {2, 1, 0}. The holder must be filled before m_component[row] is
// overwritten, or the old component would be lost. Choosing the component a row already has
// changes nothing, and out-of-range arguments are ignored.
void ScalarComponentRows::Choose(int row, int component) {
  if (row < 0 || row > 2 || component < 0 || component > 2) return;
  const int holder = RowOf(component);
  m_component[holder] = m_component[row];
  m_component[row] = component;
}

int ScalarComponentRows::RowOf(int component) const {
  for (int r = 0; r < 3; ++r)
    if (m_component[r] == component) return r;
  return -1;
}

functionrec* fnNewFunctionToVectorListFromVectors(functionlisttype* list, int moduleKind, VectorSteps steps,
                                                  ETreeItem* parent, EDataSetNode* item) {
  // If either range list is empty, both are rebuilt, so a caller's single filled list is
  // discarded.
  if (steps.minima.empty() || steps.maxima.empty()) {
    // A step without vectors keeps these start values, with its minimum above its maximum.
    steps.minima.assign(steps.values.size(), NO_RANGE);
    steps.maxima.assign(steps.values.size(), -NO_RANGE);
    for (std::size_t s = 0; s < steps.values.size(); ++s) {
      for (const EVector3f& v : steps.values[s]) {
        const float m = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        steps.minima[s] = std::min(steps.minima[s], m);
        steps.maxima[s] = std::max(steps.maxima[s], m);
      }
    }
  }
  return fnNewFunctionToVectorList(list, moduleKind, steps, parent, item, nullptr);
}

functionrec* fnConvertScalarsToVector(const std::vector<ETreeItem*>& xyz, const std::string& name) {
  // The second test rejects a selection of three nodes in which one is null or of another kind.
  if (xyz.size() != 3 || fnSelectedScalarItems(xyz).size() != 3) {
    utMessage(MSG_PLAIN, SCALAR_TO_VECTOR_SELECTION_TEXT);
    return nullptr;
  }
  const ETreeItemFunc* nodes[3];
  functionrec* d[3];
  for (int i = 0; i < 3; ++i) {
    nodes[i] = dynamic_cast<const ETreeItemFunc*>(xyz[i]);
    d[i] = nodes[i] ? nodes[i]->GetDataSet() : nullptr;
    if (!d[i]) {
      utMessage(MSG_PLAIN, SCALAR_TO_VECTOR_SELECTION_TEXT);
      return nullptr;
    }
  }
  if (const std::string text = refusal(d, nodes); !text.empty()) {
    utMessage(MSG_PLAIN, text);
    return nullptr;
  }
  VectorSteps steps;
  steps.name = name;
  steps.refTime = d[0]->GetRefTime();
  steps.nc = d[0]->GetNumActive();
  d[0]->GetTimes(steps.times);
  for (int s = 0; s < d[0]->GetNumTimesteps(); ++s) {
    std::vector<float> c[3];
    std::vector<unsigned char> ignored;
    for (int i = 0; i < 3; ++i) {
      if (!d[i]->GetScalarValues(s, c[i], ignored)) return nullptr;
    }
    // The loop below indexes all three arrays by the size of the first, so the sizes actually read
    // must agree, whatever GetNumValues reported.
    if (c[1].size() != c[0].size() || c[2].size() != c[0].size()) return nullptr;
    std::vector<EVector3f> triples(c[0].size());
    for (std::size_t v = 0; v < triples.size(); ++v) triples[v] = {c[0][v], c[1][v], c[2][v]};
    steps.values.push_back(std::move(triples));
  }
  const int mk = nodes[0]->GetModuleKind();
  EDataSetNodePool pool;
  // The X node decides the module kind, list and parent. The steps are moved because they hold all
  // values of all steps, and must not be used afterwards.
  functionrec* vector = fnNewFunctionToVectorListFromVectors(fnGetItemVectorList(nodes[0]), mk, std::move(steps),
                                                            ptGetParentItem(nodes[0]), pool.Make(true));
  if (vector) fnRefreshActiveFunction(true, mk);
  return vector;
}
