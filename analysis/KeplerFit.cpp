#include "KeplerFit.h"

#include "Evaluation.h"
#include "FitCovariance.h"
#include "FitDual.h"
#include "PhysicalConstants.h"
#include "PortableMath.h"

#include <unsupported/Eigen/LevenbergMarquardt>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace doppelstern {

namespace {

constexpr double TwoPiDouble = 6.283185307179586477;
constexpr double PiDouble = TwoPiDouble / 2;
// Orbits up to this eccentricity are fitted. Nearer 1 the periastron passage is a spike so narrow
// that the measurements of a lesson's data set would hardly ever sample it.
constexpr double MaxEccentricity = 0.99;
constexpr double BoundaryMargin = 1e-6;

// The solver's coordinates, in this order: K, u and w (which the model sees as e cos omega and
// e sin omega once folded into e <= MaxEccentricity), the mean longitude lambda0 = M + omega at
// the reference time, then the period if it is free, then one gamma per zero point. A dual
// number carries the derivatives by the first five.
enum Slot { SlotK, SlotU, SlotW, SlotLambda, SlotPeriod, OrbitSlots };
using OrbitDual = fit::DualOf<OrbitSlots>;

// The orbit's elements as the model uses them: smooth in (p, q) = e (cos omega, sin omega), so
// that nothing divides by e.
template <typename T> struct Elements { T k, p, q, lambda0, period; };

double LongitudeOf(double lambda, double p, double q) {
    return EccentricLongitude(lambda, p, q);
}

// F(lambda, p, q) solves F - p sin F + q cos F = lambda; its derivatives follow from the
// equation itself: dF (1 - p cos F - q sin F) = d lambda + sin F dp - cos F dq.
OrbitDual LongitudeOf(const OrbitDual& lambda, const OrbitDual& p, const OrbitDual& q) {
    const double f = EccentricLongitude(lambda.value(), p.value(), q.value());
    const portable::SineCosine sc = portable::SinCos(f);
    const double slope = 1 - p.value() * sc.cosine - q.value() * sc.sine;
    return OrbitDual(
        f,
        (lambda.derivatives() + p.derivatives() * sc.sine - q.derivatives() * sc.cosine) / slope);
}

// K [cos(nu + omega) + e cos omega] at `since` days after the reference time. With E = F - omega:
// cos(nu + omega) (1 - e cos E) = cos F - p + (1 - sqrt(1 - e^2)) sin E sin omega, and
// e^2 sin E sin omega = q e sin E, e sin E = p sin F - q cos F, e cos E = p cos F + q sin F.
template <typename T> T OrbitalVelocity(const Elements<T>& el, double since) {
    const T lambda = el.lambda0 + TwoPiDouble * since / el.period;
    const T f = LongitudeOf(lambda, el.p, el.q);
    const T cosF = fit::Cos(f);
    const T sinF = fit::Sin(f);
    const T squared = el.p * el.p + el.q * el.q;
    const T beta = fit::Sqrt(T(1.0 - squared));
    const T eSinE = el.p * sinF - el.q * cosF;
    const T oneMinusECosE = 1.0 - el.p * cosF - el.q * sinF;
    const T cosTrueLongitude = (cosF - el.p + el.q * eSinE / (beta + 1.0)) / oneMinusECosE;
    return el.k * (cosTrueLongitude + el.p);
}

// (u, w) folded radially into the disc e <= MaxEccentricity (fit::FoldInto).
template <typename T> std::array<T, 2> FoldedEccentricity(const T& u, const T& w) {
    const double radius =
        std::sqrt(fit::ValueOf(u) * fit::ValueOf(u) + fit::ValueOf(w) * fit::ValueOf(w));
    if (radius <= MaxEccentricity) {
        return {u, w};
    }
    const fit::Folded folded = fit::FoldInto(radius, MaxEccentricity);
    const T r = fit::Sqrt(T(u * u + w * w));
    const T e = (r - radius) * folded.slope + folded.value;
    return {T(u * e / r), T(w * e / r)};
}

struct Layout {
    bool periodFree;
    double fixedPeriod;
    std::size_t zeroPoints;

    Eigen::Index Gamma(std::size_t zeroPoint) const {
        return Eigen::Index(SlotPeriod + (periodFree ? 1 : 0) + zeroPoint);
    }
    Eigen::Index Size() const { return Gamma(zeroPoints); }

    template <typename T> Elements<T> ElementsAt(const std::array<T, OrbitSlots>& x) const {
        const auto [p, q] = FoldedEccentricity(x[SlotU], x[SlotW]);
        return {x[SlotK], p, q, x[SlotLambda], x[SlotPeriod]};
    }
    std::array<double, OrbitSlots> Orbit(const Eigen::VectorXd& x) const {
        return {x[SlotK], x[SlotU], x[SlotW], x[SlotLambda],
                periodFree ? x[SlotPeriod] : fixedPeriod};
    }
    std::array<OrbitDual, OrbitSlots> DualOrbit(const Eigen::VectorXd& x) const {
        const std::array<double, OrbitSlots> at = Orbit(x);
        std::array<OrbitDual, OrbitSlots> dual;
        for (int slot = 0; slot < OrbitSlots; ++slot) {
            dual[std::size_t(slot)] = OrbitDual(at[std::size_t(slot)], OrbitSlots, slot);
        }
        if (!periodFree) {
            dual[SlotPeriod].derivatives().setZero();
        }
        return dual;
    }
};

// The weighted residuals (v - model) / sigma of the measurements, and their Jacobian by the
// solver's coordinates.
struct MeasuredResiduals {
    const MeasurementSet* data;
    double referenceTime;
    Layout layout;

    int Count() const { return int(data->measurements.size()); }

    void Values(const Eigen::VectorXd& x, Eigen::VectorXd& residuals) const {
        const Elements<double> el = layout.ElementsAt(layout.Orbit(x));
        for (int i = 0; i < Count(); ++i) {
            const Measurement& m = data->measurements[std::size_t(i)];
            const double model =
                x[layout.Gamma(m.instrument)] + OrbitalVelocity(el, m.timeDays - referenceTime);
            residuals[i] = (m.velocityKms - model) / m.sigmaKms;
        }
    }

    Eigen::MatrixXd Jacobian(const Eigen::VectorXd& x) const {
        const Elements<OrbitDual> el = layout.ElementsAt(layout.DualOrbit(x));
        const Eigen::Index orbitColumns = SlotPeriod + (layout.periodFree ? 1 : 0);
        Eigen::MatrixXd jacobian = Eigen::MatrixXd::Zero(Count(), layout.Size());
        for (int i = 0; i < Count(); ++i) {
            const Measurement& m = data->measurements[std::size_t(i)];
            const OrbitDual model = OrbitalVelocity(el, m.timeDays - referenceTime);
            const auto slopes = model.derivatives() * (-1 / m.sigmaKms);
            jacobian.row(i).head(orbitColumns) = slopes.head(orbitColumns).transpose();
            jacobian(i, layout.Gamma(m.instrument)) = -1 / m.sigmaKms;
        }
        return jacobian;
    }

    double ChiSquare(const Eigen::VectorXd& x) const {
        Eigen::VectorXd r(Count());
        Values(x, r);
        return r.squaredNorm();
    }
};

struct MeasuredCurve : Eigen::DenseFunctor<double> {
    const MeasuredResiduals* residuals;

    explicit MeasuredCurve(const MeasuredResiduals& r)
        : DenseFunctor(int(r.layout.Size()), r.Count()), residuals(&r) {}
    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& r) const {
        residuals->Values(x, r);
        return 0;
    }
    int df(const Eigen::VectorXd& x, Eigen::MatrixXd& jacobian) const {
        jacobian = residuals->Jacobian(x);
        return 0;
    }
};

struct Solved {
    Eigen::VectorXd x; // with e cos omega and e sin omega inside the disc, K >= 0
    double chiSquare;
};

// The end point in the model's own terms: (u, w) folded, and K < 0 turned into the same curve
// with K > 0, omega + pi (which turns (p, q) and adds pi to the mean longitude).
Eigen::VectorXd Canonical(Eigen::VectorXd x) {
    const auto [p, q] = FoldedEccentricity(x[SlotU], x[SlotW]);
    x[SlotU] = p;
    x[SlotW] = q;
    if (x[SlotK] < 0) {
        x[SlotK] = -x[SlotK];
        x[SlotU] = -x[SlotU];
        x[SlotW] = -x[SlotW];
        x[SlotLambda] += PiDouble;
    }
    x[SlotLambda] = std::remainder(x[SlotLambda], TwoPiDouble);
    return x;
}

std::optional<Solved> SolveFrom(const MeasuredResiduals& residuals, Eigen::VectorXd x) {
    MeasuredCurve curve(residuals);
    Eigen::LevenbergMarquardt<MeasuredCurve> solver(curve);
    // As in the fit of the program's own curve: stop where a step changes the sum of squares or
    // the values by no more than a few roundings.
    solver.setFtol(1e-14);
    solver.setXtol(1e-14);
    solver.setMaxfev(400);
    if (solver.minimize(x) == Eigen::LevenbergMarquardtSpace::ImproperInputParameters) {
        return std::nullopt;
    }
    x = Canonical(x);
    const double chiSquare = residuals.ChiSquare(x);
    const bool periodOk = !residuals.layout.periodFree || x[SlotPeriod] > 0;
    // The fold mirrors the sum of squares at the largest eccentricity, so a search that runs into
    // it stops there whether or not the data have a minimum: such an end is no orbit found.
    const bool inside =
        std::sqrt(x[SlotU] * x[SlotU] + x[SlotW] * x[SlotW]) < MaxEccentricity - BoundaryMargin;
    if (!std::isfinite(chiSquare) || !x.allFinite() || !periodOk || !inside) {
        return std::nullopt;
    }
    return Solved{x, chiSquare};
}

// The mean of each zero point's velocities, where its gamma starts.
std::vector<double> MeanVelocities(const MeasurementSet& data) {
    std::vector<double> sum(data.ZeroPoints(), 0.0);
    std::vector<double> count(data.ZeroPoints(), 0.0);
    for (const Measurement& m : data.measurements) {
        sum[m.instrument] += m.velocityKms;
        count[m.instrument] += 1;
    }
    for (std::size_t k = 0; k < sum.size(); ++k) {
        sum[k] = count[k] > 0 ? sum[k] / count[k] : 0;
    }
    return sum;
}

std::optional<Solved> BestOfStarts(const MeasuredResiduals& residuals, double startPeriod,
                                   const std::atomic<bool>* cancelled) {
    const MeasurementSet& data = *residuals.data;
    const std::vector<double> gammas = MeanVelocities(data);
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Measurement& m : data.measurements) {
        low = std::min(low, m.velocityKms - gammas[m.instrument]);
        high = std::max(high, m.velocityKms - gammas[m.instrument]);
    }
    Eigen::VectorXd start = Eigen::VectorXd::Zero(residuals.layout.Size());
    start[SlotK] = std::max((high - low) / 2, 1e-3);
    if (residuals.layout.periodFree) {
        start[SlotPeriod] = startPeriod;
    }
    for (std::size_t k = 0; k < gammas.size(); ++k) {
        start[residuals.layout.Gamma(k)] = gammas[k];
    }
    // Starts over e, omega and the phase of periastron; the best end point wins. This grid found
    // the least-squares orbit for each of 400 random orbits of every shape, drawn as in
    // KeplerFitTest, at a third of the cost of a grid twice as fine.
    constexpr int Omegas = 4;
    constexpr int Phases = 6;
    std::optional<Solved> best;
    for (const double e : {0.0, 0.4, 0.8}) {
        for (int turn = 0; turn < (e == 0 ? 1 : Omegas); ++turn) {
            const portable::SineCosine omega = portable::SinCos(turn * TwoPiDouble / Omegas);
            for (int phase = 0; phase < Phases; ++phase) {
                if (cancelled != nullptr && cancelled->load()) {
                    return std::nullopt;
                }
                start[SlotU] = e * omega.cosine;
                start[SlotW] = e * omega.sine;
                start[SlotLambda] = turn * TwoPiDouble / Omegas + phase * TwoPiDouble / Phases;
                const auto solved = SolveFrom(residuals, start);
                if (solved && (!best || solved->chiSquare < best->chiSquare)) {
                    best = solved;
                }
            }
        }
    }
    return best;
}

// A derived value with its uncertainty through the first derivatives: g^T C g.
Estimate Propagated(const OrbitDual& value, const Eigen::MatrixXd& orbitCovariance) {
    const Eigen::VectorXd g = value.derivatives();
    const double variance = g.dot(orbitCovariance * g);
    return {value.value(), std::sqrt(std::max(variance, 0.0))};
}

void FillOrbit(KeplerFitResult& r, const MeasuredResiduals& residuals, const Eigen::VectorXd& x,
               const Eigen::MatrixXd& covariance) {
    const Layout& layout = residuals.layout;
    // The covariance of K, p, q, lambda0 and P (zero for a fixed period), in slot order.
    Eigen::MatrixXd orbit = Eigen::MatrixXd::Zero(OrbitSlots, OrbitSlots);
    const Eigen::Index n = SlotPeriod + (layout.periodFree ? 1 : 0);
    orbit.topLeftCorner(n, n) = covariance.topLeftCorner(n, n);
    const std::array<OrbitDual, OrbitSlots> el = layout.DualOrbit(x);
    const OrbitDual& k = el[SlotK];
    const OrbitDual& p = el[SlotU];
    const OrbitDual& q = el[SlotW];
    const OrbitDual& period = el[SlotPeriod];
    const OrbitDual squared = p * p + q * q;

    r.periodFree = layout.periodFree;
    r.period = {period.value(), layout.periodFree ? std::sqrt(covariance(SlotPeriod, SlotPeriod))
                                                  : std::numeric_limits<double>::quiet_NaN()};
    r.semiAmplitude = Propagated(k, orbit);
    r.eccentricity = Propagated(fit::Sqrt(squared), orbit);
    // The angle of (p, q): d omega = (p dq - q dp) / e^2. It is only reported, never a step of
    // the fit, but every front end reports the same bits, so the arc tangent is the portable one.
    const double angle = portable::Atan2(q.value(), p.value());
    const OrbitDual omega(angle, (p.value() * q.derivatives() - q.value() * p.derivatives()) /
                                     squared.value());
    r.periastron = Propagated(omega, orbit);
    r.periastron.value = angle < 0 ? angle + TwoPiDouble : angle;
    if (squared.value() == 0) {
        r.eccentricity.error = std::sqrt(std::max(orbit(SlotU, SlotU), orbit(SlotW, SlotW)));
        r.periastron.error = std::numeric_limits<double>::infinity();
    }
    // T_p = t_ref - M0 P / (2 pi) with the mean anomaly M0 = lambda0 - omega at t_ref, taken
    // within half a turn so that the passage is the one nearest the measurements.
    const double turns = std::nearbyint((el[SlotLambda].value() - angle) / TwoPiDouble);
    const OrbitDual meanAnomaly = el[SlotLambda] - omega - turns * TwoPiDouble;
    r.periastronTime =
        Propagated(OrbitDual(residuals.referenceTime - meanAnomaly * period / TwoPiDouble), orbit);
    if (squared.value() == 0) {
        r.periastronTime.error = std::numeric_limits<double>::infinity();
    }
    // f(M) = P K^3 (1 - e^2)^(3/2) / (2 pi G M_sun), with P in seconds and K in m/s.
    const OrbitDual kMetres = k * 1000.0;
    const OrbitDual massFunction(kMetres * kMetres * kMetres * period *
                                 (SecondsPerDay / (TwoPiDouble * SolarGravitationalParameter)) *
                                 fit::Pow(OrbitDual(1.0 - squared), 1.5));
    r.massFunction = Propagated(massFunction, orbit);
}

// M_min with M_min^3 / (M_star + M_min)^2 = f: in star masses m = M_min / M_star this is the
// equation of the program's own evaluation, m^3 / (1 + m)^2 = f / M_star. Its uncertainty is f's
// divided by df / dM_min = M^2 (M + 3 M_star) / (M + M_star)^3.
Estimate MinimumMass(const Estimate& massFunction, double starMass) {
    const double m = starMass * MinimumCompanionMass(massFunction.value / starMass);
    const double total = m + starMass;
    const double slope = m * m * (m + 3 * starMass) / (total * total * total);
    return {m, slope > 0 ? massFunction.error / slope : std::numeric_limits<double>::quiet_NaN()};
}

void CheckInput(const MeasurementSet& data, const KeplerFitOptions& options) {
    if (!(options.periodDays > 0) || !std::isfinite(options.periodDays)) {
        throw std::invalid_argument("Die Periode muss größer als 0 sein");
    }
    if (options.starMass && !(*options.starMass > 0 && std::isfinite(*options.starMass))) {
        throw std::invalid_argument("Die Masse des Sterns muss größer als 0 sein");
    }
    if (data.instruments.size() > MaxInstruments) {
        throw std::invalid_argument("Zu viele Instrumente");
    }
    for (const Measurement& m : data.measurements) {
        if (!(m.sigmaKms > 0) || m.instrument >= data.ZeroPoints() || !std::isfinite(m.timeDays) ||
            !std::isfinite(m.velocityKms)) {
            throw std::invalid_argument("Eine Messung ist ungültig");
        }
    }
}

std::size_t DistinctTimes(const MeasurementSet& data) {
    std::vector<double> times;
    times.reserve(data.measurements.size());
    for (const Measurement& m : data.measurements) {
        times.push_back(m.timeDays);
    }
    std::sort(times.begin(), times.end());
    return std::size_t(std::unique(times.begin(), times.end()) - times.begin());
}

} // namespace

KeplerFitOutcome FitKeplerOrbit(const MeasurementSet& data, const KeplerFitOptions& options,
                                const std::atomic<bool>* cancelled) {
    CheckInput(data, options);
    const std::size_t parameters = KeplerFitParameters(data, options);
    if (DistinctTimes(data) <= parameters) {
        return {std::nullopt, FitRefusal::TooFewMoments};
    }
    // Times count from the measurements' mean, so that the mean longitude and the period are as
    // little correlated as the data allow and no digit is lost to a Julian date's millions.
    double sum = 0;
    for (const Measurement& m : data.measurements) {
        sum += m.timeDays;
    }
    const MeasuredResiduals residuals{&data,
                                      sum / double(data.measurements.size()),
                                      {options.periodFree, options.periodDays, data.ZeroPoints()}};
    const std::optional<Solved> best = BestOfStarts(residuals, options.periodDays, cancelled);
    if (cancelled != nullptr && cancelled->load()) {
        return {std::nullopt, FitRefusal::Cancelled};
    }
    if (!best) {
        return {std::nullopt, FitRefusal::NoSolution};
    }
    const auto covariance = fit::InverseNormalMatrix<Eigen::Dynamic>(residuals.Jacobian(best->x));
    if (!covariance) {
        return {std::nullopt, FitRefusal::Undetermined};
    }
    KeplerFitResult r;
    FillOrbit(r, residuals, best->x, *covariance);
    for (std::size_t k = 0; k < data.ZeroPoints(); ++k) {
        const Eigen::Index at = residuals.layout.Gamma(k);
        r.systemic.push_back({best->x[at], std::sqrt((*covariance)(at, at))});
    }
    r.degreesOfFreedom = data.measurements.size() - parameters;
    r.chiSquarePerDegree = best->chiSquare / double(r.degreesOfFreedom);
    if (options.starMass) {
        r.starMass = options.starMass;
        r.minimumMass = MinimumMass(r.massFunction, *options.starMass);
    }
    return {r, FitRefusal::None};
}

} // namespace doppelstern
