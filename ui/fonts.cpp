#include "ui/fonts.h"

#include <QApplication>
#include <QFont>

void SetUpFonts()
{
    // Metric-compatible where one exists, so layouts made for these fonts
    // keep their widths. A substitute is used only when the family itself is missing.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});

    // The windows are laid out for Tahoma; the platform's size is kept.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Tahoma")});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
