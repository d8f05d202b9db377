#include "ergometer/forms/testhelpform.h"

#include "ui/veltraicons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *Line(const QString &text, QWidget *parent, bool heading = false)
{
    auto *label = new QLabel(text, parent);
    if (heading) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace

TTestHelpForm::TTestHelpForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Test Help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QHBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(VeltraIcons::Pixmap(QStringLiteral("ergometerdisplay"), QSize(240, 150)));
    layout->addWidget(picture, 0, Qt::AlignTop);

    auto *text = new QVBoxLayout;
    layout->addLayout(text);
    text->addWidget(Line(tr("Testing with computer connection:"), this, true));
    text->addWidget(Line(tr("- Select test person."), this));
    text->addWidget(Line(tr("- Push \"Connect to 526E\"-button to open the test screen."), this));
    text->addWidget(Line(tr("- Select the test protocol from the ergometer."), this));
    text->addWidget(Line(tr("- Start the test from the ergometer."), this));
    text->addSpacing(8);
    text->addWidget(Line(tr("Connecting the Veltra 526 Ergometer:"), this, true));
    text->addWidget(Line(tr("- Use USB Male A-A cable to connect the ergometer."), this));
    auto *iconRow = new QHBoxLayout;
    iconRow->addWidget(Line(tr("- The ergometer is sending data via USB when"), this));
    auto *icon = new QLabel(this);
    icon->setPixmap(VeltraIcons::Pixmap(QStringLiteral("usbsymbol"), QSize(16, 16)));
    iconRow->addWidget(icon);
    iconRow->addStretch();
    text->addLayout(iconRow);
    text->addWidget(Line(tr("is showing on the ergometer's screen."), this));
    text->addWidget(Line(tr("- Note that the ergometer only sends data."), this));
    text->addWidget(Line(tr("- The ergometer cannot be controlled from the software."), this));
    text->addStretch();
    CloseButton = new QPushButton(tr("&Close"), this);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    text->addWidget(CloseButton, 0, Qt::AlignRight);
}
