#include "Fit.h"

#include "Constants.h"
#include "Evaluation.h"

#include <ceres/ceres.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace doppelstern {

namespace {

constexpr double TwoPiDouble = 6.283185307179586477;
constexpr double TimeStep = 0.004;
constexpr double MaxEccentricity = 0.9;

// The simulation's Euler step of the anomaly, for doubles and for Ceres' dual numbers alike.
template <typename T> void StepAnomaly(T& anomaly, const T& eccentricity, const T& root3) {
    using std::cos;
    const T c = cos(anomaly);
    const T factor = c * eccentricity + 1.0;
    anomaly = factor * factor * TwoPiDouble * TimeStep / root3 + anomaly;
}

// As in the simulation, the velocity of a tick sees the anomaly before the wrap.
template <typename T> void WrapAnomaly(T& anomaly) {
    if (anomaly > TwoPiDouble) {
        anomaly = T(0.0);
    }
}

struct CurveResiduals {
    const std::vector<Observation>* observations;
    std::int32_t lastTick;

    template <typename T> bool operator()(const T* const p, T* residuals) const {
        using std::cos;
        using std::pow;
        using std::sqrt;
        const T& k = p[0];
        const T& e = p[1];
        const T& omega = p[2];
        const T root3 = pow(sqrt(1.0 - e * e), 3);
        const T offset = cos(omega) * e;
        T anomaly(0.0);
        std::size_t next = 0;
        for (std::int32_t tick = 1; tick <= lastTick && next < observations->size(); ++tick) {
            StepAnomaly(anomaly, e, root3);
            while (next < observations->size() && (*observations)[next].tick == tick) {
                const Observation& o = (*observations)[next];
                const double weight = o.sigma > 0 ? 1 / o.sigma : 1.0;
                residuals[next] = (T(o.velocity) - k * (cos(anomaly + omega) + offset)) * weight;
                ++next;
            }
            WrapAnomaly(anomaly);
        }
        return true;
    }
};

struct Solved {
    std::array<double, 3> parameters;
    double cost;
};

std::optional<Solved> SolveFrom(const std::vector<Observation>& sorted, std::array<double, 3> start,
                                ceres::Problem::Options options = {}) {
    ceres::Problem problem(options);
    auto* cost = new ceres::AutoDiffCostFunction<CurveResiduals, ceres::DYNAMIC, 3>(
        new CurveResiduals{&sorted, sorted.back().tick}, int(sorted.size()));
    problem.AddResidualBlock(cost, nullptr, start.data());
    problem.SetParameterLowerBound(start.data(), 0, 0.0);
    problem.SetParameterLowerBound(start.data(), 1, 0.0);
    problem.SetParameterUpperBound(start.data(), 1, MaxEccentricity);
    ceres::Solver::Options solver;
    solver.linear_solver_type = ceres::DENSE_QR;
    solver.max_num_iterations = 100;
    solver.function_tolerance = 1e-14;
    solver.parameter_tolerance = 1e-14;
    solver.gradient_tolerance = 1e-16;
    solver.logging_type = ceres::SILENT;
    ceres::Solver::Summary summary;
    ceres::Solve(solver, &problem, &summary);
    if (!summary.IsSolutionUsable()) {
        return std::nullopt;
    }
    return Solved{start, summary.final_cost};
}

double Wrapped(double angle) {
    const double wrapped = std::fmod(angle, TwoPiDouble);
    return wrapped < 0 ? wrapped + TwoPiDouble : wrapped;
}

} // namespace

std::vector<double> FitModelCurve(double semiAmplitude, double eccentricity, double periastron,
                                  std::int32_t ticks) {
    const double root3 = std::pow(std::sqrt(1 - eccentricity * eccentricity), 3);
    const double offset = std::cos(periastron) * eccentricity;
    double anomaly = 0;
    std::vector<double> curve;
    curve.reserve(std::size_t(std::max(ticks, 0)));
    for (std::int32_t tick = 1; tick <= ticks; ++tick) {
        StepAnomaly(anomaly, eccentricity, root3);
        curve.push_back(semiAmplitude * (std::cos(anomaly + periastron) + offset));
        WrapAnomaly(anomaly);
    }
    return curve;
}

std::optional<FitResult> FitObservations(const std::vector<Observation>& observations) {
    std::vector<Observation> sorted = observations;
    std::sort(sorted.begin(), sorted.end(),
              [](const Observation& a, const Observation& b) { return a.tick < b.tick; });
    if (sorted.size() < 4 || sorted.front().tick < 1) {
        return std::nullopt;
    }
    const auto [low, high] = std::minmax_element(
        sorted.begin(), sorted.end(),
        [](const Observation& a, const Observation& b) { return a.velocity < b.velocity; });
    const double startK = std::max((high->velocity - low->velocity) / 2, 1e-3);

    // Starting points over the whole range of e and omega; the best end point wins.
    std::optional<Solved> best;
    for (const double e : {0.0, 0.2, 0.4, 0.6, 0.8}) {
        for (int step = 0; step < 8; ++step) {
            const auto solved = SolveFrom(sorted, {startK, e, step * TwoPiDouble / 8});
            if (solved && (!best || solved->cost < best->cost)) {
                best = solved;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }

    // The covariance of the best point, from a problem set up there.
    std::array<double, 3> p = best->parameters;
    ceres::Problem problem;
    problem.AddResidualBlock(
        new ceres::AutoDiffCostFunction<CurveResiduals, ceres::DYNAMIC, 3>(
            new CurveResiduals{&sorted, sorted.back().tick}, int(sorted.size())),
        nullptr, p.data());
    ceres::Covariance::Options covarianceOptions;
    covarianceOptions.algorithm_type = ceres::DENSE_SVD;
    covarianceOptions.null_space_rank = -1;
    ceres::Covariance covariance(covarianceOptions);
    std::array<double, 9> c{};
    const std::vector<std::pair<const double*, const double*>> blocks{{p.data(), p.data()}};
    const bool haveCovariance = covariance.Compute(blocks, &problem) &&
                                covariance.GetCovarianceBlock(p.data(), p.data(), c.data());

    const bool weighted =
        std::all_of(sorted.begin(), sorted.end(), [](const Observation& o) { return o.sigma > 0; });
    const double degrees = double(sorted.size()) - 3;
    const double chiSquare = 2 * best->cost; // Ceres' cost is half the sum of squares
    // Without sigmas the residuals' own scatter stands in for them.
    const double scale = weighted ? 1 : chiSquare / degrees;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto error = [&](int i) {
        return haveCovariance ? std::sqrt(std::max(c[std::size_t(i * 3 + i)] * scale, 0.0)) : nan;
    };

    FitResult r{};
    r.semiAmplitude = p[0];
    r.eccentricity = p[1];
    r.periastron = Wrapped(p[2]);
    r.semiAmplitudeError = error(0);
    r.eccentricityError = error(1);
    r.periastronError = error(2);
    r.chiSquarePerDegree = weighted ? chiSquare / degrees : nan;
    r.massFunction = MassFunction(r.semiAmplitude, r.eccentricity);
    r.minimumMass = MinimumCompanionMass(r.massFunction);
    // Propagated through the first derivatives with the covariance of K and e.
    const double dfdK = 3 * r.massFunction / r.semiAmplitude;
    const double dfde =
        -3 * r.massFunction * r.eccentricity / (1 - r.eccentricity * r.eccentricity);
    const double varianceF =
        haveCovariance ? scale * (dfdK * dfdK * c[0] + 2 * dfdK * dfde * c[1] + dfde * dfde * c[4])
                       : nan;
    r.massFunctionError = std::sqrt(std::max(varianceF, 0.0));
    const double m = r.minimumMass;
    const double slope = m * m * (m + 3) / ((m + 1) * (m + 1) * (m + 1));
    r.minimumMassError = slope > 0 ? r.massFunctionError / slope : nan;
    return r;
}

} // namespace doppelstern
