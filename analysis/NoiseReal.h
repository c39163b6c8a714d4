#pragma once

#include "PortableMath.h"

#include <compare>
#include <limits>
#include <type_traits>

// The real type of the observations' noise: a double in every operation, except that the exp
// and log which Boost.Random's normal distribution calls on its real type (the ziggurat's wedge
// test, the tail) are found here by argument-dependent lookup and come from the portable
// functions. With the platform's exp a last bit could turn a rejection into an acceptance, and
// the same seed would give other observations on another machine. Every other operation is the
// double operation itself, so the noise is what normal_distribution<double> gives wherever the
// two exps agree. There is no conversion to double behind the scenes: a function of the
// distribution that this type does not provide fails to compile instead of using the platform's.
namespace doppelstern {

class NoiseReal {
public:
    NoiseReal() = default;
    template <typename Number>
    requires std::is_arithmetic_v<Number>
    constexpr NoiseReal(Number value) : value_(static_cast<double>(value)) {}

    explicit constexpr operator double() const { return value_; }

    friend constexpr NoiseReal operator+(NoiseReal a, NoiseReal b) { return a.value_ + b.value_; }
    friend constexpr NoiseReal operator-(NoiseReal a, NoiseReal b) { return a.value_ - b.value_; }
    friend constexpr NoiseReal operator*(NoiseReal a, NoiseReal b) { return a.value_ * b.value_; }
    friend constexpr NoiseReal operator/(NoiseReal a, NoiseReal b) { return a.value_ / b.value_; }
    friend constexpr NoiseReal operator-(NoiseReal a) { return -a.value_; }
    constexpr NoiseReal& operator+=(NoiseReal b) { return *this = *this + b; }
    constexpr NoiseReal& operator-=(NoiseReal b) { return *this = *this - b; }
    constexpr NoiseReal& operator*=(NoiseReal b) { return *this = *this * b; }
    constexpr NoiseReal& operator/=(NoiseReal b) { return *this = *this / b; }
    friend constexpr auto operator<=>(NoiseReal a, NoiseReal b) { return a.value_ <=> b.value_; }
    friend constexpr bool operator==(NoiseReal a, NoiseReal b) { return a.value_ == b.value_; }

    // Lower case, as the distribution calls them.
    friend NoiseReal exp(NoiseReal x) { return portable::Exp(x.value_); }
    friend NoiseReal log(NoiseReal x) { return portable::Log(x.value_); }

private:
    double value_ = 0;
};

} // namespace doppelstern

// The distribution asks its real type for its digits (how many random bits fill a number).
template <>
class std::numeric_limits<doppelstern::NoiseReal> : public std::numeric_limits<double> {};
