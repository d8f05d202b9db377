#include "ergometer/forms/newtestinfoform.h"

#include "ergometer/testinfo.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

TNewTestInfoForm::TNewTestInfoForm(const QString &supervisor, const QString &additionalInfo, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Additional Info"));
    // No title-bar buttons: the test is stored with what OK confirms.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QGridLayout(this);
    auto *intro = new QLabel(tr("Please fill information about this test to the fields below."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro, 0, 0, 1, 2);
    auto *supervisorLabel = new QLabel(tr("&Supervisor:"), this);
    layout->addWidget(supervisorLabel, 1, 0);
    SupervisorEdit = new QLineEdit(this);
    supervisorLabel->setBuddy(SupervisorEdit);
    layout->addWidget(SupervisorEdit, 1, 1);
    auto *infoLabel = new QLabel(tr("Additional &Info:"), this);
    layout->addWidget(infoLabel, 2, 0, Qt::AlignTop);
    AdditionalInfoMemo = new QPlainTextEdit(this);
    infoLabel->setBuddy(AdditionalInfoMemo);
    AdditionalInfoMemo->setTabChangesFocus(true);
    AdditionalInfoMemo->setMinimumSize(320, 110);
    layout->addWidget(AdditionalInfoMemo, 2, 1);
    RoomLabel = new QLabel(this);
    layout->addWidget(RoomLabel, 3, 1);
    OKButton = new QPushButton(tr("&OK"), this);
    OKButton->setDefault(true);
    layout->addWidget(OKButton, 4, 0, 1, 2, Qt::AlignCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    SupervisorEdit->setText(TestInfo::CutToCharacters(supervisor, TestInfo::SupervisorLength));
    // The pre-filled line stands on its own; the user writes below it.
    AdditionalInfoMemo->setPlainText(TestInfo::CutToCharacters(
        additionalInfo.isEmpty() ? QString() : additionalInfo + QLatin1Char('\n'), TestInfo::AdditionalInfoLength));
    AdditionalInfoMemo->moveCursor(QTextCursor::End);
    connect(SupervisorEdit, &QLineEdit::textEdited, this, &TNewTestInfoForm::SupervisorEdited);
    connect(AdditionalInfoMemo, &QPlainTextEdit::textChanged, this, &TNewTestInfoForm::AdditionalInfoChanged);
    AdditionalInfoChanged();
    for (QWidget *w : {static_cast<QWidget *>(SupervisorEdit), static_cast<QWidget *>(AdditionalInfoMemo)})
        w->installEventFilter(this);
}

QString TNewTestInfoForm::Supervisor() const
{
    return SupervisorEdit->text();
}

QString TNewTestInfoForm::AdditionalInfo() const
{
    QString text = AdditionalInfoMemo->toPlainText();
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void TNewTestInfoForm::SupervisorEdited()
{
    const QString text = SupervisorEdit->text();
    if (TestInfo::CharacterCount(text) > TestInfo::SupervisorLength)
        SupervisorEdit->setText(TestInfo::CutToCharacters(text, TestInfo::SupervisorLength));
}

void TNewTestInfoForm::AdditionalInfoChanged()
{
    const QString text = AdditionalInfoMemo->toPlainText();
    int count = TestInfo::CharacterCount(text);
    if (count > TestInfo::AdditionalInfoLength) {
        // What does not fit is refused as it is typed or pasted, never later.
        const QSignalBlocker block(AdditionalInfoMemo);
        AdditionalInfoMemo->setPlainText(TestInfo::CutToCharacters(text, TestInfo::AdditionalInfoLength));
        AdditionalInfoMemo->moveCursor(QTextCursor::End);
        count = TestInfo::AdditionalInfoLength;
    }
    RoomLabel->setText(tr("%1 characters left").arg(TestInfo::AdditionalInfoLength - count));
}

bool TNewTestInfoForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
