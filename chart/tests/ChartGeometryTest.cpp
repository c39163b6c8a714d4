#include "ChartGeometry.h"
#include "Constants.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

TEST(ChartGeometry, PlacesAndReadsBackTimeAndVelocity) {
    // One tick is 35 pi / 200 pixels; 20 chart units at scale 1.5 are 60 pixels up.
    const ChartPlace place = PlaceOnChart(200 * PlotTimeStep, 20, 1.5);
    EXPECT_NEAR(place.x, 27 + 35 * 3.14159265358979, 1e-9);
    EXPECT_DOUBLE_EQ(place.y, 202 - 60);
    EXPECT_NEAR(static_cast<double>(PlotTimeAtColumn(place.x)), 3.14159265358979, 1e-12);
    EXPECT_DOUBLE_EQ(VelocityAtRow(place.y, 1.5), 20);
    // The curve's rounded pixel agrees with the unrounded place.
    EXPECT_EQ(ChartColumn(200 * PlotTimeStep), 137);
    EXPECT_EQ(ChartRow(20, 1.5), 142);
    EXPECT_DOUBLE_EQ(ErrorBarReach(2, 1.5), 6);
}

// The nearest sample is measured to where its segment really ends, not to its rounded pixel,
// and on a steep part of the curve a point level with a sample is nearer to it than to the
// sample one column over.
TEST(ChartGeometry, NearestSampleByTheUnroundedEnds) {
    std::vector<ChartSample> samples;
    for (int tick = 1; tick <= 4; ++tick) {
        ChartSample s;
        s.plotTime = tick * PlotTimeStep;
        s.velocity = tick * 30.0; // 60 pixels a tick at scale 1
        samples.push_back(s);
    }
    EXPECT_FALSE(NearestSample({}, 10, 10, 1).has_value());
    const ChartPlace third = PlaceOnChart(samples[2].plotTime, samples[2].velocity, 1);
    const auto found = NearestSample(samples, third.x + 0.4, third.y - 20, 1);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->velocity, 90);
    const auto low = NearestSample(samples, 0, 202, 1);
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->velocity, 30);
}

} // namespace
} // namespace doppelstern
