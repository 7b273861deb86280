/*
 * Builds one fixed table of audio formats on first use and answers every lookup from it. find()
 * trims and upper-cases a word, maps WAVE to WAV, then matches linearly; words() filters a
 * requested list; pageWords() takes the leading entries; the static table lives for the whole
 * program.
 */
#include "OutputFormats.h"

namespace ov::OutputFormats {

namespace {

OutputFormat entry(const char* word, const char* extension, const char* encoder, bool lossless,
                   int defaultKbps)
{
    OutputFormat format;
    format.word = QString::fromLatin1(word);
    format.extension = QString::fromLatin1(extension);
    format.encoder = QString::fromLatin1(encoder);
    format.lossless = lossless;
    format.defaultBitrateKbps = defaultKbps;
    // The label starts as the untranslated word itself.
    format.label = format.word;
    return format;
}

// pageWords() reads this many leading entries with at(), so the table must keep these first and
// hold at least seven.
constexpr int kPageFormatCount = 7;

} // namespace

const QList<OutputFormat>& all()
{
    static const QList<OutputFormat> formats = {
        entry("MP3", "mp3", "libmp3lame", false, 192),
        entry("WAV", "wav", "pcm_s16le", true, 192),
        entry("M4A", "m4a", "aac", false, 192),
        entry("AAC", "aac", "aac", false, 192),
        entry("FLAC", "flac", "flac", true, 192),
        entry("OGG", "ogg", "libvorbis", false, 160),
        entry("OPUS", "opus", "libopus", false, 128),
        entry("WMA", "wma", "wmav2", false, 192),
        entry("AIFF", "aiff", "pcm_s16be", true, 192),
        entry("AIF", "aif", "pcm_s16be", true, 192),
    };
    return formats;
}

const OutputFormat* find(const QString& word)
{
    QString key = word.trimmed().toUpper();
    if (key == QLatin1String("WAVE"))
        key = QStringLiteral("WAV");
    for (const OutputFormat& format : all()) {
        // Matching is exact after upper-casing, so " flac" or "Flac" find FLAC, while "MPEG" finds
        // nothing.
        if (format.word == key)
            return &format;
    }
    return nullptr;
}

QStringList words(std::initializer_list<const char*> wanted)
{
    QStringList result;
    // The outer loop runs over the table, so results follow table order, and the break keeps a
    // word requested twice from being added twice.
    for (const OutputFormat& format : all()) {
        for (const char* word : wanted) {
            if (format.word == QLatin1String(word)) {
                result.append(format.word);
                break;
            }
        }
    }
    return result;
}

QStringList pageWords()
{
    QStringList result;
    for (qsizetype i = 0; i < kPageFormatCount; ++i)
        result.append(all().at(i).word);
    return result;
}

} // namespace ov::OutputFormats
