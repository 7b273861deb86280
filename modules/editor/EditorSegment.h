#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace ov {

// One piece of an edit: a range of the source file or a stretch of inserted silence, with
// its own gain and fades. Played one after another, the pieces form the edited timeline.
struct EditorSegment
{
    qint64 startMs = 0; // source position; 0 for silence
    qint64 endMs = 0;   // exclusive; 0 for silence
    double volume = 1.0;
    double fadeInSeconds = 0.0;
    double fadeOutSeconds = 0.0;
    bool silence = false;
    qint64 silenceDurationMs = 0; // 0 for a source piece

    // Length on the edited timeline, never negative.
    qint64 lengthMs() const;

    // Volumes are equal when they differ by at most 1e-12 of the smaller magnitude; fades
    // are compared the same way after adding 1 to both, so tiny fades still count as equal
    // to none.
    bool operator==(const EditorSegment& other) const;
    bool operator!=(const EditorSegment& other) const { return !(*this == other); }
};

using EditList = QList<EditorSegment>;

namespace EditorValues {

// |a - b| * 1e12 <= min(|a|, |b|).
bool nearlyEqual(double a, double b);
// The gain leaves the piece unchanged (by the test above, at most 1 for the magnitude).
bool isUnityVolume(double volume);

} // namespace EditorValues

// One source piece from 0 to the source duration, unity gain, no fades: playback can use the
// source file itself.
bool isUneditedList(const EditList& segments, qint64 sourceDurationMs);

} // namespace ov

Q_DECLARE_METATYPE(ov::EditorSegment)
