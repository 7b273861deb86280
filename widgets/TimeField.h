#pragma once

#include <QAbstractSpinBox>

#include <optional>

namespace ov {

// A field for a time within a media file: "hh:mm:ss.zzz" where the hours go on past 23 (two
// digits at least, four at most), since recordings may run longer than a day and a time of
// day may not. It is edited like a time edit: a digit typed with nothing selected overwrites
// the digit under the cursor, one typed over a selection starts free typing ("25:00:00"),
// Up/Down and Page Up/Down (and the wheel) step the part the cursor stands in (hours,
// minutes, seconds or milliseconds; hours when the field was never entered), and a time
// counts as soon as it is whole and within the range. It reads left to right in every
// language.
class TimeField : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(qint64 valueMs READ valueMs WRITE setValueMs NOTIFY valueChanged USER true)

public:
    static constexpr qint64 kLargestMs = 9999LL * 3600000 + 3599999; // 9999:59:59.999

    explicit TimeField(QWidget* parent = nullptr);

    qint64 valueMs() const;
    qint64 minimumMs() const;
    qint64 maximumMs() const;
    // Both kept within 0..kLargestMs, the maximum at least the minimum; the value is pulled
    // into the new range.
    void setRangeMs(qint64 minimumMs, qint64 maximumMs);
    void setMaximumMs(qint64 ms);

    // Marks the field as holding a time that cannot be used; its style sheet shows it with
    // the selector [flagged="true"].
    void setFlagged(bool flagged);
    bool isFlagged() const;

    // "00:01:05.250", "25:00:00.000"; a negative time counts as 0.
    static QString textFor(qint64 ms);
    // The time a text names: "h:mm:ss" with an optional fraction of a second (".5" is
    // 500 ms), or fewer parts read from the right ("1:30" is 1 min 30 s, "45.5" is 45.5 s).
    // Empty parts count as 0. Nothing for any other text.
    static std::optional<qint64> parse(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

public slots:
    // Clamped to the range; emits valueChanged when the value changes.
    void setValueMs(qint64 ms);

signals:
    void valueChanged(qint64 ms);
    // The user finished typing a time outside the range: the field now holds keptMs, the
    // nearest time it can hold (after valueChanged).
    void valueClamped(qint64 typedMs, qint64 keptMs);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void onTextChanged(const QString& text);
    void commitText();
    void showValue();
    void storeValue(qint64 ms);
    // 0 hours, 1 minutes, 2 seconds, 3 milliseconds.
    int sectionAt(int cursor) const;
    void selectSection(int section);
    bool overwriteDigit(QChar digit);
    QSize hintFor(const QSize& editSize) const;

    qint64 value = 0;
    qint64 minimum = 0;
    qint64 maximum = kLargestMs;
    int currentSection = 0;
    bool writingText = false;
    // Digits typed since a selection was replaced go in instead of over the next digits.
    bool freeTyping = false;
    bool flagged = false;
};

} // namespace ov
