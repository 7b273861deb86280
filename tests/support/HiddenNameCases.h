#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>

// Output names that hidden partial and kept names must read back to exactly, and names that
// must not read as hidden names at all.
namespace ov::test {

struct NamedCase
{
    const char* row;
    QString name;
};

inline QList<NamedCase> outputNamesThatReadBack()
{
    const QString emoji = QString::fromUtf8("\U0001F3B5");
    return {
        {"plain", QStringLiteral("song.mp3")},
        {"two dots", QStringLiteral("a.b.mp3")},
        {"trailing dot", QStringLiteral("a.b.")},
        {"two trailing dots", QStringLiteral("a..")},
        {"no dot", QStringLiteral("noext")},
        {"only an extension", QStringLiteral(".mp3")},
        {"dotfile with an extension", QStringLiteral(".hidden.wav")},
        {"leading colon", QStringLiteral(":intro.mp3")},
        {"colon only", QStringLiteral(":")},
        {"line feed inside", QStringLiteral("line\nfeed.mp3")},
        {"line feed at the end", QStringLiteral("a.mp3\n")},
        {"line feed without an extension", QStringLiteral("a\n")},
        {"carriage return", QStringLiteral("a\r.wav")},
        {"looks like a partial name", QStringLiteral("x.partial-1-abcdef01.y.mp3")},
        {"extension like a marker", QStringLiteral("X.partial-1-abcdef01")},
        {"kept marker without an extension", QStringLiteral("X.kept-2-12345678")},
        {"wildcards", QStringLiteral("[Live] *?.mp3")},
        {"blanks around", QStringLiteral(" song .mp3 ")},
        {"accents", QStringLiteral("\u00e9migr\u00e9.flac")},
        {"CJK", QStringLiteral("\u540d\u524d.m4a")},
        {"outside the basic plane", emoji + QStringLiteral(".ogg")},
        {"tab", QStringLiteral("a\tb.opus")},
        {"hyphens and digits", QStringLiteral("01-02-2024.aac")},
    };
}

// At the file-name limit (255 bytes), where the hidden name's base is shortened.
inline QList<NamedCase> outputNamesAtTheLimit()
{
    const QString emoji = QString::fromUtf8("\U0001F3B5");
    return {
        {"255 bytes", QString(251, QLatin1Char('l')) + QStringLiteral(".mp3")},
        {"two-byte characters", QString(123, QChar(0x00e9)) + QStringLiteral(".mp3")},
        {"four-byte characters", emoji.repeated(62) + QStringLiteral(".wav")},
        {"no extension", QString(255, QLatin1Char('n'))},
        {"trailing dot", QString(254, QLatin1Char('t')) + QLatin1Char('.')},
    };
}

// Not the shape of any hidden name: a line feed after the marker, another marker, the older
// shape without an owner, or another extension count.
inline QList<NamedCase> namesThatAreNotHidden()
{
    return {
        {"line feed after the token", QStringLiteral(".a.partial-1-abcdef01\n")},
        {"line feed after the extension's dot", QStringLiteral(".a.partial-1-abcdef01\n.mp3")},
        {"no leading dot", QStringLiteral("a.partial-1-abcdef01.mp3")},
        {"older shape", QStringLiteral(".a.partial-0a1b2c3d.mp3")},
        {"capital hex", QStringLiteral(".a.partial-1-ABCDEF01.mp3")},
        {"seven hex digits", QStringLiteral(".a.partial-1-abcdef0.mp3")},
        {"nine hex digits", QStringLiteral(".a.partial-1-abcdef012.mp3")},
        {"no owner", QStringLiteral(".a.partial--abcdef01.mp3")},
        {"owner of 19 digits", QStringLiteral(".a.partial-1234567890123456789-abcdef01.mp3")},
        {"owner not a number", QStringLiteral(".a.partial-x1-abcdef01.mp3")},
        {"owner with a leading zero", QStringLiteral(".a.partial-07-abcdef01.mp3")},
        {"owner zero", QStringLiteral(".a.partial-0-abcdef01.mp3")},
        {"no name to read back to", QStringLiteral("..partial-1-abcdef01")},
        {"another kind", QStringLiteral(".a.temp-1-abcdef01.mp3")},
        {"two extensions", QStringLiteral(".a.partial-1-abcdef01.mp3.x")},
        {"no base separator", QStringLiteral(".partial-1-abcdef01.mp3")},
        {"dot in a base without an extension", QStringLiteral(".a.b.partial-1-abcdef01")},
        {"lock file", QStringLiteral(".orvelle-1-abcdef01.lock")},
        {"plain name", QStringLiteral("song.mp3")},
        {"empty", QString()},
    };
}

// An odd file name made of the characters that hidden names and parsers care about: dots,
// markers, digits, hex letters, line feeds, colons, blanks and characters of several bytes.
inline QString oddFileName(QRandomGenerator& random)
{
    static const QStringList pieces{
        QStringLiteral("."), QStringLiteral("."), QStringLiteral("-"), QStringLiteral("partial"),
        QStringLiteral("kept"), QStringLiteral("1"), QStringLiteral("12345"), QStringLiteral("abcdef01"),
        QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral(":"), QStringLiteral(" "),
        QStringLiteral("a"), QStringLiteral("mp3"), QStringLiteral("\u00e9"),
        QString::fromUtf8("\U0001F3B5"), QStringLiteral("\\"), QStringLiteral("*"),
    };
    QString name;
    const int count = 1 + int(random.bounded(12));
    for (int i = 0; i < count; ++i)
        name += pieces.at(int(random.bounded(qint64(pieces.size()))));
    return name;
}

} // namespace ov::test
