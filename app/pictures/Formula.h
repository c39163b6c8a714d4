#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>
#include <vector>

// A small box layout for typesetting the formula page: rows, fractions, roots, scripts and
// stretched parentheses, each a box with a width, a height above the baseline and a depth
// below it, drawn at a pen position on the baseline.
namespace formula {

class Box {
public:
    virtual ~Box() = default;
    virtual void Draw(QPainter& painter, double x, double baseline) const = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
};
using BoxPtr = std::shared_ptr<const Box>;

// Builds boxes in one font size: variables in italic serif, digits and operators upright.
class Style {
public:
    explicit Style(double pixelSize);
    Style Script() const { return Style(size_ * 0.7); }
    double Size() const { return size_; }
    // The height of the fraction bar and of the middle of operators above the baseline.
    double Axis() const { return size_ * 0.28; }

    BoxPtr Var(const QString& text) const;  // x, r, e, φ: italic
    BoxPtr Text(const QString& text) const; // cos, sin, digits, operators
    BoxPtr Op(const QString& text) const;   // with space around it
    BoxPtr Space(double ems) const;

private:
    double size_;
    QFont italic_;
    QFont upright_;
};

BoxPtr Row(std::vector<BoxPtr> items);
BoxPtr Fraction(const Style& style, BoxPtr numerator, BoxPtr denominator);
BoxPtr Root(const Style& style, BoxPtr body);
BoxPtr Sup(const Style& style, BoxPtr base, BoxPtr exponent);
BoxPtr Sub(const Style& style, BoxPtr base, BoxPtr index);
BoxPtr Parens(const Style& style, BoxPtr body);

} // namespace formula
