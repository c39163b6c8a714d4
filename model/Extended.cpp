// The software extended number: the arithmetic of ordinary numbers is ExtendedArithmetic's, in
// 64- and 128-bit integers, and Boost takes the rest (zeros, infinities, NaN, results near
// overflow and underflow); the transcendental functions come correctly rounded from MPFR where it
// is at hand, and otherwise (WebAssembly) from Boost at more bits, rounded once, the sine and the
// cosine of nearly every argument from double-double arithmetic before that (ExtendedSineCosine.h),
// with the same bits. This file raises the floating-point exceptions that the x87 unit would
// raise, so that the model's error checks see the same failures on every processor.

#include "Extended.h"

#include "AngleTable.h"

#include "ExtendedArithmetic.h"
#include "ExtendedSineCosine.h"
#include "FloatingPointFlags.h"

#if DOPPELSTERN_EXTENDED_WITH_MPFR
#include <mpfr.h>
#else
#include "WideSineCosine.h"
#endif

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <type_traits>
#include <utility>

namespace doppelstern {

namespace {

using Number = Extended::Number;

bool IsNan(const Number& x) {
    return boost::multiprecision::isnan(x);
}

bool IsInf(const Number& x) {
    return boost::multiprecision::isinf(x);
}

bool IsFinite(const Number& x) {
    return !IsNan(x) && !IsInf(x);
}

// What an IEEE operation raises for a result that came from the given operands.
Extended Checked(const Number& result, const Number& a, const Number& b) {
    if (IsNan(result) && !IsNan(a) && !IsNan(b)) {
        RaiseFloatingPointFlags(InvalidOperation);
    } else if (IsInf(result) && IsFinite(a) && IsFinite(b)) {
        RaiseFloatingPointFlags(Overflow);
    }
    return Extended(result);
}

using Limb = std::remove_cv_t<
    std::remove_reference_t<decltype(std::declval<Number>().backend().bits().limbs()[0])>>;

// The 64 bits of the significand, whatever the size of Boost's limbs.
std::uintmax_t Significand(const Number& x) {
    const auto& bits = x.backend().bits();
    if constexpr (sizeof(Limb) >= 8) {
        return bits.limbs()[0];
    } else {
        return (std::uintmax_t(bits.limbs()[1]) << 32) | bits.limbs()[0];
    }
}

// The fields of a finite nonzero number for the fast arithmetic; nothing for zeros, infinities
// and NaN, which Boost marks by exponents above the largest.
std::optional<UnpackedExtended> Unpacked(const Number& x) {
    const auto& backend = x.backend();
    if (backend.exponent() > Number::backend_type::max_exponent) {
        return std::nullopt;
    }
    return UnpackedExtended{Significand(x), backend.exponent(), backend.sign()};
}

Number Packed(const UnpackedExtended& x) {
    Number value;
    auto& backend = value.backend();
    if constexpr (sizeof(Limb) >= 8) {
        backend.bits() = static_cast<Limb>(x.significand);
    } else {
        backend.bits() = x.significand;
    }
    backend.exponent() = static_cast<Number::backend_type::exponent_type>(x.exponent);
    backend.sign() = x.negative;
    return value;
}

using FastOperation = std::optional<UnpackedExtended> (*)(const UnpackedExtended&,
                                                          const UnpackedExtended&);

// The fast arithmetic's result when both operands and the result are ordinary numbers.
std::optional<Number> Fast(FastOperation operation, const Number& a, const Number& b,
                           bool negateB = false) {
    const std::optional<UnpackedExtended> x = Unpacked(a);
    std::optional<UnpackedExtended> y = Unpacked(b);
    if (!x || !y) {
        return std::nullopt;
    }
    y->negative = y->negative != negateB;
    const std::optional<UnpackedExtended> result = operation(*x, *y);
    if (!result) {
        return std::nullopt;
    }
    return Packed(*result);
}

// Equal in every bit, so that +0 and -0 (whose sines differ) are told apart.
bool SameNumber(const Number& a, const Number& b) {
    return a.backend().exponent() == b.backend().exponent() &&
           a.backend().sign() == b.backend().sign() && Significand(a) == Significand(b);
}

struct Argument {
    Number value;
    bool operator==(const Argument& other) const { return SameNumber(value, other.value); }
};

struct PowerArguments {
    Number base;
    Number exponent;
    bool operator==(const PowerArguments& other) const {
        return SameNumber(base, other.base) && SameNumber(exponent, other.exponent);
    }
};

// A tick asks for the same few powers and roots many times, those of the eccentricity and the
// mass ratio until a slider moves (the angles have a table of their own, AngleTable.h). The
// results depend on nothing but the arguments, so a value found here is the one computed before,
// bit for bit.
template <typename Key, typename Value, std::size_t Size> class RecentResults {
public:
    const Value* Find(const Key& key) const {
        for (std::size_t k = 0; k < used_; ++k) {
            if (keys_[k] == key) {
                return &values_[k];
            }
        }
        return nullptr;
    }
    const Value& Remember(const Key& key, const Value& value) {
        const std::size_t slot = next_;
        next_ = (next_ + 1) % Size;
        used_ = std::max(used_, slot + 1);
        keys_[slot] = key;
        values_[slot] = value;
        return values_[slot];
    }

private:
    std::array<Key, Size> keys_{};
    std::array<Value, Size> values_{};
    std::size_t used_ = 0;
    std::size_t next_ = 0;
};

struct SineCosine {
    Extended sine;
    Extended cosine;
};

#if DOPPELSTERN_EXTENDED_WITH_MPFR

// MPFR at the format's precision, with its numbers set up once per thread. The significand
// travels as one 64-bit integer with a power of two, exact whatever long double is.
class Mpfr {
public:
    Mpfr() {
        for (mpfr_t* n : {&x_, &y_, &sine_}) {
            mpfr_init2(*n, 64);
        }
    }
    ~Mpfr() {
        for (mpfr_t* n : {&x_, &y_, &sine_}) {
            mpfr_clear(*n);
        }
    }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;

    // MPFR computes both for little more than one.
    SineCosine SineAndCosine(const Number& x) {
        Set(x_, x);
        mpfr_sin_cos(sine_, x_, x_, MPFR_RNDN);
        return SineCosine{Get(sine_), Get(x_)};
    }

    Extended Power(const Number& base, const Number& exponent) {
        Set(x_, base);
        Set(y_, exponent);
        mpfr_pow(x_, x_, y_, MPFR_RNDN);
        return Get(x_);
    }

private:
    static void Set(mpfr_t target, const Number& x) {
        if (IsNan(x)) {
            mpfr_set_nan(target);
        } else if (IsInf(x)) {
            mpfr_set_inf(target, x < 0 ? -1 : 1);
        } else if (x == 0) {
            mpfr_set_zero(target, x.backend().sign() ? -1 : 1);
        } else {
            // x = significand * 2^(exponent - 63), the significand's top bit set.
            const auto& backend = x.backend();
            const std::uintmax_t significand = Significand(x);
            mpfr_set_uj_2exp(target, significand, backend.exponent() - 63, MPFR_RNDN);
            if (backend.sign()) {
                mpfr_neg(target, target, MPFR_RNDN);
            }
        }
    }

    Extended Get(const mpfr_t source) {
        if (mpfr_nan_p(source)) {
            return Extended(std::numeric_limits<Number>::quiet_NaN());
        }
        if (mpfr_inf_p(source)) {
            const Number inf = std::numeric_limits<Number>::infinity();
            return Extended(mpfr_signbit(source) ? Number(-inf) : inf);
        }
        if (mpfr_zero_p(source)) {
            return Extended(mpfr_signbit(source) ? Number(-Number(0)) : Number(0));
        }
        // source = m * 2^e with m in [0.5, 1); scaled by 2^(64 - e) it is the significand.
        const mpfr_exp_t e = mpfr_get_exp(source);
        mpfr_mul_2si(y_, source, 64 - e, MPFR_RNDN);
        mpfr_abs(y_, y_, MPFR_RNDN);
        const std::uintmax_t significand = mpfr_get_uj(y_, MPFR_RNDN);
        Number value;
        auto& backend = value.backend();
        if constexpr (sizeof(Limb) >= 8) {
            backend.bits() = static_cast<Limb>(significand);
        } else {
            backend.bits() = significand;
        }
        backend.exponent() = static_cast<Number::backend_type::exponent_type>(e - 1);
        backend.sign() = mpfr_signbit(source) != 0;
        return Extended(value);
    }

    mpfr_t x_;
    mpfr_t y_;
    mpfr_t sine_;
};

Mpfr& ThisThreadsMpfr() {
    // See ThisThreadsFunctions for the storage model.
    static thread_local Mpfr mpfr;
    return mpfr;
}

SineCosine LongWaySineAndCosine(const Number& x) {
    return ThisThreadsMpfr().SineAndCosine(x);
}

Extended ComputePower(const Number& base, const Number& exponent) {
    return ThisThreadsMpfr().Power(base, exponent);
}

#else

// The power comes from Boost at 128 bits and is rounded once to the format: 64 guard bits put
// the rounding where a correctly rounded result has it, and the same integer arithmetic gives the
// same bits on every processor (checked against MPFR's correctly rounded results on the program's
// powers, bit for bit). The sine and cosine take the same way (WideSineCosine.h).
using Wide = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        128, boost::multiprecision::backends::digit_base_2, void, std::int32_t>,
    boost::multiprecision::et_off>;

SineCosine LongWaySineAndCosine(const Number& x) {
    if (!IsFinite(x)) {
        const Extended nan(std::numeric_limits<Number>::quiet_NaN());
        return {nan, nan};
    }
    if (x == 0) {
        // The reduction would turn -0 into +0, whose sine has the other sign.
        return {Extended(x), Extended(1)};
    }
    const SineAndCosineFields result = WideSineAndCosine(*Unpacked(x));
    return {Extended(Packed(result.sine)), Extended(Packed(result.cosine))};
}

Extended ComputePower(const Number& base, const Number& exponent) {
    return Extended(Number(Wide(pow(Wide(base), Wide(exponent)))));
}

#endif

// Nearly every angle of the program is decided in double-double arithmetic (ExtendedSineCosine.h);
// the rest, and zeros, infinities and NaN, take the long way. Both round correctly, so the bits
// are the same whichever answers.
SineCosine ComputeSineAndCosine(const Number& x) {
    if (const std::optional<UnpackedExtended> argument = Unpacked(x)) {
        if (const std::optional<SineAndCosineFields> fast = FastSineAndCosine(*argument)) {
            return {Extended(Packed(fast->sine)), Extended(Packed(fast->cosine))};
        }
    }
    return LongWaySineAndCosine(x);
}

// The results of recent arguments, kept per thread.
class RecentFunctions {
public:
    // The cosine and the sine come together: they share the reduction, and the formulas nearly
    // always ask for the other one next.
    Extended Cosine(const Number& x) { return SineAndCosine(x).cosine; }
    Extended Sine(const Number& x) { return SineAndCosine(x).sine; }

    Extended Power(const Number& base, const Number& exponent) {
        const PowerArguments arguments{base, exponent};
        if (const Extended* known = powers_.Find(arguments)) {
            return *known;
        }
        return powers_.Remember(arguments, ComputePower(base, exponent));
    }

private:
    // Every finite nonzero angle is kept in the table; zeros, infinities and NaN are quick to
    // compute, and zero's sign must survive.
    SineCosine SineAndCosine(const Number& x) {
        const std::optional<UnpackedExtended> argument = Unpacked(x);
        if (!argument) {
            return ComputeSineAndCosine(x);
        }
        if (const KnownAngle* known = angles_.Find(*argument)) {
            return {Extended(Packed(known->sine)), Extended(Packed(known->cosine))};
        }
        const SineCosine computed = ComputeSineAndCosine(x);
        const std::optional<UnpackedExtended> sine = Unpacked(computed.sine.Value());
        const std::optional<UnpackedExtended> cosine = Unpacked(computed.cosine.Value());
        if (sine && cosine) {
            angles_.Remember({*argument, *sine, *cosine});
        }
        return computed;
    }

    AngleTable angles_;
    RecentResults<PowerArguments, Extended, 4> powers_;
};

RecentFunctions& ThisThreadsFunctions() {
    // The compiler's own choice of thread-storage model: the linker makes it direct in the
    // program, and it stays loadable in the fit module, where an initial-exec model would need
    // static thread storage that glibc grants a loaded module only while some is left.
    static thread_local RecentFunctions functions;
    return functions;
}

} // namespace

SineAndCosineFields SlowSineAndCosine(const UnpackedExtended& x) {
    // The sine and cosine of a nonzero number of the format are never zero.
    const SineCosine result = LongWaySineAndCosine(Packed(x));
    return {*Unpacked(result.sine.Value()), *Unpacked(result.cosine.Value())};
}

Extended::Extended(double value) {
    if (const std::optional<UnpackedExtended> x = FastFromDouble(value)) {
        value_ = Packed(*x);
    } else {
        value_ = Number(value);
    }
}

Extended::Extended(long double value) {
    // The program's long double constants are doubles too (1.0L, 0.5L), and a double is exact.
    const double near = static_cast<double>(value);
    if (static_cast<long double>(near) == value) {
        *this = Extended(near);
    } else {
        value_ = Number(value);
    }
}

Extended::operator double() const {
    if (const std::optional<UnpackedExtended> x = Unpacked(value_)) {
        if (const std::optional<double> result = FastToDouble(*x)) {
            return *result;
        }
    }
    const double result = value_.convert_to<double>();
    if (std::isinf(result) && IsFinite(value_)) {
        RaiseFloatingPointFlags(Overflow);
    }
    return result;
}

Extended operator+(const Extended& a, const Extended& b) {
    if (const std::optional<Number> sum = Fast(FastSum, a.value_, b.value_)) {
        return Extended(*sum);
    }
    return Checked(a.value_ + b.value_, a.value_, b.value_);
}

Extended operator-(const Extended& a, const Extended& b) {
    if (const std::optional<Number> difference = Fast(FastSum, a.value_, b.value_, true)) {
        return Extended(*difference);
    }
    return Checked(a.value_ - b.value_, a.value_, b.value_);
}

Extended operator*(const Extended& a, const Extended& b) {
    if (const std::optional<Number> product = Fast(FastProduct, a.value_, b.value_)) {
        return Extended(*product);
    }
    return Checked(a.value_ * b.value_, a.value_, b.value_);
}

Extended operator/(const Extended& a, const Extended& b) {
    if (const std::optional<Number> quotient = Fast(FastQuotient, a.value_, b.value_)) {
        return Extended(*quotient);
    }
    if (b.value_ == 0 && IsFinite(a.value_) && a.value_ != 0) {
        RaiseFloatingPointFlags(DivisionByZero);
        return Extended(a.value_ / b.value_);
    }
    return Checked(a.value_ / b.value_, a.value_, b.value_);
}

std::ostream& operator<<(std::ostream& out, const Extended& value) {
    return out << value.Value().str(21);
}

Extended Cos(const Extended& x) {
    if (IsInf(x.Value())) {
        RaiseFloatingPointFlags(InvalidOperation);
    }
    return ThisThreadsFunctions().Cosine(x.Value());
}

Extended Sin(const Extended& x) {
    if (IsInf(x.Value())) {
        RaiseFloatingPointFlags(InvalidOperation);
    }
    return ThisThreadsFunctions().Sine(x.Value());
}

Extended Sqrt(const Extended& x) {
    // Correctly rounded, as the x87 one is: ExtendedArithmetic's for a positive number, Boost's
    // for the rest.
    if (x.Value() < 0) {
        RaiseFloatingPointFlags(InvalidOperation);
    }
    static thread_local RecentResults<Argument, Extended, 4> roots;
    const Argument argument{x.Value()};
    if (const Extended* known = roots.Find(argument)) {
        return *known;
    }
    const std::optional<UnpackedExtended> unpacked = Unpacked(x.Value());
    if (unpacked && !unpacked->negative) {
        if (const std::optional<UnpackedExtended> root = FastSquareRoot(*unpacked)) {
            return roots.Remember(argument, Extended(Packed(*root)));
        }
    }
    return roots.Remember(argument, Extended(Extended::Number(sqrt(x.Value()))));
}

Extended Pow(const Extended& base, const Extended& exponent) {
    const Number& b = base.Value();
    const Number& e = exponent.Value();
    if (b == 0 && e < 0) {
        RaiseFloatingPointFlags(DivisionByZero);
    } else if (b < 0 && IsFinite(e) && trunc(e) != e) {
        RaiseFloatingPointFlags(InvalidOperation);
    }
    const Extended result = ThisThreadsFunctions().Power(b, e);
    if (IsInf(result.Value()) && IsFinite(b) && IsFinite(e) && b != 0) {
        RaiseFloatingPointFlags(Overflow);
    }
    return result;
}

Extended RoundHalfEven(const Extended& x) {
    const Number& v = x.Value();
    if (const std::optional<UnpackedExtended> u = Unpacked(v)) {
        if (const std::optional<UnpackedExtended> whole = FastRoundHalfEven(*u)) {
            return Extended(Packed(*whole));
        }
    }
    if (!IsFinite(v)) {
        return x;
    }
    // Below 2^63 the fraction is exact, so the tie test is too; above, every value is whole.
    const Number down = floor(v);
    const Number excess = v - down;
    if (excess > 0.5 || (excess == 0.5 && fmod(down, Number(2)) != 0)) {
        return Extended(Number(down + 1));
    }
    return Extended(down);
}

std::int32_t WholeToInt32(const Extended& whole) {
    return whole.Value().convert_to<std::int32_t>();
}

} // namespace doppelstern
