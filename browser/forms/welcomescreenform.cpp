#include "browser/forms/welcomescreenform.h"

#include "ui/helpmanual.h"
#include "ui/palettecolours.h"
#include "ui/veltraicons.h"
#include "base/settings.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *TextLabel(const QString &text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TWelcomeScreenForm::TWelcomeScreenForm(Settings &settings, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_settings(settings)
{
    setWindowTitle(tr("Welcome Screen"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    HeadingLabel = new QLabel(tr("Veltra 526E Analysis Software"), this);
    QFont heading(QStringLiteral("Arial"));
    heading.setPixelSize(24);
    heading.setBold(true);
    HeadingLabel->setFont(heading);

    ManualLabel = new QLabel(tr("software manual"), this);
    QFont link = ManualLabel->font();
    link.setUnderline(true);
    ManualLabel->setFont(link);
    ManualLabel->setCursor(Qt::PointingHandCursor);
    PaletteColours::UseLinkColour(*ManualLabel);
    ManualLabel->installEventFilter(this);
    auto *how = new QHBoxLayout;
    how->setSpacing(0);
    how->addWidget(TextLabel(tr("How to get started (for more information, see the"), this, true));
    how->addSpacing(4);
    how->addWidget(ManualLabel);
    how->addWidget(TextLabel(tr("):"), this, true));
    how->addStretch();

    // The lines beside the ergometer picture wrap: how much of a line fits
    // there depends on the font the machine has. Lines follow one another
    // without spacing so that a wrapped one still leaves room below.
    auto *steps = new QVBoxLayout;
    steps->setSpacing(0);
    const auto addStep = [this, steps](const QString &text, bool bold = false) {
        QLabel *label = TextLabel(text, this, bold);
        label->setWordWrap(true);
        steps->addWidget(label);
    };
    for (const char *text : {QT_TR_NOOP("- Close the welcome screen"), QT_TR_NOOP("- Create a group"),
                             QT_TR_NOOP("- Select the new group and create a person"),
                             QT_TR_NOOP("- Select the new person"),
                             QT_TR_NOOP("- Click \"Connect to 526E\"-button to proceed to testing")})
        addStep(tr(text));
    steps->addSpacing(16);
    addStep(tr("Important!"), true);
    addStep(tr("Before starting the tests, please make sure that:"));
    for (const char *text : {QT_TR_NOOP("- The Veltra 526E has been powered on"),
                             QT_TR_NOOP("- The USB cable has been connected between the ergometer and the PC"),
                             QT_TR_NOOP("- The communication USB drivers have been installed properly")})
        addStep(tr(text));
    steps->addStretch();

    BikeImage = new QLabel(this);
    BikeImage->setPixmap(VeltraIcons::Pixmap(QStringLiteral("bike"), QSize(216, 180)));
    LogoImage = new QLabel(this);
    LogoImage->setPixmap(VeltraIcons::Pixmap(QStringLiteral("logo"), QSize(160, 60)));
    // The heading shares its row with the logo, and the long line about the
    // manual spans the window: only the shorter lines sit beside the
    // ergometer picture.
    auto *top = new QHBoxLayout;
    top->addWidget(HeadingLabel, 0, Qt::AlignTop);
    top->addStretch();
    top->addWidget(LogoImage);

    auto *body = new QHBoxLayout;
    body->addLayout(steps, 1);
    body->addWidget(BikeImage, 0, Qt::AlignRight | Qt::AlignBottom);

    auto *bottomPanel = new QFrame(this);
    bottomPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    ShowCheckBox = new QCheckBox(tr("&Don't show welcome screen again"), bottomPanel);
    StartButton = new QToolButton(bottomPanel);
    StartButton->setText(tr("Close"));
    StartButton->setMinimumWidth(80);
    connect(StartButton, &QToolButton::clicked, this, &TWelcomeScreenForm::StartButtonClick);
    auto *bottom = new QHBoxLayout(bottomPanel);
    bottom->addWidget(ShowCheckBox);
    bottom->addStretch();
    bottom->addWidget(StartButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(how);
    layout->addLayout(body, 1);
    layout->addWidget(bottomPanel);
    // A single border: the size the window is laid out at, or what the
    // texts need in the fonts of this machine; centred on the screen.
    setFixedSize(QSize(692, 415).expandedTo(layout->totalMinimumSize()));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void TWelcomeScreenForm::StartButtonClick()
{
    if (ShowCheckBox->isChecked()) {
        m_settings.SetWelcomingScreen(false);
        m_settings.Save();
    }
    close();
}

bool TWelcomeScreenForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ManualLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        OpenManual();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
