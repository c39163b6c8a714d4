/*
 * Writes a task as eight fixed-width unsigned fields, 91 bits in all, packed big-endian into 19
 * base-32 digits. A Luhn mod 32 check digit follows, and hyphens split the result into groups of
 * four. DecodeTask reverses each step. It refuses an unknown character, a wrong length, a failed
 * check, a field outside its range, nonzero padding bits, or more observations than the span has
 * ticks. The Fields table, the order of Values and the assignments at the end of decoding must
 * list the fields in the same order. DrawTask makes a task from a seeded Mersenne Twister, so one
 * seed gives one task.
 */
#include "TaskCode.h"

#include "Numbers.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>

#include <array>
#include <cmath>
#include <stdexcept>

namespace doppelstern {

namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int Base = 32;
constexpr std::size_t PayloadLength = 19; // 95 bits for 91 of data
constexpr std::size_t GroupLength = 4;

// Each field as an unsigned number of a fixed width, in this order.
struct Field {
    int bits;
    // Storing value minus offset makes each range start at 0. The span field's 2..32 tenths is
    // stored as 0..30, which fits five bits.
    std::int64_t offset; // stored = value - offset
    std::int64_t low, high;
};
constexpr Field SliderField(int bits, const SliderRange& range) {
    return {bits, range.minimum, range.minimum, range.maximum};
}

// The order here must match Values and the unpacking in DecodeTask.
constexpr std::array<Field, 8> Fields{{
    SliderField(9, InclinationRange),
    SliderField(9, MassRatioRange),
    SliderField(7, EccentricityRange),
    SliderField(10, PeriastronRange),
    {9, 0, MinObservations, MaxObservations},
    {5, 2, 2, 32},    // span, tenths of a period
    {10, 0, 0, 1023}, // sigma, tenths of a chart unit: MaxTaskSigma
    {32, 0, 0, 0xffffffffLL},
}};

constexpr const char* Context = "TaskCode";

// A refusal carries no task, only the problem and a message for the user.
DecodedTask Refused(DecodedTask::Problem problem, const char* source,
                    std::vector<std::string> args = {}) {
    return {std::nullopt, problem, Text{Context, source, std::move(args)}};
}

// Span and sigma are rounded to whole tenths here, so 2.96 periods is carried as 30.
std::array<std::int64_t, 8> Values(const Task& t) {
    return {t.hidden.inclination,
            t.hidden.massRatio,
            t.hidden.eccentricity,
            t.hidden.periastron,
            t.plan.count,
            std::llround(t.plan.spanPeriods * 10),
            std::llround(t.plan.sigma * 10),
            t.plan.seed};
}

// Digits are taken from the right, with factors alternating 2, 1, 2, and so on. Each product adds
// its base-32 digits. For example, the single digit 20 gives 40, which adds 1 + 8 = 9, so the
// check digit is 23.
int CheckCharacter(const std::vector<int>& digits) {
    // Luhn mod N: every second digit from the right (the check digit's neighbour first) doubled.
    int factor = 2, sum = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int addend = factor * *it;
        factor = factor == 2 ? 1 : 2;
        sum += addend / Base + addend % Base;
    }
    // The outer mod makes a sum that is already a multiple of 32 give 0 rather than 32.
    return (Base - sum % Base) % Base;
}

// Lower case is folded to upper case, and I, L and O are read as their look-alike digits. Any
// other character missing from Alphabet, U among them, gives no digit.
std::optional<int> DigitOf(char c) {
    if (c >= 'a' && c <= 'z') {
        c = char(c - 'a' + 'A');
    }
    if (c == 'I' || c == 'L') {
        c = '1';
    } else if (c == 'O') {
        c = '0';
    }
    const auto position = Alphabet.find(c);
    return position == std::string_view::npos ? std::nullopt : std::optional(int(position));
}

} // namespace

std::string EncodeTask(const Task& task) {
    const auto values = Values(task);
    // Big-endian bits, field after field, padded with zeros to the payload's length.
    std::vector<bool> bits;
    for (std::size_t f = 0; f < Fields.size(); ++f) {
        // Checking the range before subtracting the offset keeps the stored value from going
        // negative.
        if (values[f] < Fields[f].low || values[f] > Fields[f].high) {
            throw std::invalid_argument("Wert außerhalb dessen, was ein Aufgabencode fasst");
        }
        const std::uint64_t stored = std::uint64_t(values[f] - Fields[f].offset);
        for (int b = Fields[f].bits - 1; b >= 0; --b) {
            bits.push_back(((stored >> b) & 1u) != 0);
        }
    }
    // The 91 data bits are padded with zeros to the 95 that 19 digits hold.
    bits.resize(PayloadLength * 5, false);
    std::vector<int> digits;
    for (std::size_t d = 0; d < PayloadLength; ++d) {
        int digit = 0;
        for (std::size_t b = 0; b < 5; ++b) {
            digit = digit * 2 + (bits[d * 5 + b] ? 1 : 0);
        }
        digits.push_back(digit);
    }
    // The check digit covers the 19 payload digits and is the 20th character.
    digits.push_back(CheckCharacter(digits));
    std::string code;
    for (std::size_t d = 0; d < digits.size(); ++d) {
        // A hyphen goes before every fourth digit, so 20 digits give five groups and four hyphens.
        if (d > 0 && d % GroupLength == 0) {
            code += '-';
        }
        code += Alphabet[std::size_t(digits[d])];
    }
    return code;
}

DecodedTask DecodeTask(std::string_view code) {
    std::vector<int> digits;
    // Hyphens and spaces are skipped wherever they stand, so any grouping is accepted.
    for (const char c : code) {
        if (c == '-' || c == ' ') {
            continue;
        }
        const auto digit = DigitOf(c);
        if (!digit) {
            return Refused(
                DecodedTask::Problem::Character,
                DOPPELSTERN_TEXT("TaskCode", "Das Zeichen '%1' kommt in Aufgabencodes nicht vor"),
                {std::string(1, c)});
        }
        digits.push_back(*digit);
    }
    if (digits.size() != PayloadLength + 1) {
        return Refused(
            DecodedTask::Problem::Length,
            DOPPELSTERN_TEXT("TaskCode",
                             "Ein Aufgabencode hat 20 Zeichen (ohne Bindestriche), dieser hat %1"),
            {FormatInteger(std::int64_t(digits.size()))});
    }
    const int check = digits.back();
    digits.pop_back();
    // The check digit is compared before any bit is read, so a single mistyped character is
    // refused as Check.
    if (CheckCharacter(digits) != check) {
        return Refused(
            DecodedTask::Problem::Check,
            DOPPELSTERN_TEXT("TaskCode",
                             "Der Aufgabencode ist nicht stimmig: ein Zeichen ist vertippt"));
    }
    std::vector<bool> bits;
    for (const int digit : digits) {
        for (int b = 4; b >= 0; --b) {
            bits.push_back(((digit >> b) & 1) != 0);
        }
    }
    std::array<std::int64_t, 8> values{};
    std::size_t at = 0;
    for (std::size_t f = 0; f < Fields.size(); ++f) {
        std::uint64_t stored = 0;
        for (int b = 0; b < Fields[f].bits; ++b) {
            stored = stored * 2 + (bits[at++] ? 1 : 0);
        }
        values[f] = std::int64_t(stored) + Fields[f].offset;
        // A field's width can hold more than its range: five span bits reach 31 + 2 = 33, beyond
        // 32.
        if (values[f] < Fields[f].low || values[f] > Fields[f].high) {
            return Refused(
                DecodedTask::Problem::Range,
                DOPPELSTERN_TEXT("TaskCode",
                                 "Der Aufgabencode enthält einen Wert außerhalb der Regler"));
        }
    }
    // The four padding bits must be zero, as EncodeTask writes them.
    for (; at < bits.size(); ++at) {
        if (bits[at]) {
            return Refused(
                DecodedTask::Problem::Check,
                DOPPELSTERN_TEXT("TaskCode",
                                 "Der Aufgabencode ist nicht stimmig: ein Zeichen ist vertippt"));
        }
    }
    Task task;
    // The chart scale is not carried in the code and is always set to 3.
    task.hidden = {std::int32_t(values[0]), std::int32_t(values[1]), std::int32_t(values[2]),
                   std::int32_t(values[3]), 3};
    task.plan = {std::int32_t(values[4]), double(values[5]) / 10, double(values[6]) / 10,
                 std::uint32_t(values[7])};
    // Each observation needs its own tick, so more observations than the span's ticks cannot be
    // placed.
    if (task.plan.count > TicksInSpan(task.plan.spanPeriods)) {
        return Refused(
            DecodedTask::Problem::Crowded,
            DOPPELSTERN_TEXT("TaskCode",
                             "Der Aufgabencode verlangt mehr Beobachtungen als Zeitpunkte"));
    }
    return {task, DecodedTask::Problem::None, {}};
}

Task DrawTask(std::uint32_t seed, const ObservationPlan& plan) {
    boost::random::mt19937 generator(seed);
    const auto pick = [&](std::int32_t low, std::int32_t high) {
        return boost::random::uniform_int_distribution<std::int32_t>(low, high)(generator);
    };
    Task task;
    // Near 0 and 180 degrees the telescope sees the orbit face-on and there is no curve to fit.
    task.hidden.inclination = pick(20, 160);
    task.hidden.massRatio = pick(MassRatioRange.minimum, MassRatioRange.maximum);
    task.hidden.eccentricity = pick(0, 80);
    task.hidden.periastron = pick(PeriastronRange.minimum, PeriastronRange.maximum);
    task.plan = plan;
    // Rounding to tenths here lets the task compare equal to itself after encoding and decoding,
    // since operator== compares the doubles exactly.
    task.plan.spanPeriods = std::round(plan.spanPeriods * 10) / 10;
    task.plan.sigma = std::round(plan.sigma * 10) / 10;
    // The observation seed is drawn from the same generator after the four sliders, so it too
    // follows from `seed`.
    task.plan.seed = std::uint32_t(generator());
    return task;
}

} // namespace doppelstern
