#include "models/modflow/mf2kfiles/LayerArithmetic.h"

#include <algorithm>
#include <functional>

namespace {

template <typename Op>
void combine(mfRealLayer& a, const mfRealLayer& b, Op op) {
  if (&a == &b || a.size() != b.size()) return;
  if (!a.empty() && a[0].size() != b[0].size()) return;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Rows past the first are taken as far as both reach, so a ragged row never reads out of range.
    const std::size_t n = std::min(a[i].size(), b[i].size());
    for (std::size_t j = 0; j < n; ++j) a[i][j] = op(a[i][j], b[i][j]);
  }
}

}  // namespace

void mfArray2DAdd(mfRealLayer& a, const mfRealLayer& b) { combine(a, b, std::plus<>()); }
void mfArray2DSubtract(mfRealLayer& a, const mfRealLayer& b) { combine(a, b, std::minus<>()); }
void mfArray2DMultiply(mfRealLayer& a, const mfRealLayer& b) { combine(a, b, std::multiplies<>()); }
void mfArray2DDivide(mfRealLayer& a, const mfRealLayer& b) { combine(a, b, std::divides<>()); }
