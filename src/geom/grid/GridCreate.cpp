/*
 * Computes the cell edges along one axis, either for a fixed cell count or from a base size and a
 * limit. Both routines start at 0 and fill a vector with one value more than there are cells. The
 * rules in fdiCheckBias concern the input of the second routine.
 */
#include "geom/grid/GridCreate.h"

#include <cmath>
#include <string>

#include "base/Messages.h"

void fdiBiasedEdges(double length, double bias, int count, std::vector<double>& edges) {
  double sum = 0.0;
  for (int n = 0; n < count; ++n) sum += std::pow(bias, n);
  // Length 70, bias 2 and three cells give the sum 1 + 2 + 4 = 7, so first is 10 and the edges are
  // 0, 10, 30, 70.
  const double first = length / sum;
  edges.assign(count + 1, 0.0);
  for (int j = 1; j <= count; ++j) edges[j] = edges[j - 1] + first * std::pow(bias, j - 1);
}

namespace {

// A size that carries the progression's trend on: smaller for a shrinking bias, larger otherwise.
bool continuesTrend(double bias, double size, double previous) {
  return bias < 1.0 ? size < previous : size > previous;
}

}  // namespace

int fdiBaseLimitEdges(double* lengthIn, double* baseIn, double* biasIn, double* limitIn, std::vector<double>& edges) {
  const double length = *lengthIn, bias = *biasIn, limit = *limitIn;
  double& base = *baseIn;
  if (base > length) {
    edges = {0.0, length};
    return 2;
  }
  // The progression: the base cell, then base·bias^n while it stays on this side of the limit and fits.
  double total = base, lastAdded = 0.0;
  int n = 1;
  for (;;) {
    const double c = base * std::pow(bias, n);
    // With a bias of exactly 1 neither limit test applies, and cells of the base size are added
    // until the next would not fit.
    if ((bias < 1.0 && c < limit) || (bias > 1.0 && c > limit) || total + c > length) break;
    total += c;
    lastAdded = c;
    ++n;
  }
  // With length 100, base 10, bias 1.5 and limit 20 the progression is 10, 15; the next, 22.5,
  // passes the limit. The rest, 75, makes four tail cells of 18.75, which exceed 15 and so
  // continue the trend.
  double rest = length - total;
  int cells = n;
  double tailSize = limit;
  bool equalCells = false;
  if (std::fabs(rest) >= 0.001) {
    if (lastAdded == 0.0) {
      cells = 2;
      base = tailSize = length / 2.0;
      equalCells = true;
    } else {
      // Equal tail cells no larger than the limit; when they break the trend, give progression
      // cells back to the tail, newest first, until they continue it.
      int m = static_cast<int>(std::ceil(rest / limit));
      const int tailBefore = m;
      if (continuesTrend(bias, rest / m, lastAdded)) {
        cells = n + m;
        tailSize = rest / m;
      } else {
        // Length 48 with the same settings leaves 23, and two cells of 11.5 break the trend.
        // Handing back the 15 gives three cells of 12.67 over 38, larger than the base 10.
        int j = n - 2;
        for (; j >= 0; --j) {
          rest += base * std::pow(bias, j + 1);
          ++m;
          if (continuesTrend(bias, rest / m, base * std::pow(bias, j))) break;
        }
        if (j >= 0) {
          cells = j + 1 + m;
          tailSize = rest / m;
        } else {
          // No cell is left to give back, so all become equal and *base is rewritten: length 25,
          // base 10, bias 1 and limit 20 end as three cells of 8.33.
          cells = n + tailBefore;
          base = tailSize = length / cells;
          equalCells = true;
        }
      }
    }
  }
  edges.assign(cells + 1, 0.0);
  edges[1] = base;
  for (int t = 1; t < cells; ++t) {
    const double g = base * std::pow(bias, t);
    double size = tailSize;
    if (!equalCells) size = bias < 1.0 ? (g > tailSize ? g : tailSize) : (g < tailSize ? g : tailSize);
    edges[t + 1] = edges[t] + size;
  }
  return cells + 1;
}

bool fdiCheckBias(double length, double bias, double base, double limit, char axis) {
  auto warn = [axis](const char* format) {
    std::string text(format);
    text.replace(text.find("%c"), 2, 1, axis);
    utMessage(MSG_WARNING, text);
  };
  bool ok = true;
  if (bias >= 1.0) {
    if (base > std::fabs(length) / 2.0) {
      warn("For a bias in the %c-dimension of 1.0 or greater, the base cell size must be smaller than half the "
           "overall length.");
      ok = false;
    }
    if (base > limit) {
      warn("For a bias in the %c-dimension of 1.0 or greater, the base cell size must be smaller than the limit "
           "cell size.");
      ok = false;
    }
  } else {
    if (std::fabs(length) < base) {
      warn("For a bias in the %c-dimension less than 1.0, the base cell size must be smaller than the overall "
           "length.");
      ok = false;
    }
    if (base < limit) {
      warn("For a bias in the %c-dimension less than 1.0, the base cell size must be larger than the limit cell "
           "size.");
      ok = false;
    }
  }
  return ok;
}
