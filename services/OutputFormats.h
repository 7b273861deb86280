#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace ov {

// One audio format a tool can write.
struct OutputFormat
{
    QString word;           // "MP3": what options, requests and format boxes carry
    QString extension;      // "mp3", no dot
    QString encoder;        // ffmpeg's "-c:a" value
    bool lossless = false;  // takes no bit rate
    int defaultBitrateKbps = 0; // when nothing about the source tells a better one
    QString label;          // what a format box shows (format words stay untranslated)
};

// The one table every format rule reads: extensions, encoders, lossless checks, default bit
// rates and the pages' format lists. Lookups trim the word and ignore letter case; "WAVE"
// is WAV.
namespace OutputFormats {

// Every format, the seven the pages offer first (MP3, WAV, M4A, AAC, FLAC, OGG, OPUS), then
// those only "Same as Source" can give (WMA, AIFF, AIF).
const QList<OutputFormat>& all();
// The entry for `word`; nullptr for a word the table does not know.
const OutputFormat* find(const QString& word);
// The words of `words` in table order, for a page's format box; unknown words are dropped.
QStringList words(std::initializer_list<const char*> words);
// The seven formats a tool page offers.
QStringList pageWords();

} // namespace OutputFormats
} // namespace ov
