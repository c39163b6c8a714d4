/*
 * Turns a desk's state, pictures and chart samples into report lines, either spelled out field by
 * field or folded into FNV-1a 64-bit hashes, so that two runs can be compared line by line.
 */
#include "DeskReport.h"

#include "Report.h"

namespace doppelstern::report {

PixelBuffer PatternedBackground() {
    PixelBuffer picture(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Rgb32);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Each channel is masked to 0..255; red follows x, green follows y and blue follows
            // x^y, so different parts of the picture differ in their pixels.
            picture.SetPixel(x, y, OpaqueRgb((x * 7) & 255, (y * 3) & 255, (x ^ y) & 255));
        }
    }
    return picture;
}

void ReportState(std::string_view label, const SimulationState& s) {
    // Each field's label is the given label joined with the field's name by Label.
    const auto number = [label](std::string_view name, const auto& value) {
        Number(Label(label, name), value);
    };
    number("Inclination", s.Inclination);
    number("MassRatio", s.MassRatio);
    number("StarMass", s.StarMass);
    number("Eccentricity", s.Eccentricity);
    number("PeriastronAngle", s.PeriastronAngle);
    number("StarOrbitScale", s.StarOrbitScale);
    number("BlackHoleOrbitScale", s.BlackHoleOrbitScale);
    number("TrueAnomaly", s.TrueAnomaly);
    number("TimeStep", s.TimeStep);
    number("RadiusFactor", s.RadiusFactor);
    number("StarX", s.StarX);
    number("StarY", s.StarY);
    number("BlackHoleX", s.BlackHoleX);
    number("BlackHoleY", s.BlackHoleY);
    number("BodyZ", s.BodyZ);
    number("RadialVelocity", s.RadialVelocity);
    number("ViewAngle", s.ViewAngle);
    number("PlotTime", s.PlotTime);
    number("PlotScale", s.PlotScale);
    Integer(Label(label, "SceneRotated"), s.SceneRotated);
    Integer(Label(label, "DrawOrder"), s.DrawOrder);
    Integer(Label(label, "StarRadius"), s.StarRadius);
    std::string corners;
    // Each corner is written as x,y,z followed by a space, so the line ends with a trailing space.
    for (const Point3i& c : s.ProjectedCorners) {
        corners +=
            std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z) + " ";
    }
    Line(Label(label, "ProjectedCorners"), corners);
}

void AddState(Fnv64& hash, const SimulationState& s) {
    // The doubles and the extended fields are hashed separately by type, each in a fixed order;
    // changing the order changes every hash.
    for (double v : {s.Inclination, s.MassRatio, s.StarMass, s.Eccentricity, s.PeriastronAngle,
                     s.StarOrbitScale, s.BlackHoleOrbitScale, s.TrueAnomaly, s.TimeStep,
                     s.RadiusFactor, s.RadialVelocity, s.ViewAngle, s.PlotScale}) {
        hash.AddDouble(v);
    }
    for (const Extended& v : {s.StarX, s.StarY, s.BlackHoleX, s.BlackHoleY, s.BodyZ, s.PlotTime}) {
        hash.AddExtended(v);
    }
    // Signed integers are converted to 32-bit words, so negative values hash as their
    // two's-complement bit pattern.
    hash.AddWord(static_cast<std::uint32_t>(s.DrawOrder));
    hash.AddWord(static_cast<std::uint32_t>(s.StarRadius));
    hash.AddWord(s.SceneRotated ? 1 : 0);
    for (const Point3i& c : s.ProjectedCorners) {
        hash.AddWord(static_cast<std::uint32_t>(c.x));
        hash.AddWord(static_cast<std::uint32_t>(c.y));
        hash.AddWord(static_cast<std::uint32_t>(c.z));
    }
}

void ReportPictures(std::string_view label, const Desk& desk) {
    Picture(Label(label, "scene"), desk.Pictures().SceneBitmap().Pixels());
    Picture(Label(label, "chart"), desk.Chart().Surface().Pixels());
}

void ReportSamples(std::string_view label, const VelocityChart& chart) {
    Fnv64 hash;
    // Each sample adds seven values in field order; the line gives the sample count together with
    // the hash in hex.
    for (const ChartSample& sample : chart.Samples()) {
        hash.AddExtended(sample.plotTime);
        hash.AddDouble(sample.periods);
        hash.AddDouble(sample.velocity);
        hash.AddDouble(sample.trueAnomaly);
        hash.AddExtended(sample.starX);
        hash.AddExtended(sample.starY);
        hash.AddExtended(sample.bodyZ);
    }
    Line(Label(label, "samples"),
         std::to_string(chart.Samples().size()) + " fnv1a64 " + Hex(hash.Value()));
    Number(Label(label, "sweepStart"), chart.SweepStart());
    Integer(Label(label, "erasures"), static_cast<std::int64_t>(chart.Erasures()));
}

} // namespace doppelstern::report
