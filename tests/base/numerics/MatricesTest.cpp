/*
 * Checks dense solvers in two styles: fixed 3x3 and 4x4 routines on flat row-major arrays, and
 * DoubleMatrix routines that take the size as an argument. Success is reported in two ways, so
 * read each check with care: the solvers and mxInvertMatrix return true, while mxInvert4x4 and
 * mxLUDecompose return 0. Results are mostly proved by multiplying back against an untouched copy
 * of the input. Singular input must be refused, and the allocators at the end must give the
 * requested shapes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/numerics/LinearSolvers.h"
#include "base/numerics/SmallMatrices.h"

namespace {

TEST(SmallMatrices, Solve3x3) {
  double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, b[3] = {4, 5, 6}, out[3];
  ASSERT_TRUE(mxSolve3x3(id, out, b));
  EXPECT_EQ(out[1], 5);
  // The middle row is all zero, so no pivot exists for it at any scale.
  double zeroRow[9] = {1, 2, 3, 0, 0, 0, 4, 5, 6};
  EXPECT_FALSE(mxSolve3x3(zeroRow, out, b));
}

// The mend: singular matrices without a zero row are refused at their own scale, at any scale.
TEST(SmallMatrices, SingularIsReportedNotFactoredIntoHugeValues) {
  for (double scale : {1e-12, 1.0, 1e12}) {
    SCOPED_TRACE(scale);
    // Rows one and three add up to twice the middle row, so the rank is 2 although no entry is
    // zero. Elimination can leave a tiny rounding residue instead of a zero pivot, and dividing by
    // it would give huge values.
    double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, b[3] = {1, 1, 1}, out[3];
    for (double& v : a) v *= scale;
    EXPECT_FALSE(mxSolve3x3(a, out, b));
    // The second row is twice the first, which makes this singular too, again without a zero row.
    double m4[16] = {1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 5, 0, 5, 0}, b4[4] = {1, 2, 3, 4}, out4[4];
    for (double& v : m4) v *= scale;
    double copy[16], inv[16] = {};
    // The determinant works on a copy, so the inversion and the solve below get m4 exactly as
    // scaled.
    std::copy(m4, m4 + 16, copy);
    EXPECT_EQ(mxDeterminant4x4(copy), 0.0);
    EXPECT_EQ(mxInvert4x4(m4, inv), 1);
    EXPECT_EQ(inv[0], 0.0);  // dst untouched
    EXPECT_FALSE(mxSolve4x4(m4, out4, b4));
  }
  // A well-conditioned matrix at a tiny scale still solves.
  double small[9] = {2e-12, 0, 0, 0, 3e-12, 0, 0, 0, 4e-12}, b[3] = {2e-12, 3e-12, 4e-12}, out[3];
  // The determinant here is about 2.4e-35, so a fixed cut-off for small pivots would wrongly
  // refuse it. The last unknown is 4e-12 / 4e-12 = 1.
  ASSERT_TRUE(mxSolve3x3(small, out, b));
  EXPECT_DOUBLE_EQ(out[2], 1);
}

TEST(SmallMatrices, Invert4x4AndDeterminant) {
  const double m[16] = {2, 0, 0, 1, 0, 3, 0, 2, 0, 0, 4, 3, 0, 0, 0, 1};
  double inv[16];
  ASSERT_EQ(mxInvert4x4(m, inv), 0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      // Row i of m times column j of inv, both row-major, must give the identity.
      for (int k = 0; k < 4; ++k) sum += m[i * 4 + k] * inv[k * 4 + j];
      EXPECT_NEAR(sum, i == j ? 1 : 0, 1e-14);
    }
  // The identity with its first two rows exchanged: one exchange flips the sign, so the
  // determinant is -1.
  double swapped[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_DOUBLE_EQ(mxDeterminant4x4(swapped), -1);
  // The 7 is a sentinel; a refused inversion must leave dst as it was.
  double zeroRow[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, dst[16] = {7};
  EXPECT_EQ(mxInvert4x4(zeroRow, dst), 1);
  EXPECT_EQ(dst[0], 7);
}

TEST(LinearSolvers, LUDecomposeSwapsRows) {
  // The zero in the top left corner forces a row exchange. perm[0] = 1 records that row 1 became
  // the first pivot row, and parity -1 stands for an odd number of exchanges. The equations are x1
  // = 3 and x0 = 4, so back substitution, which must apply perm, overwrites b with (4, 3).
  DoubleMatrix a{{0, 1}, {1, 0}};
  std::vector<int> perm;
  double parity;
  ASSERT_EQ(mxLUDecompose(a, 2, perm, parity), 0);
  EXPECT_EQ(perm[0], 1);
  EXPECT_EQ(parity, -1);
  EXPECT_EQ(a[1][1], 1);  // a real pivot, not 1e-20
  std::vector<double> b{3, 4};
  mxLUBackSubstitute(a, 2, perm, b);
  EXPECT_DOUBLE_EQ(b[0], 4);
  EXPECT_DOUBLE_EQ(b[1], 3);
}

TEST(LinearSolvers, ForwardSubstitutionUsesFirstNonZeroEntry) {
  // Only the first right-hand entry is non-zero, yet elimination has to carry it into the later
  // rows: the second becomes 0 - 5 / 4 = -1.25. Skipping rows whose own entry is zero would lose
  // that.
  DoubleMatrix a{{4, 1, 0}, {1, 4, 1}, {0, 1, 4}};
  // The residual is measured against this copy, whatever the solve leaves in a.
  DoubleMatrix keep = a;
  std::vector<double> x;
  ASSERT_TRUE(mxSolveLinearSystem(a, x, {5, 0, 0}, 3));
  for (int i = 0; i < 3; ++i) {
    double row = keep[i][0] * x[0] + keep[i][1] * x[1] + keep[i][2] * x[2];
    EXPECT_NEAR(row, i == 0 ? 5 : 0, 1e-14);
  }
}

TEST(LinearSolvers, SmallSystemsAndSingularCases) {
  DoubleMatrix one{{2}};
  std::vector<double> x;
  ASSERT_TRUE(mxSolveLinearSystem(one, x, {3}, 1));
  EXPECT_DOUBLE_EQ(x[0], 1.5);
  DoubleMatrix zeros{{0, 0}, {1, 1}};
  EXPECT_FALSE(mxSolveLinearSystem(zeros, x, {1, 1}, 2));
  // Proportional rows: the second pivot vanishes only after elimination, 4 - 2 * 2 = 0.
  DoubleMatrix singular2{{1, 2}, {2, 4}};
  EXPECT_FALSE(mxSolveLinearSystem(singular2, x, {1, 1}, 2));
  DoubleMatrix two{{1, 2}, {3, 4}};
  // Checks by hand: 1 + 2 * 2 = 5 and 3 + 4 * 2 = 11.
  ASSERT_TRUE(mxSolveLinearSystem(two, x, {5, 11}, 2));
  EXPECT_DOUBLE_EQ(x[0], 1);
  EXPECT_DOUBLE_EQ(x[1], 2);
  DoubleMatrix singular3{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  EXPECT_FALSE(mxSolveLinearSystem(singular3, x, {1, 1, 1}, 3));
}

TEST(LinearSolvers, InvertMatrix) {
  DoubleMatrix a{{2}}, inv;
  ASSERT_TRUE(mxInvertMatrix(a, inv, 1));
  EXPECT_DOUBLE_EQ(inv[0][0], 0.5);
  EXPECT_DOUBLE_EQ(a[0][0], 2);  // the factor stays in a
  // A 3x3 Hilbert matrix is poorly conditioned, hence the wider tolerance of 1e-12 below. The copy
  // is needed because the inversion replaces h with its factor.
  DoubleMatrix h{{1, 1.0 / 2, 1.0 / 3}, {1.0 / 2, 1.0 / 3, 1.0 / 4}, {1.0 / 3, 1.0 / 4, 1.0 / 5}}, keep = h;
  ASSERT_TRUE(mxInvertMatrix(h, inv, 3));
  DoubleMatrix product;
  EXPECT_EQ(mxMultiply(keep, inv, product, 3, 3, 3), 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(product[i][j], i == j ? 1 : 0, 1e-12);
  DoubleMatrix singular{{1, 2}, {2, 4}};
  EXPECT_FALSE(mxInvertMatrix(singular, inv, 2));
}

TEST(LinearSolvers, BandSymmetric) {
  // Tridiagonal (m = 2): 2 on the diagonal, -1 beside it; x = (1, 1, 1) gives b = (1, 0, 1).
  DoubleMatrix band{{2, -1}, {2, -1}, {2, 0}};
  std::vector<double> x, b{1, 0, 1};
  ASSERT_TRUE(mxSolveBandSymmetric(band, x, b, 3, 2));
  for (double v : x) EXPECT_NEAR(v, 1, 1e-14);
  // Full (m = n) symmetric positive definite.
  DoubleMatrix full{{4, 1, 2}, {3, 1, 0}, {5, 0, 0}};  // [[4,1,2],[1,3,1],[2,1,5]]
  // The right-hand side is the full matrix times (1, 2, 3), which gives (12, 10, 19).
  std::vector<double> b2{4 + 1 * 2 + 2 * 3, 1 + 3 * 2 + 1 * 3, 2 + 1 * 2 + 5 * 3};
  ASSERT_TRUE(mxSolveBandSymmetric(full, x, b2, 3, 3));
  EXPECT_NEAR(x[0], 1, 1e-13);
  EXPECT_NEAR(x[1], 2, 1e-13);
  EXPECT_NEAR(x[2], 3, 1e-13);
  // Unpacked this is [[0, 1], [1, 2]], which is invertible, but its first pivot is zero and the
  // band solver must refuse it.
  DoubleMatrix zeroPivot{{0, 1}, {2, 0}};
  std::vector<double> b3{1, 1};
  EXPECT_FALSE(mxSolveBandSymmetric(zeroPivot, x, b3, 2, 2));
}

TEST(MatrixAlloc, ShapesAndZeroFill) {
  auto m = allocDoubleMatrix(3, 4);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->size(), 3u);
  EXPECT_EQ((*m)[2].size(), 4u);
  auto cube = allocInt3DArray(2, 3, 4);
  ASSERT_TRUE(cube);
  EXPECT_EQ((*cube)[1][2].size(), 4u);
  // Starts as 1x1x1 holding 1.0, so the call has to grow an array already in use.
  FloatArray3D f{{{1.0f}}};
  ASSERT_TRUE(gmInitFloatArray3D(f, 2, 2, 2));
  EXPECT_EQ(f[1][1][1], 0.0f);
  EXPECT_EQ(f.size(), 2u);
  auto doubles = allocDouble3DArray(2, 3, 5);
  ASSERT_TRUE(doubles);
  EXPECT_EQ((*doubles)[1][2].size(), 5u);
  freeDouble3DArray(*doubles);
  EXPECT_TRUE(doubles->empty());
  // Zero capacity shows that the storage itself was released, not just the elements cleared.
  EXPECT_EQ(doubles->capacity(), 0u);
  auto bytes = allocByteMatrix(4, 7);
  ASSERT_TRUE(bytes);
  EXPECT_EQ((*bytes)[3].size(), 7u);
  // A negative count gives an empty array; converted to an unsigned size it would ask for an
  // enormous one.
  EXPECT_EQ(allocDoubles(-3)->size(), 0u);
}

}  // namespace
