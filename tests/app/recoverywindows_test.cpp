// Window test of the start-up's question about an interrupted test: the
// message box's buttons and the end-of-test dialog of a stored recovery,
// driven offscreen through the program's own start-up.
#include "app/forms/veltraapplication.h"
#include "base/settings.h"
#include "ergometer/datapacket.h"
#include "ergometer/forms/newtestinfoform.h"
#include "ergometer/testjournal.h"
#include "register/cqelbdatamanager.h"
#include "support/mainwindowtest.h"
#include "support/testregister.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestRecoveryWindows : public QObject
{
    Q_OBJECT

    WindowTestEnvironment m_env;
    int64_t m_personId = 0;

    // A journal of an Astrand test of `seconds` seconds at a steady heart
    // rate: 400 of them make a whole test, fewer an incomplete one.
    void WriteJournal(int seconds)
    {
        const TestJournal::Header header{m_personId, QStringLiteral("Virtanen Aino"), QStringLiteral("Astrand"), 46000.25};
        QByteArray text = (TestJournal::HeaderLine(header) + QLatin1Char('\n')).toUtf8();
        for (int s = 1; s <= seconds; ++s) {
            Packet::Fields f;
            f.workloadTenths = 1000;
            f.heartRate = static_cast<uint8_t>(138 + s % 5);
            f.caloriesTenths = static_cast<uint16_t>(s);
            f.elapsedMinutes = static_cast<uint8_t>(s / 60);
            f.elapsedSeconds = static_cast<uint8_t>(s % 60);
            text += QByteArray::number(s * 1000) + ' ' + Packet::Encode(f).toHex(' ').toUpper() + '\n';
        }
        QFile file(TestJournal::PathFor(m_env.RegisterPath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
    }

    static QStringList Buttons(QMessageBox *box)
    {
        QStringList texts;
        for (QAbstractButton *b : box->buttons())
            texts << b->text();
        return texts;
    }

    static size_t AstrandTests()
    {
        size_t n = 0;
        for (CQelGroup &group : CQelBDataManager::Instance().Groups())
            for (CQelPerson &person : group.PersonList)
                n += CQelBDataManager::Instance().Tests<TestKind::Astrand>(&person).size();
        return n;
    }

private slots:
    void init()
    {
        QVERIFY(m_env.Start());
        Settings::Instance().SetWelcomingScreen(false);
        Settings::Instance().SetSupervisorName(QStringLiteral("Dr. Start"));
        QVERIFY(Settings::Instance().Save());
        auto manager = TestRegister::Create(m_env.RegisterPath());
        CQelGroup &group = TestRegister::AddGroup(*manager, QStringLiteral("Cyclists"));
        m_personId = TestRegister::AddPerson(*manager, group, QStringLiteral("Virtanen"), QStringLiteral("Aino"),
                                             TestRegister::SexAndBirth(QStringLiteral("F"), 25000))
                         .ID;
    }

    void cleanup()
    {
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    // An incomplete test is said to be so at once, and Store is not offered.
    void anIncompleteTestIsNotOfferedForStoring()
    {
        WriteJournal(95);
        QStringList buttons;
        QString question;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            buttons = Buttons(box);
            question = box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("Discard"))
                    b->click();
        });
        const auto program = MainWindowTest::StartProgram();
        QVERIFY(program);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Discard"), QStringLiteral("Keep as trace file")}));
        QVERIFY2(question.contains(QStringLiteral("incomplete and cannot be stored")), qPrintable(question));
        QVERIFY(!QFile::exists(TestJournal::PathFor(m_env.RegisterPath())));
        QCOMPARE(AstrandTests(), size_t(0));
    }

    // A whole test is offered for storing and then ends as a test in the
    // session window does: supervisor and notes are asked for.
    void aStoredRecoveryAsksForTheSupervisorAndNotes()
    {
        WriteJournal(400);
        QStringList buttons;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            buttons = Buttons(box);
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("Store"))
                    b->click();
        });
        QString supervisor, notes;
        WhenShown<TNewTestInfoForm>([&](TNewTestInfoForm *form) {
            supervisor = form->SupervisorEdit->text();
            notes = form->AdditionalInfoMemo->toPlainText();
            form->SupervisorEdit->setText(QStringLiteral("Dr. Night"));
            form->OKButton->click();
        });
        const auto program = MainWindowTest::StartProgram();
        QVERIFY(program);
        QVERIFY(buttons.contains(QStringLiteral("Store")));
        QCOMPARE(supervisor, QStringLiteral("Dr. Start"));
        QVERIFY2(notes.trimmed().endsWith(QStringLiteral("Recovered from the journal of an interrupted session.")),
                 qPrintable(notes));
        QCOMPARE(AstrandTests(), size_t(1));
        QCOMPARE(m_env.ui.Analyses().size(), 1);
        const TestRef stored = m_env.ui.Analyses().front();
        QCOMPARE(CQelBDataManager::Instance().Resolve(stored)->Supervisor, QStringLiteral("Dr. Night"));
    }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    TestRecoveryWindows tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "recoverywindows_test.moc"
