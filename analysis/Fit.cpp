/*
 * Fits K, e and omega to tick-stamped velocity observations by least squares. FitObservations
 * sorts the observations by tick and refuses too few distinct ticks. BestOfStarts then runs
 * Eigen's Levenberg-Marquardt solver through SolveFrom from forty starts and keeps the lowest
 * chi-square. CurveResiduals steps the anomaly tick by tick, so its residuals match only sorted
 * observations. FreeCurve lets the solver move a free eccentricity that is folded before the model
 * sees it. The covariance at the best point gives the errors, which PropagateToMasses carries on
 * to the mass function and the minimum mass.
 */
#include "Fit.h"

#include "Constants.h"
#include "Evaluation.h"
#include "FitCovariance.h"
#include "FitDual.h"
#include "SteppedCurve.h"

#include <unsupported/Eigen/LevenbergMarquardt>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace doppelstern {

namespace {

using fit::Dual;

constexpr double TwoPiDouble = stepped::TwoPi;
constexpr double MaxEccentricity = 0.9;

// These wrappers bind fit::Cos, so the same stepping serves both double and Dual.
template <typename T> void StepAnomaly(T& anomaly, const T& eccentricity, const T& root3) {
    stepped::StepAnomaly(anomaly, eccentricity, root3, [](const T& x) { return fit::Cos(x); });
}

template <typename T> void WrapAnomaly(T& anomaly) {
    stepped::WrapAnomaly(anomaly, fit::ValueOf(anomaly));
}

// The weighted residuals of observations sorted by tick, for K, e and omega.
struct CurveResiduals {
    const std::vector<Observation>* observations;
    std::int32_t lastTick;

    template <typename T> void operator()(const std::array<T, 3>& p, T* residuals) const {
        const T& k = p[0];
        const T& e = p[1];
        const T& omega = p[2];
        // root3 = (1 - e^2)^(3/2), computed once and passed to every step.
        const T root3 = fit::Pow(fit::Sqrt(T(1.0 - e * e)), 3);
        // e cos omega is the curve's constant term, the same at every tick.
        const T offset = fit::Cos(omega) * e;
        T anomaly(0.0);
        std::size_t next = 0;
        // The anomaly is stepped before tick 1 is read, so an observation at tick 0 or below would
        // never be matched. The loop ends once every observation has its residual.
        for (std::int32_t tick = 1; tick <= lastTick && next < observations->size(); ++tick) {
            StepAnomaly(anomaly, e, root3);
            // Several observations may share a tick; each gets its own residual at the same
            // anomaly.
            while (next < observations->size() && (*observations)[next].tick == tick) {
                const Observation& o = (*observations)[next];
                // A sigma of 0 or below leaves that residual unweighted.
                const double weight = o.sigma > 0 ? 1 / o.sigma : 1.0;
                const T phase = anomaly + omega;
                residuals[next] = (T(o.velocity) - k * (fit::Cos(phase) + offset)) * weight;
                ++next;
            }
            WrapAnomaly(anomaly);
        }
    }

    int Count() const { return int(observations->size()); }

    // d residual_i / d p_j at p.
    Eigen::MatrixXd Jacobian(const std::array<Dual, 3>& p) const {
        // Each residual's derivative vector holds d r_i / d p_j for the seeds set in p, and row i
        // is its transpose.
        std::vector<Dual> r(observations->size());
        (*this)(p, r.data());
        Eigen::MatrixXd jacobian(Count(), 3);
        for (int i = 0; i < Count(); ++i) {
            jacobian.row(i) = r[std::size_t(i)].derivatives().transpose();
        }
        return jacobian;
    }

    double ChiSquare(const std::array<double, 3>& p) const {
        std::vector<double> r(observations->size());
        (*this)(p, r.data());
        double sum = 0;
        for (const double x : r) {
            sum += x * x;
        }
        return sum;
    }
};

// Levenberg-Marquardt moves freely in (k, u, omega) and the curve sees e = u folded into
// [0, 0.9] (fit::FoldInto): e >= 1 has no orbit. A negative k needs no fold: K < 0 with omega is
// the same curve as -K with omega + pi, to which the end point is turned.
fit::Folded FoldEccentricity(double u) {
    // Inside [0, 0.9] the fold is the identity; for example, u = 1.0 gives e = 0.8 with slope -1.
    return fit::FoldInto(u, MaxEccentricity);
}

// Omega is not wrapped here; FitObservations wraps it only for the reported result.
std::array<double, 3> CurveParameters(const Eigen::VectorXd& free) {
    const double e = FoldEccentricity(free[1]).value;
    if (free[0] < 0) {
        return {-free[0], e, free[2] + TwoPiDouble / 2};
    }
    return {free[0], e, free[2]};
}

// The residuals and their Jacobian in the free coordinates, for Eigen's solver.
struct FreeCurve : Eigen::DenseFunctor<double> {
    CurveResiduals residuals;

    // The functor has three inputs and one value per observation.
    explicit FreeCurve(const CurveResiduals& r) : DenseFunctor(3, r.Count()), residuals(r) {}

    int operator()(const Eigen::VectorXd& free, Eigen::VectorXd& r) const {
        // K is not flipped here, because a negative K already draws the same curve as -K with
        // omega + pi.
        const std::array<double, 3> p{free[0], FoldEccentricity(free[1]).value, free[2]};
        residuals(p, r.data());
        return 0;
    }

    int df(const Eigen::VectorXd& free, Eigen::MatrixXd& jacobian) const {
        const fit::Folded e = FoldEccentricity(free[1]);
        // Each dual is seeded with its own unit direction, except e, whose derivative is the
        // fold's slope of ±1. The chain rule through the fold thus happens in the seed.
        const std::array<Dual, 3> p{Dual(free[0], 3, 0),
                                    Dual(e.value, Eigen::Vector3d(0, e.slope, 0)),
                                    Dual(free[2], 3, 2)};
        jacobian = residuals.Jacobian(p);
        return 0;
    }
};

struct Solved {
    std::array<double, 3> parameters;
    double chiSquare;
};

std::optional<Solved> SolveFrom(const CurveResiduals& residuals, std::array<double, 3> start) {
    FreeCurve curve(residuals);
    Eigen::LevenbergMarquardt<FreeCurve> solver(curve);
    // Stop where a step changes the sum of squares or the parameters by no more than a few
    // roundings; noiseless observations give the sliders back to a millionth that way.
    solver.setFtol(1e-14);
    solver.setXtol(1e-14);
    // This caps the number of function evaluations per start.
    solver.setMaxfev(200);
    Eigen::VectorXd free = Eigen::Vector3d(start[0], start[1], start[2]);
    // Only improper input counts as failure here. Other stop statuses still give an end point,
    // which the chi-square check below judges.
    if (solver.minimize(free) == Eigen::LevenbergMarquardtSpace::ImproperInputParameters) {
        return std::nullopt;
    }
    const std::array<double, 3> p = CurveParameters(free);
    const double chiSquare = residuals.ChiSquare(p);
    if (!std::isfinite(chiSquare)) {
        return std::nullopt;
    }
    return Solved{p, chiSquare};
}

// (J^T J)^-1 of the weighted residuals at p, or nothing where the observations leave a direction
// undetermined.
std::optional<Eigen::Matrix3d> Covariance(const CurveResiduals& residuals,
                                          const std::array<double, 3>& p) {
    // The derivatives are taken directly in e and not through the fold, so the covariance is in
    // the model's own coordinates.
    const std::array<Dual, 3> at{Dual(p[0], 3, 0), Dual(p[1], 3, 1), Dual(p[2], 3, 2)};
    return fit::InverseNormalMatrix<3>(residuals.Jacobian(at));
}

// For example, -1 becomes 5.28.
double Wrapped(double angle) {
    const double wrapped = std::fmod(angle, TwoPiDouble);
    return wrapped < 0 ? wrapped + TwoPiDouble : wrapped;
}

std::optional<Solved> BestOfStarts(const std::vector<Observation>& sorted,
                                   const std::atomic<bool>* cancelled) {
    // sorted is never empty here, because FitObservations has already required at least four
    // distinct ticks.
    const CurveResiduals residuals{&sorted, sorted.back().tick};
    const auto [low, high] = std::minmax_element(
        sorted.begin(), sorted.end(),
        [](const Observation& a, const Observation& b) { return a.velocity < b.velocity; });
    // For example, velocities from -20 to 40 give a start of K = 30. The floor keeps a flat curve
    // from starting at K = 0.
    const double startK = std::max((high->velocity - low->velocity) / 2, 1e-3);
    // Starting points over the whole range of e and omega; the best end point wins.
    std::optional<Solved> best;
    // The grid is five eccentricities times eight omegas at multiples of pi/4, forty starts in
    // all.
    for (const double e : {0.0, 0.2, 0.4, 0.6, 0.8}) {
        for (int step = 0; step < 8; ++step) {
            if (cancelled != nullptr && cancelled->load()) {
                return std::nullopt;
            }
            const auto solved = SolveFrom(residuals, {startK, e, step * TwoPiDouble / 8});
            // The strict comparison keeps the earlier start on a tie.
            if (solved && (!best || solved->chiSquare < best->chiSquare)) {
                best = solved;
            }
        }
    }
    return best;
}

void PropagateToMasses(FitResult& r, const std::optional<Eigen::Matrix3d>& c, double scale) {
    r.massFunction = MassFunction(r.semiAmplitude, r.eccentricity);
    r.minimumMass = MinimumCompanionMass(r.massFunction);
    // Propagated through the first derivatives with the covariance of K and e.
    const double dfdK = 3 * r.massFunction / r.semiAmplitude;
    const double dfde =
        -3 * r.massFunction * r.eccentricity / (1 - r.eccentricity * r.eccentricity);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // This is g^T C g over the (K, e) block, scaled like the parameter errors.
    const double varianceF = c ? scale * (dfdK * dfdK * (*c)(0, 0) + 2 * dfdK * dfde * (*c)(0, 1) +
                                          dfde * dfde * (*c)(1, 1))
                               : nan;
    r.massFunctionError = std::sqrt(std::max(varianceF, 0.0));
    const double m = r.minimumMass;
    // This is d/dM of M^3 / (M + 1)^2, which is zero at M = 0, where the error is left as NaN.
    const double slope = m * m * (m + 3) / ((m + 1) * (m + 1) * (m + 1));
    r.minimumMassError = slope > 0 ? r.massFunctionError / slope : nan;
}

} // namespace

FitOutcome FitObservations(const std::vector<Observation>& observations,
                           const std::atomic<bool>* cancelled) {
    std::vector<Observation> sorted = observations;
    std::sort(sorted.begin(), sorted.end(),
              [](const Observation& a, const Observation& b) { return a.tick < b.tick; });
    // After sorting, each change of tick starts a new moment. For example, ticks 1, 1, 3, 5, 5
    // give three moments, which is refused.
    std::size_t moments = 0;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        moments += k == 0 || sorted[k].tick != sorted[k - 1].tick;
    }
    // An empty list gives zero moments and is refused before front() is read. A first tick below 1
    // is refused because stepping starts at tick 1.
    if (moments < MinMomentsToFit || sorted.front().tick < 1) {
        return {std::nullopt, FitRefusal::TooFewMoments};
    }
    const std::optional<Solved> best = BestOfStarts(sorted, cancelled);
    // BestOfStarts returns nothing both when cancelled and when no start succeeded, so the flag
    // decides which.
    if (cancelled != nullptr && cancelled->load()) {
        return {std::nullopt, FitRefusal::Cancelled};
    }
    if (!best) {
        return {std::nullopt, FitRefusal::NoSolution};
    }
    const std::array<double, 3>& p = best->parameters;
    const auto c = Covariance(CurveResiduals{&sorted, sorted.back().tick}, p);
    if (!c) {
        return {std::nullopt, FitRefusal::Undetermined};
    }

    // The fit counts as weighted only if every sigma is positive; otherwise all residuals are
    // treated alike.
    const bool weighted =
        std::all_of(sorted.begin(), sorted.end(), [](const Observation& o) { return o.sigma > 0; });
    // This is at least 1, since four distinct ticks need at least four observations.
    const double degrees = double(sorted.size()) - 3;
    // Without sigmas the residuals' own scatter stands in for them.
    const double scale = weighted ? 1 : best->chiSquare / degrees;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto error = [&](int i) {
        // c is always present here, since a missing covariance returned earlier.
        return c ? std::sqrt(std::max((*c)(i, i) * scale, 0.0)) : nan;
    };

    FitResult r{};
    r.semiAmplitude = p[0];
    r.eccentricity = p[1];
    r.periastron = Wrapped(p[2]);
    r.semiAmplitudeError = error(0);
    r.eccentricityError = error(1);
    r.periastronError = error(2);
    // Without sigmas the chi-square was used as the scale, so its ratio would carry no
    // information.
    r.chiSquarePerDegree = weighted ? best->chiSquare / degrees : nan;
    PropagateToMasses(r, c, scale);
    return {r, FitRefusal::None};
}

} // namespace doppelstern
