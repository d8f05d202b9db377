#include "ui/palettecolours.h"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace PaletteColours {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Keeps the text colour of its widget, worked out from the palette behind
// it, in step with the palette.
class TextColourKeeper : public QObject
{
public:
    TextColourKeeper(QWidget &widget, std::function<QColor(const QPalette &)> colourOn)
        : QObject(&widget), m_colourOn(std::move(colourOn))
    {
        Apply(widget);
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Setting the colour below sends a palette change of its own.
        if (event->type() == QEvent::ParentChange || event->type() == QEvent::ApplicationPaletteChange
            || event->type() == QEvent::PaletteChange) {
            if (!m_applying)
                Apply(*static_cast<QWidget *>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply(QWidget &widget)
    {
        m_applying = true;
        QPalette palette = widget.parentWidget() ? widget.parentWidget()->palette() : widget.palette();
        const QColor text = m_colourOn(palette);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, text);
        widget.setPalette(palette);
        m_applying = false;
    }

    std::function<QColor(const QPalette &)> m_colourOn;
    bool m_applying = false;
};

} // namespace

double RelativeLuminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor &a, const QColor &b, double weight)
{
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    const auto mix = [weight](float p, float q) { return p + (q - p) * float(weight); };
    return QColor::fromRgbF(mix(x.redF(), y.redF()), mix(x.greenF(), y.greenF()), mix(x.blueF(), y.blueF()));
}

QColor Readable(const QColor &text, const QColor &background, double minimum)
{
    if (ContrastRatio(text, background) >= minimum)
        return text;
    // Towards white over a dark background, towards black over a light one.
    const QColor goal = RelativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = Mix(text, goal, step / 20.0);
        if (ContrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    return goal;
}

QColor KindHeaderBackground(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor tint = Mix(base, palette.color(QPalette::Highlight), 0.18);
    // The rows' text stays readable on the tint whatever the theme's colours.
    return ContrastRatio(palette.color(QPalette::Text), tint) >= MinimumTextContrast ? tint : base;
}

QColor LinkText(const QPalette &palette)
{
    return Readable(palette.color(QPalette::Link), palette.color(QPalette::Window));
}

void UseLinkColour(QWidget &widget)
{
    new TextColourKeeper(widget, [](const QPalette &palette) { return LinkText(palette); });
}

void UseTextColour(QWidget &widget, const QColor &hue)
{
    new TextColourKeeper(widget, [hue](const QPalette &palette) {
        return Readable(hue, palette.color(QPalette::Window));
    });
}

} // namespace PaletteColours
