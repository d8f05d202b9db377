// The translation files: every entry finished, the placeholders and
// mnemonics of the English text kept, no two commands of one context given
// the same mnemonic where the English keeps them apart, the plural forms
// working, and nothing in the sources that the files do not yet hold.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct TsMessage
{
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;
    QStringList forms; // the translation, or its plural forms
};

// An element's text; lupdate writes a control character such as "\r" as
// <byte value="xd"/>.
QString ElementText(QXmlStreamReader &reader)
{
    QString text;
    while (reader.readNext() != QXmlStreamReader::EndElement && !reader.atEnd()) {
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
            text += QChar(reader.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            reader.skipCurrentElement();
        }
    }
    return text;
}

QList<TsMessage> ParseTs(const QByteArray &xml, QString *error)
{
    QList<TsMessage> messages;
    QXmlStreamReader reader(xml);
    QString context;
    TsMessage message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = ElementText(reader);
        } else if (name == QLatin1String("message")) {
            message = TsMessage{context, {}, reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), false, {}};
        } else if (name == QLatin1String("source")) {
            message.source = ElementText(reader);
        } else if (name == QLatin1String("translation")) {
            const auto type = reader.attributes().value(QLatin1String("type"));
            message.unfinished = type == QLatin1String("unfinished");
            if (message.numerus) {
                while (reader.readNextStartElement())
                    message.forms << ElementText(reader);
            } else {
                message.forms << ElementText(reader);
            }
            messages << message;
        }
    }
    if (reader.hasError() && error)
        *error = reader.errorString();
    return messages;
}

QList<TsMessage> ReadTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(" cannot be read");
        return {};
    }
    return ParseTs(file.readAll(), error);
}

// "%1", "%2", "%n" in order of their number, with repeats.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The mnemonic's letter, lower-case; null for none. "&&" is a literal "&".
QList<QChar> Mnemonics(const QString &text)
{
    QList<QChar> letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            letters << text[i + 1].toLower();
    }
    return letters;
}

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('"');
}

// What is wrong with the messages, one line each.
QStringList Problems(const QList<TsMessage> &messages)
{
    QStringList problems;
    // context -> mnemonic letter in the translation -> the source's letter
    // and text that first took it.
    QHash<QString, QHash<QChar, std::pair<QChar, QString>>> taken;
    for (const TsMessage &m : messages) {
        const QString where = m.context + QStringLiteral(" ") + Quoted(m.source) + QStringLiteral(": ");
        const bool empty = m.forms.isEmpty() || std::any_of(m.forms.begin(), m.forms.end(),
                                                            [](const QString &f) { return f.isEmpty(); });
        if (m.unfinished || empty) {
            problems << where + QStringLiteral("not translated");
            continue;
        }
        if (m.numerus && m.forms.size() < 2)
            problems << where + QStringLiteral("one plural form only");
        const QList<QChar> sourceLetters = Mnemonics(m.source);
        for (const QString &form : m.forms) {
            if (Placeholders(form) != Placeholders(m.source))
                problems << where + QStringLiteral("the placeholders differ in ") + Quoted(form);
            const QList<QChar> letters = Mnemonics(form);
            if (letters.size() != sourceLetters.size()) {
                problems << where + QStringLiteral("the mnemonic is lost or doubled in ") + Quoted(form);
                continue;
            }
            if (letters.isEmpty())
                continue;
            // Texts whose English mnemonics differ stand in one menu or
            // window: their translations must differ too.
            auto &letterOwners = taken[m.context];
            const auto owner = letterOwners.constFind(letters.front());
            if (owner == letterOwners.cend())
                letterOwners.insert(letters.front(), {sourceLetters.front(), m.source});
            else if (owner->first != sourceLetters.front())
                problems << where + QStringLiteral("&") + letters.front() + QStringLiteral(" is already the mnemonic of ")
                                + Quoted(owner->second);
        }
    }
    return problems;
}

QStringList TranslationFiles()
{
    const QDir dir(QStringLiteral(VELTRA_TRANSLATIONS_DIR));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("veltra_*.ts")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

TEST(TranslationChecks, FindEveryKindOfFault)
{
    const auto ts = [](const QString &messages) {
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"fi\">"
                               "<context><name>Menu</name>")
                + messages + QStringLiteral("</context></TS>"))
            .toUtf8();
    };
    const struct
    {
        const char *name;
        QString messages;
        QString problem; // empty: none
    } cases[] = {
        {"finished", QStringLiteral("<message><source>&amp;File</source><translation>&amp;Tiedosto</translation></message>"
                                    "<message><source>Edit %1 of %2</source><translation>%2: %1</translation></message>"
                                    "<message><source>Fish &amp;&amp; chips</source><translation>Kala &amp;&amp; ranskalaiset</translation></message>"),
         {}},
        {"unfinished", QStringLiteral("<message><source>Close</source><translation type=\"unfinished\">Sulje</translation></message>"),
         QStringLiteral("not translated")},
        {"empty", QStringLiteral("<message><source>Close</source><translation></translation></message>"),
         QStringLiteral("not translated")},
        {"placeholder lost", QStringLiteral("<message><source>Move %1 to %2</source><translation>Siirrä %1</translation></message>"),
         QStringLiteral("placeholders differ")},
        {"placeholder doubled", QStringLiteral("<message><source>%1 tests</source><translation>%1 testiä %1</translation></message>"),
         QStringLiteral("placeholders differ")},
        {"mnemonic lost", QStringLiteral("<message><source>&amp;Print</source><translation>Tulosta</translation></message>"),
         QStringLiteral("mnemonic is lost")},
        {"mnemonic clash", QStringLiteral("<message><source>&amp;Edit</source><translation>&amp;Muokkaa</translation></message>"
                                          "<message><source>&amp;Move</source><translation>&amp;Muuta</translation></message>"),
         QStringLiteral("&m is already the mnemonic of \"&Edit\"")},
        // Separate menus may share a letter in English; so may the translation.
        {"clash kept from the source", QStringLiteral("<message><source>&amp;Close</source><translation>&amp;Sulje</translation></message>"
                                                      "<message><source>&amp;Contents</source><translation>&amp;Sisältö</translation></message>"),
         {}},
        {"plural form empty", QStringLiteral("<message numerus=\"yes\"><source>%n test(s)</source><translation>"
                                             "<numerusform>%n testi</numerusform><numerusform></numerusform></translation></message>"),
         QStringLiteral("not translated")},
        {"plural form without %n", QStringLiteral("<message numerus=\"yes\"><source>%n test(s)</source><translation>"
                                                  "<numerusform>yksi testi</numerusform><numerusform>%n testiä</numerusform></translation></message>"),
         QStringLiteral("placeholders differ")},
    };
    for (const auto &c : cases) {
        QString error;
        const QStringList problems = Problems(ParseTs(ts(c.messages), &error));
        EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
        if (c.problem.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(problems.front().contains(c.problem)) << c.name << ": " << problems.front().toStdString();
        }
    }
}

TEST(TranslationFiles, EveryEntryIsFinishedAndKeepsItsPlaceholdersAndMnemonics)
{
    const QStringList files = TranslationFiles();
    for (const char *language : {"fi", "sv", "en"})
        EXPECT_TRUE(files.contains(QStringLiteral(VELTRA_TRANSLATIONS_DIR "/veltra_") + QLatin1String(language) + QStringLiteral(".ts")))
            << language;
    for (const QString &path : files) {
        QString error;
        const QList<TsMessage> messages = ReadTs(path, &error);
        ASSERT_TRUE(error.isEmpty()) << path.toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(messages.isEmpty()) << path.toStdString();
        const QStringList problems = Problems(messages);
        EXPECT_TRUE(problems.isEmpty()) << path.toStdString() << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
    }
}

// lupdate run over the sources as update_translations runs it, on copies:
// a text added to a window or a string file and not yet translated shows
// up as unfinished, a text that is gone as missing.
TEST(TranslationFiles, HoldEveryTextOfTheSources)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &path : TranslationFiles()) {
        const QString name = QFileInfo(path).fileName();
        const QString copy = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(path, copy));
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-no-ui-lines")};
        if (name == QLatin1String("veltra_en.ts"))
            arguments << QStringLiteral("-pluralonly");
        arguments << QStringLiteral("@" VELTRA_TRANSLATED_SOURCES) << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(VELTRA_SOURCE_DIR));
        lupdate.start(QStringLiteral(VELTRA_LUPDATE), arguments);
        ASSERT_TRUE(lupdate.waitForFinished(-1)) << lupdate.errorString().toStdString();
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QString error;
        const QList<TsMessage> before = ReadTs(path, &error);
        const QList<TsMessage> after = ReadTs(copy, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QStringList news;
        for (const TsMessage &m : after)
            if (m.unfinished)
                news << m.context + QStringLiteral(" ") + Quoted(m.source);
        EXPECT_TRUE(news.isEmpty()) << name.toStdString() << " lacks (run the update_translations target):\n"
                                    << news.join(QLatin1Char('\n')).toStdString();
        // lupdate marks a text the sources no longer have as vanished.
        EXPECT_EQ(after.size(), before.size()) << name.toStdString() << " holds texts the sources no longer have";
    }
}

// The compiled files pick the singular form for one and the plural form for
// other counts (the languages here have these two forms).
TEST(TranslationFiles, PluralFormsFollowTheCount)
{
    for (const QString &path : TranslationFiles()) {
        const QString language = QFileInfo(path).completeBaseName();
        QTranslator translator;
        ASSERT_TRUE(translator.load(language, QStringLiteral(VELTRA_QM_DIR))) << language.toStdString();
        QString error;
        int plurals = 0;
        for (const TsMessage &m : ReadTs(path, &error)) {
            if (!m.numerus)
                continue;
            ++plurals;
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            for (const auto &[n, form] : {std::pair{1, m.forms.front()}, {0, m.forms.back()}, {2, m.forms.back()},
                                         {5, m.forms.back()}, {21, m.forms.back()}})
                EXPECT_EQ(translator.translate(context, source, nullptr, n), form)
                    << language.toStdString() << " n=" << n << ": " << m.source.toStdString();
        }
        EXPECT_GT(plurals, 0) << language.toStdString();
    }
}

} // namespace
