/*
 * Each box fixes its width, ascent and descent in its constructor from the sizes its children
 * already have. Draw later places every child relative to the pen position and baseline it is
 * given. Boxes are held as shared pointers to const, so one built box can appear in several places
 * of a formula. Style makes the leaves in one pixel size, and the free functions combine them.
 */
#include "Formula.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>

namespace formula {

namespace {

class TextBox : public Box {
public:
    // The width includes both pads, but Draw shifts only by the left one, so the right pad is
    // empty space after the text. Ascent and descent are 80 % of the font's, so stacked boxes sit
    // closer together than full font extents would put them.
    TextBox(const QString& text, const QFont& font, double padLeft, double padRight)
        : text_(text), font_(font), padLeft_(padLeft) {
        const QFontMetricsF metrics(font);
        width = padLeft + metrics.horizontalAdvance(text) + padRight;
        ascent = metrics.ascent() * 0.8;
        descent = metrics.descent() * 0.8;
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        painter.setFont(font_);
        painter.drawText(QPointF(x + padLeft_, baseline), text_);
    }

private:
    QString text_;
    QFont font_;
    double padLeft_;
};

class RowBox : public Box {
public:
    // An empty row has zero size. Otherwise the widths add up, and the tallest and deepest items
    // set the extents.
    explicit RowBox(std::vector<BoxPtr> items) : items_(std::move(items)) {
        for (const BoxPtr& item : items_) {
            width += item->width;
            ascent = std::max(ascent, item->ascent);
            descent = std::max(descent, item->descent);
        }
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        for (const BoxPtr& item : items_) {
            item->Draw(painter, x, baseline);
            x += item->width;
        }
    }

private:
    std::vector<BoxPtr> items_;
};

class FractionBox : public Box {
public:
    // The bar lies Axis above the baseline, which is why axis_ is subtracted in descent. At size
    // 16: axis 4.48, gap 3.2, bar 1 px, and 4.8 px added to the wider part so that it too has a
    // margin when centred.
    FractionBox(const Style& style, BoxPtr numerator, BoxPtr denominator)
        : num_(std::move(numerator)), den_(std::move(denominator)), axis_(style.Axis()),
          gap_(style.Size() * 0.2), line_(std::max(1.0, style.Size() / 16)) {
        width = std::max(num_->width, den_->width) + style.Size() * 0.3;
        ascent = axis_ + gap_ + num_->descent + num_->ascent;
        descent = -axis_ + gap_ + den_->ascent + den_->descent;
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        const double bar = baseline - axis_;
        // The numerator's baseline sits so that its descent ends gap_ above the bar, and the
        // denominator's ascent begins gap_ below it.
        num_->Draw(painter, x + (width - num_->width) / 2, bar - gap_ - num_->descent);
        den_->Draw(painter, x + (width - den_->width) / 2, bar + gap_ + den_->ascent);
        // The bar is inset 1 px on each side and filled in the pen colour, so it takes the colour
        // of the text.
        painter.fillRect(QRectF(x + 1, bar - line_ / 2, width - 2, line_), painter.pen().color());
    }

private:
    BoxPtr num_, den_;
    double axis_, gap_, line_;
};

class RootBox : public Box {
public:
    RootBox(const Style& style, BoxPtr body)
        : body_(std::move(body)), sign_(style.Size() * 0.6), gap_(style.Size() * 0.12),
          line_(std::max(1.0, style.Size() / 16)) {
        width = sign_ + body_->width + style.Size() * 0.1;
        // At size 16: sign 9.6 px wide, gap 1.92, rule 1 px. The ascent adds the gap and the rule
        // above the body for the overbar.
        ascent = body_->ascent + gap_ + line_;
        descent = body_->descent;
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        // The top is moved down by half the rule so the stroke's upper edge lies on the box top.
        // The path starts 45 % up, rises to a tick at 55 %, falls to the bottom, climbs to the top
        // and runs right to the box's end.
        const double top = baseline - ascent + line_ / 2;
        const double bottom = baseline + descent;
        QPainterPath sign;
        sign.moveTo(x, bottom - (bottom - top) * 0.45);
        sign.lineTo(x + sign_ * 0.25, bottom - (bottom - top) * 0.55);
        sign.lineTo(x + sign_ * 0.55, bottom);
        sign.lineTo(x + sign_, top);
        sign.lineTo(x + width, top);
        QPen pen = painter.pen();
        pen.setWidthF(line_);
        pen.setJoinStyle(Qt::MiterJoin);
        // save and restore keep the widened miter pen from reaching the body or later drawing.
        painter.save();
        painter.setPen(pen);
        painter.drawPath(sign);
        painter.restore();
        body_->Draw(painter, x + sign_, baseline);
    }

private:
    BoxPtr body_;
    double sign_, gap_, line_;
};

class ScriptBox : public Box {
public:
    // A positive shift raises the script (Sup: 0.42 size, 6.72 px at 16) and a negative one lowers
    // it (Sub: 3.2 px down). The extents grow only where the shifted script reaches past the base.
    ScriptBox(BoxPtr base, BoxPtr script, double shift)
        : base_(std::move(base)), script_(std::move(script)), shift_(shift) {
        width = base_->width + script_->width;
        ascent = std::max(base_->ascent, script_->ascent + shift_);
        descent = std::max(base_->descent, script_->descent - shift_);
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        base_->Draw(painter, x, baseline);
        script_->Draw(painter, x + base_->width, baseline - shift_);
    }

private:
    BoxPtr base_, script_;
    double shift_;
};

class ParensBox : public Box {
public:
    // Each bracket takes 0.35 size of width, and the box adds 0.08 size above and below the body
    // (1.28 px at 16).
    ParensBox(const Style& style, BoxPtr body)
        : body_(std::move(body)), bracket_(style.Size() * 0.35),
          line_(std::max(1.0, style.Size() / 14)) {
        width = body_->width + 2 * bracket_;
        ascent = body_->ascent + style.Size() * 0.08;
        descent = body_->descent + style.Size() * 0.08;
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        const double top = baseline - ascent;
        const double bottom = baseline + descent;
        const double middle = (top + bottom) / 2;
        QPen pen = painter.pen();
        pen.setWidthF(line_);
        pen.setCapStyle(Qt::RoundCap);
        painter.save();
        painter.setPen(pen);
        QPainterPath left;
        left.moveTo(x + bracket_ * 0.8, top);
        // Each bracket is one quadratic curve from top to bottom whose control point near the
        // outer edge bows it outward; the right one mirrors the left.
        left.quadTo(x + bracket_ * 0.05, middle, x + bracket_ * 0.8, bottom);
        QPainterPath right;
        const double r = x + width;
        right.moveTo(r - bracket_ * 0.8, top);
        right.quadTo(r - bracket_ * 0.05, middle, r - bracket_ * 0.8, bottom);
        painter.drawPath(left);
        painter.drawPath(right);
        painter.restore();
        body_->Draw(painter, x + bracket_, baseline);
    }

private:
    BoxPtr body_;
    double bracket_, line_;
};

class SpaceBox : public Box {
public:
    explicit SpaceBox(double w) { width = w; }
    void Draw(QPainter&, double, double) const override {}
};

} // namespace

Style::Style(double pixelSize) : size_(pixelSize) {
    italic_ = QFont("Liberation Serif");
    italic_.setPixelSize(static_cast<int>(pixelSize + 0.5));
    italic_.setItalic(true);
    upright_ = QFont("Liberation Serif");
    upright_.setPixelSize(static_cast<int>(pixelSize + 0.5));
}

BoxPtr Style::Var(const QString& text) const {
    return std::make_shared<TextBox>(text, italic_, 0, size_ * 0.05);
}
BoxPtr Style::Text(const QString& text) const {
    return std::make_shared<TextBox>(text, upright_, 0, 0);
}
BoxPtr Style::Op(const QString& text) const {
    // Op pads 0.22 size on both sides (3.52 px at 16), Var pads only 0.05 size on the right, and
    // Text adds no pad.
    return std::make_shared<TextBox>(text, upright_, size_ * 0.22, size_ * 0.22);
}
BoxPtr Style::Space(double ems) const {
    return std::make_shared<SpaceBox>(size_ * ems);
}

BoxPtr Row(std::vector<BoxPtr> items) {
    return std::make_shared<RowBox>(std::move(items));
}
BoxPtr Fraction(const Style& style, BoxPtr numerator, BoxPtr denominator) {
    return std::make_shared<FractionBox>(style, std::move(numerator), std::move(denominator));
}
BoxPtr Root(const Style& style, BoxPtr body) {
    return std::make_shared<RootBox>(style, std::move(body));
}
BoxPtr Sup(const Style& style, BoxPtr base, BoxPtr exponent) {
    return std::make_shared<ScriptBox>(std::move(base), std::move(exponent), style.Size() * 0.42);
}
BoxPtr Sub(const Style& style, BoxPtr base, BoxPtr index) {
    return std::make_shared<ScriptBox>(std::move(base), std::move(index), -style.Size() * 0.2);
}
BoxPtr Parens(const Style& style, BoxPtr body) {
    return std::make_shared<ParensBox>(style, std::move(body));
}

} // namespace formula
