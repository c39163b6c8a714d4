#pragma once

#include <Eigen/Core>
#include <Eigen/SVD>

#include <optional>

namespace doppelstern::fit {

// Eigenvalues of J^T J below this fraction of the largest are taken as zero in the covariance.
inline constexpr double SmallestEigenvalueRatio = 1e-14;

// (J^T J)^-1 for the Jacobian of weighted residuals (one row per residual, N columns), or nothing
// where the data leave a direction undetermined (an eigenvalue of J^T J below
// SmallestEigenvalueRatio of the largest): its uncertainty would be infinite, and a
// pseudo-inverse would report it as zero. J^T J is summed coefficient by coefficient and taken
// apart at the fit's size: Eigen's products of larger matrices go through kernels whose blocks,
// and with them the order of the sums, follow the processor's cache sizes. N may be
// Eigen::Dynamic for fits whose number of values depends on the data.
template <int N>
std::optional<Eigen::Matrix<double, N, N>> InverseNormalMatrix(const Eigen::MatrixXd& jacobian) {
    using Square = Eigen::Matrix<double, N, N>;
    const Square normal = jacobian.transpose().lazyProduct(jacobian);
    const Eigen::JacobiSVD<Square> svd(normal, Eigen::ComputeFullV);
    const Eigen::Matrix<double, N, 1> s = svd.singularValues();
    const Eigen::Index last = s.size() - 1;
    if (s.size() == 0 || !(s[0] > 0) || !s.allFinite()) {
        return std::nullopt;
    }
    if (!(s[last] >= SmallestEigenvalueRatio * s[0])) {
        return std::nullopt;
    }
    const Eigen::Matrix<double, N, 1> inverse = s.cwiseInverse();
    const Square v = svd.matrixV();
    return Square(v * inverse.asDiagonal() * v.transpose());
}

} // namespace doppelstern::fit
