/*
 * Checks task codes: DrawTask makes a task from a seed and a plan, EncodeTask writes it as a code
 * of 20 characters plus dashes, and DecodeTask reads a code back into the task or gives a message.
 * The tests cover round trips, the slider ranges of drawn tasks, the check character against
 * single typos, how loosely a typed code is read, the wording of refusals, and a sigma too large
 * to encode.
 */
#include "TaskCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace doppelstern;

namespace {

// Drops every dash, so only the code's own characters are counted or altered.
std::string WithoutDashes(std::string code) {
    code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
    return code;
}

} // namespace

TEST(TaskCode, RoundTripsEveryDrawnTask) {
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        // Span runs from 0.2 to 3.2 in steps of 0.1 as the seed cycles through 31 values.
        const double span = 0.2 + (seed % 31) / 10.0;
        // Keeps count between 3 and both the ticks in the span and 500; e.g. seed 0 gives span 0.2
        // (50 ticks), min(498, 48) = 48, count 3.
        const int count = 3 + int(seed) % std::min(498, TicksInSpan(span) - 2);
        // Sigma goes from 0 to 102.3 in steps of 0.1.
        const Task task = DrawTask(seed, {count, span, (seed % 1024) / 10.0, seed});
        const std::string code = EncodeTask(task);
        ASSERT_EQ(WithoutDashes(code).size(), 20u);
        const DecodedTask decoded = DecodeTask(code);
        ASSERT_TRUE(decoded.task.has_value()) << code << ": " << Filled(decoded.message);
        EXPECT_EQ(*decoded.task, task) << code;
    }
}

TEST(TaskCode, DrawnTasksLieWithinTheSliders) {
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const Task task = DrawTask(seed, {});
        EXPECT_GE(task.hidden.inclination, 20);
        EXPECT_LE(task.hidden.inclination, 160);
        EXPECT_GE(task.hidden.massRatio, 30);
        EXPECT_LE(task.hidden.massRatio, 330);
        EXPECT_LE(task.hidden.eccentricity, 90);
        EXPECT_GE(task.hidden.periastron, -314);
        EXPECT_LE(task.hidden.periastron, 314);
    }
}

// The check character catches every single mistyped character.
TEST(TaskCode, EverySingleTypoIsCaught) {
    const std::string code = WithoutDashes(EncodeTask(DrawTask(42, {})));
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (const char c : alphabet) {
            if (c == code[at]) {
                continue;
            }
            std::string typo = code;
            // One character changed to another of the alphabet; the check must reject it.
            typo[at] = c;
            EXPECT_FALSE(DecodeTask(typo).task.has_value()) << typo;
        }
    }
}

TEST(TaskCode, ReadsLikeAPersonTypesIt) {
    const Task task = DrawTask(7, {});
    std::string code = EncodeTask(task);
    std::string typed;
    for (const char c : WithoutDashes(code)) {
        // Types 1 as l, 0 as O and the rest in lower case; decoding must still give the same task.
        typed += char(c == '1' ? 'l' : c == '0' ? 'O' : std::tolower(c));
    }
    EXPECT_EQ(*DecodeTask(typed).task, task);
    EXPECT_EQ(*DecodeTask(" " + code + " ").task, task);
}

TEST(TaskCode, ClearMessagesForWhatIsNoCode) {
    EXPECT_NE(Filled(DecodeTask("").message).find("20 Zeichen"), std::string::npos);
    EXPECT_NE(Filled(DecodeTask("ABCD-EFGH").message).find("20 Zeichen"), std::string::npos);
    EXPECT_NE(Filled(DecodeTask("ABCD-EFGH-JKMN-PQRS-TVW!").message).find("'!'"),
              std::string::npos);
    EXPECT_NE(Filled(DecodeTask("UUUU-UUUU-UUUU-UUUU-UUUU").message).find("'U'"),
              std::string::npos);
    // Every character here is in the alphabet, yet the code is still refused.
    EXPECT_FALSE(DecodeTask("ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ").task.has_value());
}

TEST(TaskCode, RefusesWhatItCannotCarry) {
    Task task = DrawTask(1, {});
    // A sigma of 200 lies beyond what the code can carry, so encoding throws.
    task.plan.sigma = 200;
    EXPECT_THROW(EncodeTask(task), std::invalid_argument);
}
