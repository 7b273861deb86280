#include "TimeField.h"

#include "FileUtils.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <array>

namespace ov {

namespace {

constexpr int kLongestHours = 4;
constexpr int kLongestPart = 2;
constexpr int kLongestFraction = 3;
constexpr std::array<qint64, 4> kSectionMs{3600000, 60000, 1000, 1};

bool isSeparator(QChar c)
{
    return c == QLatin1Char(':') || c == QLatin1Char('.');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The parts of a time text, as typed: up to three colon-separated numbers, the last with an
// optional fraction. Empty parts are allowed here; their limits are checked by the callers.
struct TimeParts
{
    QStringList fields;
    QString fraction;
    bool hasPoint = false;
};

std::optional<TimeParts> split(const QString& text)
{
    for (const QChar c : text) {
        if (!isAsciiDigit(c) && !isSeparator(c))
            return std::nullopt;
    }
    TimeParts parts;
    QString rest = text;
    const qsizetype point = rest.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        parts.hasPoint = true;
        parts.fraction = rest.mid(point + 1);
        rest.truncate(point);
        // A second point, or a colon after the point.
        if (parts.fraction.contains(QLatin1Char('.')) || parts.fraction.contains(QLatin1Char(':')))
            return std::nullopt;
    }
    parts.fields = rest.split(QLatin1Char(':'));
    if (parts.fields.size() > 3)
        return std::nullopt;
    return parts;
}

// Whether the parts stay within what a whole time may hold: the first part up to four
// digits, the others up to two and below 60, the fraction up to three digits.
bool withinLimits(const TimeParts& parts)
{
    if (parts.fraction.size() > kLongestFraction)
        return false;
    for (qsizetype i = 0; i < parts.fields.size(); ++i) {
        const QString& field = parts.fields.at(i);
        if (i == 0) {
            if (field.size() > kLongestHours)
                return false;
        } else if (field.size() > kLongestPart || field.toInt() >= 60) {
            return false;
        }
    }
    return true;
}

qint64 fractionMs(const QString& fraction)
{
    // ".5" is half a second, as written.
    return fraction.isEmpty() ? 0 : QString(fraction).leftJustified(kLongestFraction, QLatin1Char('0')).toLongLong();
}

} // namespace

TimeField::TimeField(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    // A right-to-left field would put the digits of each part on the wrong side of its
    // neighbours: a time reads left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setInputMethodHints(Qt::ImhPreferNumbers);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TimeField::onTextChanged);
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (hasFocus())
            currentSection = sectionAt(position);
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &TimeField::commitText);
    lineEdit()->installEventFilter(this);
    showValue();
}

qint64 TimeField::valueMs() const
{
    return value;
}

qint64 TimeField::minimumMs() const
{
    return minimum;
}

qint64 TimeField::maximumMs() const
{
    return maximum;
}

void TimeField::setRangeMs(qint64 minimumMs, qint64 maximumMs)
{
    minimum = std::clamp<qint64>(minimumMs, 0, kLargestMs);
    maximum = std::clamp<qint64>(maximumMs, minimum, kLargestMs);
    updateGeometry();
    setValueMs(value);
}

void TimeField::setMaximumMs(qint64 ms)
{
    setRangeMs(std::min(minimum, std::max<qint64>(ms, 0)), ms);
}

void TimeField::setFlagged(bool isFlagged)
{
    if (flagged == isFlagged)
        return;
    flagged = isFlagged;
    setProperty("flagged", flagged);
    // A property selector is matched when the widget is polished.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

bool TimeField::isFlagged() const
{
    return flagged;
}

QString TimeField::textFor(qint64 ms)
{
    return FileUtils::ffmpegTime(std::clamp<qint64>(ms, 0, kLargestMs));
}

std::optional<qint64> TimeField::parse(const QString& text)
{
    const std::optional<TimeParts> parts = split(text.trimmed());
    if (!parts || !withinLimits(*parts))
        return std::nullopt;
    if (std::all_of(parts->fields.cbegin(), parts->fields.cend(),
                    [](const QString& field) { return field.isEmpty(); })
        && parts->fraction.isEmpty())
        return std::nullopt;
    qint64 ms = fractionMs(parts->fraction);
    // Read from the right: seconds, then minutes, then hours.
    const qsizetype count = parts->fields.size();
    for (qsizetype i = 0; i < count; ++i)
        ms += parts->fields.at(count - 1 - i).toLongLong() * kSectionMs.at(std::size_t(2 - i));
    return std::min(ms, kLargestMs);
}

void TimeField::setValueMs(qint64 ms)
{
    storeValue(std::clamp(ms, minimum, maximum));
    showValue();
}

void TimeField::storeValue(qint64 ms)
{
    if (ms == value)
        return;
    value = ms;
    emit valueChanged(value);
}

void TimeField::showValue()
{
    const QString text = textFor(value);
    if (lineEdit()->text() == text)
        return;
    writingText = true;
    lineEdit()->setText(text);
    writingText = false;
}

void TimeField::onTextChanged(const QString& text)
{
    if (writingText || !keyboardTracking())
        return;
    QString copy = text;
    int position = lineEdit()->cursorPosition();
    if (validate(copy, position) == QValidator::Acceptable)
        storeValue(*parse(text));
}

void TimeField::commitText()
{
    freeTyping = false;
    const std::optional<qint64> typed = parse(lineEdit()->text());
    if (!typed) {
        showValue(); // nothing usable was typed: the field shows its time again
        return;
    }
    const qint64 kept = std::clamp(*typed, minimum, maximum);
    storeValue(kept);
    showValue();
    if (kept != *typed)
        emit valueClamped(*typed, kept);
}

QValidator::State TimeField::validate(QString& input, int&) const
{
    const std::optional<TimeParts> parts = split(input);
    if (!parts || !withinLimits(*parts))
        return QValidator::Invalid;
    const bool whole = parts->fields.size() == 3
        && std::none_of(parts->fields.cbegin(), parts->fields.cend(),
                        [](const QString& field) { return field.isEmpty(); })
        && !(parts->hasPoint && parts->fraction.isEmpty());
    if (!whole)
        return QValidator::Intermediate;
    const qint64 ms = *parse(input);
    return ms >= minimum && ms <= maximum ? QValidator::Acceptable : QValidator::Intermediate;
}

void TimeField::fixup(QString& input) const
{
    // Only the spelling: a time outside the range is brought into it by commitText, which
    // tells the page that the field holds another time than the one typed.
    if (const std::optional<qint64> typed = parse(input))
        input = textFor(*typed);
}

QAbstractSpinBox::StepEnabled TimeField::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value > minimum)
        enabled |= StepDownEnabled;
    if (value < maximum)
        enabled |= StepUpEnabled;
    return enabled;
}

void TimeField::stepBy(int steps)
{
    if (isReadOnly())
        return;
    // A half-typed time is finished first, so the step starts from what the user sees.
    if (lineEdit()->text() != textFor(value))
        commitText();
    const int section = hasFocus() ? sectionAt(lineEdit()->cursorPosition()) : currentSection;
    const qint64 step = kSectionMs.at(std::size_t(std::clamp(section, 0, 3)));
    setValueMs(std::clamp(value + qint64(steps) * step, minimum, maximum));
    currentSection = section;
    selectSection(section);
}

void TimeField::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && isAsciiDigit(typed.at(0));
    if (digit && !isReadOnly()) {
        if (lineEdit()->hasSelectedText()) {
            freeTyping = true;
        } else if (!freeTyping && overwriteDigit(typed.at(0))) {
            event->accept();
            return;
        }
    } else if (typed.isEmpty() && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete) {
        // Cursor keys end free typing; Backspace and Delete correct it.
        freeTyping = false;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool TimeField::eventFilter(QObject* watched, QEvent* event)
{
    // A click places the cursor: the next digit goes over the one there again.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        freeTyping = false;
    return QAbstractSpinBox::eventFilter(watched, event);
}

void TimeField::focusInEvent(QFocusEvent* event)
{
    freeTyping = false;
    QAbstractSpinBox::focusInEvent(event);
}

bool TimeField::overwriteDigit(QChar digit)
{
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    int position = edit->cursorPosition();
    // At a separator the digit goes into the next part, as in a time edit.
    while (position < text.size() && isSeparator(text.at(position)))
        ++position;
    if (position >= text.size())
        return false; // at the end: typed in, if the text allows it
    QString expected = text;
    expected[position] = digit;
    edit->setSelection(position, 1);
    edit->insert(QString(digit));
    // The field refused it (a minute of 75): nothing changes, the cursor stays.
    if (edit->text() != expected)
        edit->setCursorPosition(position);
    return true;
}

int TimeField::sectionAt(int cursor) const
{
    const QString text = lineEdit()->text();
    int section = 0;
    for (int i = 0; i < std::min<int>(cursor, int(text.size())); ++i) {
        if (isSeparator(text.at(i)))
            ++section;
    }
    return std::min(section, 3);
}

void TimeField::selectSection(int section)
{
    const QString text = lineEdit()->text();
    int start = 0;
    int found = 0;
    for (int i = 0; i < text.size() && found < section; ++i) {
        if (isSeparator(text.at(i))) {
            ++found;
            start = i + 1;
        }
    }
    int end = start;
    while (end < text.size() && !isSeparator(text.at(end)))
        ++end;
    lineEdit()->setSelection(start, end - start);
}

QSize TimeField::hintFor(const QSize& editSize) const
{
    ensurePolished();
    const QFontMetrics metrics(fontMetrics());
    int width = 0;
    for (const qint64 ms : {minimum, maximum})
        width = std::max(width, metrics.horizontalAdvance(textFor(ms) + QLatin1Char(' ')));
    width += 2; // room for the cursor
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, editSize.height()), this);
}

QSize TimeField::sizeHint() const
{
    return hintFor(lineEdit()->sizeHint());
}

QSize TimeField::minimumSizeHint() const
{
    return hintFor(lineEdit()->minimumSizeHint());
}

} // namespace ov
