#include "browser/forms/aboutboxform.h"

#include "ui/veltraicons.h"
#include "base/userinterface.h"
#include "base/version.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBoxForm::TAboutBoxForm(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(ApplicationTitle()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(419, 203);

    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    BikeImage = new QLabel(bevel);
    BikeImage->setPixmap(VeltraIcons::Pixmap(QStringLiteral("bike"), QSize(145, 145)));
    BikeImage->setFixedSize(145, 145);
    auto *bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(4, 4, 4, 4);
    bevelLayout->addWidget(BikeImage);

    ProductName = new QLabel(ApplicationTitle(), this);
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    ProductName->setFont(nameFont);
    Version = new QLabel(VersionText(), this);
    auto *distributor = new QLabel(tr("Distributed by your authorised Veltra dealer.\n"
                                      "Ask your dealer for service and support."),
                                   this);
    auto *developer = new QLabel(tr("Software by the Veltra development team."), this);
    auto *notice = new QLabel(tr("This program is protected by copyright law.\n"
                                 "All rights reserved."),
                              this);

    OKButton = new QPushButton(tr("&OK"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(ProductName);
    texts->addWidget(Version);
    texts->addSpacing(8);
    texts->addWidget(distributor);
    texts->addWidget(developer);
    texts->addWidget(notice);
    texts->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(bevel, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TAboutBoxForm::VersionText()
{
    return tr("Version %1").arg(QString::fromLatin1(ProgramInfo::Version));
}
