// Keeps the twelve translation files in step with the sources: every text the sources
// translate is in every file, finished, and keeps what the pages read back from it
// (placeholders, the format words, leading numbers, ASCII digits).
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One <message> entry of a .ts file, with the name of its enclosing <context> copied in.
struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // Set only when the translation element has no type attribute, so "unfinished" leaves it
    // false.
    bool finished = false;
    // True for type obsolete or vanished; language() leaves such entries out before matching.
    bool obsolete = false;
    QStringList translations; // one per plural form; one entry when not numerus
};

QString keyOf(const Message& message)
{
    // Joins the fields with U+001F, so context "ab" with source "c" and context "a" with source
    // "bc" give different keys. The comment is part of the key, so the same source with another
    // comment is a separate message.
    return message.context + QChar(0x1f) + message.source + QChar(0x1f) + message.comment;
}

bool readTs(const QString& path, QList<Message>* messages, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inMessage = false;
    // Walks the elements in order and appends a message only at its </message> end tag. A file cut
    // short makes the reader report an error, which is returned instead of a result.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                current = Message();
                current.context = context;
                current.numerus = xml.attributes().value(QLatin1String("numerus"))
                                  == QLatin1String("yes");
            } else if (inMessage && name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                // Any type attribute, including "unfinished", "obsolete" and "vanished", marks the
                // message as not finished.
                current.finished = type.isEmpty();
                current.obsolete = type == QLatin1String("obsolete")
                                   || type == QLatin1String("vanished");
                // For plural messages the texts come from the <numerusform> children, one per
                // form, so the translation element's own text is not read.
                if (!current.numerus)
                    current.translations << xml.readElementText();
            } else if (inMessage && name == QLatin1String("numerusform")) {
                current.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            messages->append(current);
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

QStringList placeholders(const QString& text)
{
    // Matches %1, %12 and %n markers. Sorting and removing duplicates means a marker used twice in
    // the source has to appear only once in a translation.
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

const QStringList& formatWords()
{
    // Audio format names that translations must keep unchanged; they are matched case-sensitively.
    static const QStringList words{QStringLiteral("MP3"), QStringLiteral("WAV"),
                                   QStringLiteral("M4A"), QStringLiteral("AAC"),
                                   QStringLiteral("FLAC"), QStringLiteral("OGG"),
                                   QStringLiteral("OPUS")};
    return words;
}

// The word or number before the first blank, when the pages read it back.
QString leadingToken(const QString& text)
{
    // A number, with at most one decimal part, followed by a space: "2.5 MB" gives "2.5 ". Failing
    // that, a format word followed by a space: "FLAC files" gives "FLAC ".
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)? "));
    const auto match = number.match(text);
    if (match.hasMatch())
        return match.captured(0);
    for (const QString& word : formatWords()) {
        if (text.startsWith(word + QLatin1Char(' ')))
            return word + QLatin1Char(' ');
    }
    return QString();
}

bool hasNonAsciiDigit(const QString& text)
{
    for (const QChar c : text) {
        // Catches digits outside ASCII, such as Arabic-Indic or full-width digits.
        if (c.isDigit() && c.unicode() > 0x7f)
            return true;
    }
    return false;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void language_data();
    void language();

private:
    // Filled once in initTestCase and checked against every language row.
    QList<Message> sourceMessages;
};

void tst_Translations::initTestCase()
{
    // A fresh extraction from the sources is the list every file must cover.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    // -locations none leaves source positions out of the extraction; only the four folders below
    // are scanned.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                          QStringLiteral("none")};
    for (const char* folder : {"app", "widgets", "modules", "services"})
        arguments << QDir(QStringLiteral(OV_SOURCE_DIR)).filePath(QString::fromLatin1(folder));
    arguments << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(OV_LUPDATE), arguments);
    QVERIFY(ov::test::finishes(lupdate, 30000));
    QCOMPARE(lupdate.exitCode(), 0);
    QString error;
    QVERIFY2(readTs(fresh, &sourceMessages, &error), qPrintable(error));
    // An empty extraction would let every language pass without checking anything, so it fails
    // here instead.
    QVERIFY(!sourceMessages.isEmpty());
}

void tst_Translations::language_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"ar", "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pt", "tr", "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_Translations::language()
{
    QFETCH(QString, code);
    QList<Message> messages;
    QString error;
    const QString path = QDir(QStringLiteral(OV_TS_DIR)).filePath(QStringLiteral("Orvelle_%1.ts").arg(code));
    QVERIFY2(readTs(path, &messages, &error), qPrintable(path + QStringLiteral(": ") + error));

    QHash<QString, Message> byKey;
    for (const Message& message : std::as_const(messages)) {
        // Obsolete entries are left out so that they cannot satisfy a live source text. With
        // duplicate keys, QHash::insert keeps the last one.
        if (!message.obsolete)
            byKey.insert(keyOf(message), message);
    }

    // English shows the source texts; its file only has to list them.
    const bool english = code == QLatin1String("en");
    QStringList problems;
    for (const Message& wanted : std::as_const(sourceMessages)) {
        const QString where = wanted.context + QStringLiteral(" \"") + wanted.source + QLatin1Char('"');
        const auto found = byKey.constFind(keyOf(wanted));
        if (found == byKey.constEnd()) {
            problems << QStringLiteral("missing: ") + where;
            continue;
        }
        if (english)
            continue;
        const Message& message = *found;
        // A message counts as empty if it has no translation at all or if any of its forms is
        // empty.
        bool empty = message.translations.isEmpty();
        for (const QString& translation : message.translations)
            empty = empty || translation.isEmpty();
        if (!message.finished || empty) {
            problems << QStringLiteral("unfinished: ") + where;
            continue;
        }
        const QStringList wantedPlaceholders = placeholders(wanted.source);
        const QString lead = leadingToken(wanted.source);
        for (const QString& translation : message.translations) {
            for (const QString& placeholder : wantedPlaceholders) {
                // A plural form may say "one" in words instead of %n.
                if (placeholder == QLatin1String("%n") && message.numerus)
                    continue;
                if (!translation.contains(placeholder))
                    problems << QStringLiteral("drops %1: ").arg(placeholder) + where;
            }
            for (const QString& word : formatWords()) {
                // With \b boundaries, "MP3" inside a longer word such as "MP3s" does not count as
                // the word.
                const QRegularExpression asWord(QStringLiteral("\\b%1\\b").arg(word));
                if (wanted.source.contains(asWord) && !translation.contains(asWord))
                    problems << QStringLiteral("changes %1: ").arg(word) + where;
            }
            // Compared as plain text, so the translation must begin with exactly the same number
            // or word and its space.
            if (!lead.isEmpty() && !translation.startsWith(lead))
                problems << QStringLiteral("does not begin with \"%1\": ").arg(lead) + where;
            if (hasNonAsciiDigit(translation))
                problems << QStringLiteral("non-ASCII digits: ") + where;
        }
    }
    // Reports the total number of problems but lists only the first 40.
    if (!problems.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 problem(s) in %2:\n  ")
                             .arg(problems.size())
                             .arg(QFileInfo(path).fileName())
                         + problems.mid(0, 40).join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
