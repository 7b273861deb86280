/*
 * Widget tests for TrimmerPage that reach its controls by object name or button text and drive
 * them through setters, emitted signals, key clicks and mouse drags. init gives every test a new
 * MediaPlayerService and a page built on it, and cleanup destroys them in the reverse order. Most
 * tests load a made-up MediaInfo with showLoaded. They then compare what the time fields,
 * waveform, range note, Trim button and options() show. One test plays generated tones through the
 * real player, and rangesPastADayReachTheCommandLine passes options() on to TrimmerCommandBuilder
 * to check that page and builder agree on the range.
 */
#include "FileDropArea.h"
#include "MediaPlayerService.h"
#include "TestMedia.h"
#include "TimeField.h"
#include "TrimmerCommandBuilder.h"
#include "TrimmerPage.h"
#include "WaveformWidget.h"
#include "TestWait.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using ov::TimeField;
using ov::TrimmerPage;

namespace {

// 75 s, shown as 00:01:15; the timeline marks in showLoadedFillsTheView fall every 15 s of it.
constexpr qint64 kDurationMs = 75000;
constexpr qint64 kHourMs = 3600000;

// Short for valueMs so that comparisons read as plain numbers.
qint64 ms(const TimeField* field)
{
    return field->valueMs();
}

// sizeBytes of 1536 × 1024 is what the loaded view prints as "1.5 MB"; a durationMs of 0 is how
// unknownLengthCannotBeTrimmed presents a file whose length is not known.
ov::MediaInfo loadedInfo(qint64 durationMs, const QString& path = QStringLiteral("/music/song.mp3"))
{
    ov::MediaInfo info;
    info.path = path;
    info.fileName = QFileInfo(path).fileName();
    info.durationMs = durationMs;
    info.sizeBytes = 1536 * 1024;
    info.valid = true;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.codecName = QStringLiteral("mp3");
    stream.sampleRate = 44100;
    stream.channels = 2;
    info.audioStreams.append(stream);
    return info;
}

} // namespace

class tst_TrimmerPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeTexts_data();
    void timeTexts();
    void startsOnTheDropArea();
    void showLoadedFillsTheView();
    void editsKeepTheRangeWhole_data();
    void editsKeepTheRangeWhole();
    void lengthIsReadOnly();
    void typedTimePastTheEndIsClampedVisibly();
    void draggedHandlesUpdateTheEditsWithoutEcho();
    void resetRangeSelectsEverything();
    void unknownLengthCannotBeTrimmed();
    void rangesPastADayReachTheCommandLine_data();
    void rangesPastADayReachTheCommandLine();
    void formatRule();
    void optionsReadTheControls();
    void runningLocksTheSettings();
    void clearReturnsToTheDropArea();
    void progressRoundsHalfAway();
    void dropPassesTheFirstPath();
    void amplitudeSliderScalesTheWaveform();
    void playPlaysThisPagesFile();
    void playheadFollowsOnlyThisPagesFile();
    void playStartsAtTheSelectionOnceTheFileIsOpen();
    void narrowPageStacksTheRangeAndTheClock();

private:
    // Looks up a descendant of the page by object name, the way most of these tests reach the
    // page's controls.
    template <typename T>
    T* child(const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    // Finds a push button by its visible text, for buttons reached by label rather than by object
    // name.
    QPushButton* button(const QString& text) const;
    void dragHandle(qint64 fromMs, qint64 toMs);

    // The page is built with this player's pointer, so cleanup destroys the page first.
    std::unique_ptr<ov::MediaPlayerService> player;
    std::unique_ptr<TrimmerPage> page;
};

// A fresh player and page per test, so no range, format or playback state carries over; 1200 × 800
// is the wide layout that narrowPageStacksTheRangeAndTheClock starts from and returns to.
void tst_TrimmerPage::init()
{
    player = std::make_unique<ov::MediaPlayerService>();
    page = std::make_unique<TrimmerPage>(player.get());
    page->resize(1200, 800);
}

void tst_TrimmerPage::cleanup()
{
    // The page goes before the player it was given.
    page.reset();
    player.reset();
}

QPushButton* tst_TrimmerPage::button(const QString& text) const
{
    // Returns the first match in findChildren order, or nullptr when no button has that text.
    for (QPushButton* candidate : page->findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void tst_TrimmerPage::timeTexts_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("timeline");
    // clockText keeps milliseconds and timelineText drops them; a negative time prints as zero in
    // both, and 3723004 ms is 1 h 2 min 3.004 s.
    QTest::newRow("zero") << qint64(0) << "00:00:00.000" << "00:00:00";
    QTest::newRow("negative") << qint64(-5) << "00:00:00.000" << "00:00:00";
    QTest::newRow("minute") << qint64(65250) << "00:01:05.250" << "00:01:05";
    QTest::newRow("hours") << qint64(3723004) << "01:02:03.004" << "01:02:03";
}

void tst_TrimmerPage::timeTexts()
{
    QFETCH(qint64, ms);
    QFETCH(QString, clock);
    QFETCH(QString, timeline);
    QCOMPARE(TrimmerPage::clockText(ms), clock);
    QCOMPARE(TrimmerPage::timelineText(ms), timeline);
}

void tst_TrimmerPage::startsOnTheDropArea()
{
    // Index 0 of the content stack is the drop area and index 1 is the loaded view.
    auto* stack = child<QStackedWidget>("TrimmerContentStack");
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!button(QStringLiteral("Trim Audio"))->isEnabled());
    QVERIFY(button(QStringLiteral("Cancel"))->isHidden());
    // With nothing loaded, the End field holds 0 and cannot go higher.
    QCOMPARE(ms(child<TimeField>("TrimmerEndEdit")), 0);
    QCOMPARE(child<TimeField>("TrimmerEndEdit")->maximumMs(), 0);
}

void tst_TrimmerPage::showLoadedFillsTheView()
{
    // showLoaded fills every part of the loaded view from one MediaInfo and also loads the file
    // into the shared player.
    page->showLoaded(loadedInfo(kDurationMs));

    QCOMPARE(child<QStackedWidget>("TrimmerContentStack")->currentIndex(), 1);
    QCOMPARE(child<QLabel>("TrimmerFileName")->text(), QStringLiteral("song.mp3"));
    auto* loadedView = page->findChild<QWidget*>(QStringLiteral("TrimmerLoadedView"));
    // The label named "Muted" shows the length without milliseconds, the sample rate and the size:
    // 1572864 bytes is 1.5 MB.
    QCOMPARE(loadedView->findChild<QLabel*>(QStringLiteral("Muted"))->text(),
             QStringLiteral("00:01:15 · 44100 · 1.5 MB"));
    QCOMPARE(ms(child<TimeField>("TrimmerStartEdit")), 0);
    QCOMPARE(ms(child<TimeField>("TrimmerEndEdit")), kDurationMs);
    QCOMPARE(ms(child<TimeField>("TrimmerLengthEdit")), kDurationMs);
    QCOMPARE(child<TimeField>("TrimmerEndEdit")->maximumMs(), kDurationMs);
    // A fresh whole-file range has nothing to remark on, so the note is hidden.
    QVERIFY(child<QLabel>("TrimmerRangeNote")->isHidden());
    QCOMPARE(child<QLabel>("TrimmerDurationLabel")->text(), QStringLiteral("00:01:15.000"));
    // The suggested output name is the file's base name plus "_trimmed".
    QCOMPARE(child<QLineEdit>("TrimmerFileNameEdit")->text(), QStringLiteral("song_trimmed"));
    QVERIFY(button(QStringLiteral("Trim Audio"))->isEnabled());
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));

    QStringList marks;
    // Keeps only labels of the form hh:mm:ss; the 12-character clock texts are left out, so this
    // collects the timeline marks, which for 75 s run from 0 to 1:15 in steps of 15 s.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->text().size() == 8 && label->text().count(QLatin1Char(':')) == 2)
            marks.append(label->text());
    }
    QCOMPARE(marks, (QStringList{"00:00:00", "00:00:15", "00:00:30", "00:00:45", "00:01:00",
                                 "00:01:15"}));

    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    QCOMPARE(waveform->duration(), kDurationMs);
    QCOMPARE(waveform->selectionStart(), 0);
    QCOMPARE(waveform->selectionEnd(), kDurationMs);
}

void tst_TrimmerPage::editsKeepTheRangeWhole_data()
{
    QTest::addColumn<qint64>("typedStart");
    QTest::addColumn<qint64>("typedEnd");
    QTest::addColumn<qint64>("end");          // what the End field holds afterwards
    QTest::addColumn<QString>("flagged");     // the field marked as wrong, if any
    // Whether Trim ends up enabled with the note hidden.
    QTest::addColumn<bool>("trimmable");

    // The start is typed first, then the end; the end was 40 s before.
    static const struct
    {
        const char* name;
        qint64 typedStart;
        qint64 typedEnd;
        qint64 end;
        const char* flagged;
        bool trimmable;
    } cases[] = {
        {"inside the file", 10000, 20500, 20500, "", true},
        {"the shortest range, 1 ms", 10000, 10001, 10001, "", true},
        {"an end before the start stays as typed", 30000, 20000, 20000, "TrimmerEndEdit", false},
        {"an end at the start is an empty range", 30000, 30000, 30000, "TrimmerEndEdit", false},
        {"a start past the end is marked, not moved", 60000, 40000, 40000, "TrimmerStartEdit", false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.typedStart << c.typedEnd << c.end << QString::fromLatin1(c.flagged)
                              << c.trimmable;
}

// A time the user typed stays in its field; a range that cannot be trimmed is marked, its
// reason is shown and Trim stays off, so the start request never goes out for it.
void tst_TrimmerPage::editsKeepTheRangeWhole()
{
    QFETCH(qint64, typedStart);
    QFETCH(qint64, typedEnd);
    QFETCH(qint64, end);
    QFETCH(QString, flagged);
    QFETCH(bool, trimmable);

    page->showLoaded(loadedInfo(kDurationMs));
    auto* startEdit = child<TimeField>("TrimmerStartEdit");
    auto* endEdit = child<TimeField>("TrimmerEndEdit");
    auto* note = child<QLabel>("TrimmerRangeNote");
    // The End field is set to 40 s first, so a typed start above 40000 goes past the end before
    // the end is typed.
    endEdit->setValueMs(40000);
    startEdit->setValueMs(typedStart);
    // Only the "start past the end" row reaches this.
    if (typedStart > 40000) {
        // The start went past the end: the start is marked, neither is moved.
        QCOMPARE(ms(endEdit), 40000);
        QVERIFY(startEdit->isFlagged());
        QVERIFY(!note->isHidden());
    }
    endEdit->setValueMs(typedEnd);

    QCOMPARE(ms(startEdit), typedStart);
    QCOMPARE(ms(endEdit), end);
    // The Length field shows end minus start, never below 0: 20000 − 30000 reads as 0.
    QCOMPARE(ms(child<TimeField>("TrimmerLengthEdit")), std::max<qint64>(end - typedStart, 0));
    QCOMPARE(startEdit->isFlagged(), flagged == QLatin1String("TrimmerStartEdit"));
    QCOMPARE(endEdit->isFlagged(), flagged == QLatin1String("TrimmerEndEdit"));
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    // The waveform keeps its selection in order: with start 30000 and end 20000 it selects
    // 30000..30000.
    QCOMPARE(waveform->selectionStart(), typedStart);
    QCOMPARE(waveform->selectionEnd(), std::max(typedStart, end));
    // options() carries the times as typed, even when the range is flagged.
    QCOMPARE(page->options().startMs, typedStart);
    QCOMPARE(page->options().endMs, end);

    QPushButton* trim = button(QStringLiteral("Trim Audio"));
    QCOMPARE(trim->isEnabled(), trimmable);
    QCOMPARE(note->isHidden(), trimmable);
    // When Trim is off, its tooltip repeats the note, so the reason is also on the disabled
    // button.
    QCOMPARE(trim->toolTip().isEmpty(), trimmable);
    if (!trimmable)
        QCOMPARE(trim->toolTip(), note->text());
    QSignalSpy starts(page.get(), &TrimmerPage::startRequested);
    emit trim->clicked(); // as a click that came through anyway
    // Emitting clicked goes past the disabled state, so a zero count shows the page itself refuses
    // a range it cannot trim.
    QCOMPARE(starts.count(), trimmable ? 1 : 0);

    // Mending the range takes the mark and the note away.
    startEdit->setValueMs(0);
    endEdit->setValueMs(kDurationMs);
    QVERIFY(!startEdit->isFlagged() && !endEdit->isFlagged());
    QVERIFY(note->isHidden());
    QVERIFY(trim->isEnabled());
}

void tst_TrimmerPage::lengthIsReadOnly()
{
    // The window must be active for the key clicks below to reach the focused field.
    page->show();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    page->showLoaded(loadedInfo(kDurationMs));
    auto* startEdit = child<TimeField>("TrimmerStartEdit");
    auto* lengthEdit = child<TimeField>("TrimmerLengthEdit");
    QVERIFY(lengthEdit->isReadOnly());
    startEdit->setValueMs(12000);
    // 75000 − 12000 = 63000.
    QCOMPARE(ms(lengthEdit), kDurationMs - 12000);

    // Replacing the text, stepping up and pressing Return all leave the read-only field as it was,
    // and the End field is not moved to match.
    lengthEdit->setFocus();
    lengthEdit->selectAll();
    QTest::keyClicks(lengthEdit, QStringLiteral("00:00:05"));
    QTest::keyClick(lengthEdit, Qt::Key_Up);
    QTest::keyClick(lengthEdit, Qt::Key_Return);
    QCOMPARE(ms(lengthEdit), kDurationMs - 12000);
    QCOMPARE(ms(child<TimeField>("TrimmerEndEdit")), kDurationMs);
}

// Typing a time past the file's end: the field turns to the end and the page says so.
void tst_TrimmerPage::typedTimePastTheEndIsClampedVisibly()
{
    // An active window, so typed keys reach the fields.
    page->show();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    page->showLoaded(loadedInfo(kDurationMs));
    auto* startEdit = child<TimeField>("TrimmerStartEdit");
    auto* endEdit = child<TimeField>("TrimmerEndEdit");
    auto* note = child<QLabel>("TrimmerRangeNote");
    // A valid range first, so the only note that can appear is the one about clamping.
    startEdit->setValueMs(5000);
    endEdit->setValueMs(20000);

    endEdit->setFocus();
    endEdit->selectAll();
    // Two minutes is past the 75 s file: on Return the field holds 75000 and its text is rewritten
    // to match.
    QTest::keyClicks(endEdit, QStringLiteral("00:02:00.000"));
    QTest::keyClick(endEdit, Qt::Key_Return);
    QCOMPARE(ms(endEdit), kDurationMs);
    QCOMPARE(endEdit->text(), QStringLiteral("00:01:15.000"));
    QVERIFY(!note->isHidden());
    // The note names the time the field was set to.
    QVERIFY2(note->text().contains(QLatin1String("00:01:15.000")), qPrintable(note->text()));
    QVERIFY(button(QStringLiteral("Trim Audio"))->isEnabled()); // a remark, not a refusal
    // The clamped end, not the typed one, is what options() carries.
    QCOMPARE(page->options().endMs, kDurationMs);

    // The next change of the range takes the remark away.
    startEdit->setValueMs(6000);
    QVERIFY(note->isHidden());

    // A start typed past the end lands on the end: then nothing is left to trim.
    startEdit->setFocus();
    startEdit->selectAll();
    // One hour is past the end too, so the start becomes 75000, equal to the end; that empty range
    // is flagged and keeps Trim off.
    QTest::keyClicks(startEdit, QStringLiteral("1:00:00"));
    QTest::keyClick(startEdit, Qt::Key_Return);
    QCOMPARE(ms(startEdit), kDurationMs);
    QVERIFY(startEdit->isFlagged());
    QVERIFY(!button(QStringLiteral("Trim Audio"))->isEnabled());
}

void tst_TrimmerPage::dragHandle(qint64 fromMs, qint64 toMs)
{
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    const int y = waveform->height() / 2;
    QTest::mousePress(waveform, Qt::LeftButton, {}, QPoint(waveform->timeToX(fromMs), y));
    QTest::mouseMove(waveform, QPoint((waveform->timeToX(fromMs) + waveform->timeToX(toMs)) / 2, y));
    QTest::mouseMove(waveform, QPoint(waveform->timeToX(toMs), y));
    QTest::mouseRelease(waveform, Qt::LeftButton, {}, QPoint(waveform->timeToX(toMs), y));
}

void tst_TrimmerPage::draggedHandlesUpdateTheEditsWithoutEcho()
{
    page->show();
    // Exposed, so the waveform has its real width and timeToX maps times to distinct pixels.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->showLoaded(loadedInfo(kDurationMs));
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    auto* startEdit = child<TimeField>("TrimmerStartEdit");
    auto* endEdit = child<TimeField>("TrimmerEndEdit");
    QSignalSpy dragged(waveform, &ov::WaveformWidget::selectionChanged);
    QSignalSpy startChanges(startEdit, &TimeField::valueChanged);
    QSignalSpy endChanges(endEdit, &TimeField::valueChanged);

    // The start handle goes from 0 to 20 s, then the end handle from 75 s back to 50 s.
    dragHandle(0, 20000);
    dragHandle(kDurationMs, 50000);
    QVERIFY(dragged.count() >= 2);
    QCOMPARE(ms(startEdit), waveform->selectionStart());
    QCOMPARE(ms(endEdit), waveform->selectionEnd());
    // Half a second of slack, since a dragged time is read back from a pixel position.
    QVERIFY(qAbs(waveform->selectionStart() - 20000) < 500);
    QVERIFY(qAbs(waveform->selectionEnd() - 50000) < 500);
    QCOMPARE(ms(child<TimeField>("TrimmerLengthEdit")),
             waveform->selectionEnd() - waveform->selectionStart());
    // The edits were written with their signals held back: nothing came back to the view.
    QCOMPARE(startChanges.count(), 0);
    QCOMPARE(endChanges.count(), 0);

    // And the other way: a typed time moves the handle without a drag signal.
    const int dragsBefore = int(dragged.count());
    startEdit->setValueMs(10000);
    QCOMPARE(waveform->selectionStart(), 10000);
    // An unchanged count means the waveform selection was set without emitting selectionChanged.
    QCOMPARE(int(dragged.count()), dragsBefore);
}

void tst_TrimmerPage::resetRangeSelectsEverything()
{
    page->showLoaded(loadedInfo(kDurationMs));
    child<TimeField>("TrimmerStartEdit")->setValueMs(10000);
    child<TimeField>("TrimmerEndEdit")->setValueMs(20000);
    // Reset Range returns the fields, the Length field and the waveform to 0..duration.
    child<QPushButton>("TrimmerResetRange")->click();
    QCOMPARE(ms(child<TimeField>("TrimmerStartEdit")), 0);
    QCOMPARE(ms(child<TimeField>("TrimmerEndEdit")), kDurationMs);
    QCOMPARE(ms(child<TimeField>("TrimmerLengthEdit")), kDurationMs);
    QCOMPARE(child<ov::WaveformWidget>("TrimmerWaveform")->selectionEnd(), kDurationMs);
}

// ffprobe gave no length: no range can be chosen, and the page says why Trim is off.
void tst_TrimmerPage::unknownLengthCannotBeTrimmed()
{
    // A duration of 0 leaves the End field's maximum at 0 and disables both fields and Reset
    // Range.
    page->showLoaded(loadedInfo(0));
    auto* startEdit = child<TimeField>("TrimmerStartEdit");
    auto* endEdit = child<TimeField>("TrimmerEndEdit");
    QCOMPARE(endEdit->maximumMs(), 0);
    QVERIFY(!startEdit->isEnabled());
    QVERIFY(!endEdit->isEnabled());
    QVERIFY(!child<QPushButton>("TrimmerResetRange")->isEnabled());
    QPushButton* trim = button(QStringLiteral("Trim Audio"));
    QVERIFY(!trim->isEnabled());
    auto* note = child<QLabel>("TrimmerRangeNote");
    QVERIFY(!note->isHidden());
    QVERIFY2(note->text().contains(QLatin1String("unknown")), qPrintable(note->text()));
    // A value set on the disabled End field does not reach options().
    endEdit->setValueMs(5000);
    QCOMPARE(page->options().endMs, 0);

    QSignalSpy starts(page.get(), &TrimmerPage::startRequested);
    emit trim->clicked();
    // A run starting and ending must not turn Trim back on for a file of unknown length.
    page->setRunning(true);
    page->setRunning(false);
    QVERIFY(!trim->isEnabled());
    emit trim->clicked();
    QCOMPARE(starts.count(), 0);

    // A file with a length makes the fields usable again.
    page->showLoaded(loadedInfo(kDurationMs));
    QVERIFY(startEdit->isEnabled() && endEdit->isEnabled());
    QVERIFY(note->isHidden());
    QVERIFY(trim->isEnabled());
}

// A recording of 25 hours: the waveform shows 0..25 h, and every range it shows is one the
// fields hold, the options carry and the command line asks for.
void tst_TrimmerPage::rangesPastADayReachTheCommandLine_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("endMs");
    QTest::addColumn<QString>("ss");
    QTest::addColumn<QString>("t");
    // 23.5 h to 25 h is 1.5 h, 5400 s; 24.5 h to 25 h is 1800 s; the last row starts at 89999999
    // ms, 24:59:59.999.
    QTest::newRow("across the day") << 23 * kHourMs + 30 * 60000 << 25 * kHourMs << "23:30:00.000"
                                    << "5400.000";
    QTest::newRow("after the day") << 24 * kHourMs + 30 * 60000 << 25 * kHourMs << "24:30:00.000"
                                   << "1800.000";
    QTest::newRow("one ms at the end") << 25 * kHourMs - 1 << 25 * kHourMs << "24:59:59.999"
                                       << "0.001";
}

void tst_TrimmerPage::rangesPastADayReachTheCommandLine()
{
    QFETCH(qint64, startMs);
    QFETCH(qint64, endMs);
    QFETCH(QString, ss);
    QFETCH(QString, t);

    // 90000000 ms; the End field shows it as 25:00:00.000, with hours not wrapped at a day.
    const qint64 duration = 25 * kHourMs;
    page->showLoaded(loadedInfo(duration));
    auto* startEdit = child<TimeField>("TrimmerStartEdit");
    auto* endEdit = child<TimeField>("TrimmerEndEdit");
    QCOMPARE(ms(endEdit), duration);
    QCOMPARE(endEdit->text(), QStringLiteral("25:00:00.000"));
    startEdit->setValueMs(startMs);
    endEdit->setValueMs(endMs);
    QCOMPARE(ms(startEdit), startMs);
    // The Start field's text has the same form as the -ss argument.
    QCOMPARE(startEdit->text(), ss);
    QCOMPARE(ms(child<TimeField>("TrimmerLengthEdit")), endMs - startMs);
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    QCOMPARE(waveform->selectionStart(), startMs);
    QCOMPARE(waveform->selectionEnd(), endMs);
    QVERIFY(button(QStringLiteral("Trim Audio"))->isEnabled());

    const ov::TrimmerOptions options = page->options();
    QCOMPARE(options.startMs, startMs);
    QCOMPARE(options.endMs, endMs);
    // A job with default format and quality is fed the page's options, so page and builder are
    // checked on the same range.
    ov::TrimmerJob job;
    job.info = loadedInfo(duration);
    job.startMs = options.startMs;
    job.endMs = options.endMs;
    job.outputPath = QStringLiteral("/out/cut.mp3");
    const QStringList arguments = ov::TrimmerCommandBuilder::build(job);
    // Takes the argument after -ss and after -t wherever they fall in the list.
    QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("-ss")) + 1), ss);
    QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("-t")) + 1), t);
    QCOMPARE(ov::TrimmerCommandBuilder::expectedDurationMs(job), endMs - startMs);

    // A dragged selection past the day lands in the fields unchanged, and Reset Range
    // selects the whole file in the fields as on the waveform.
    emit waveform->selectionChanged(24 * kHourMs + 1, duration - 1);
    // The emitted selection must reach both fields as sent, one ms inside each end of the file.
    QCOMPARE(ms(startEdit), 24 * kHourMs + 1);
    QCOMPARE(ms(endEdit), duration - 1);
    child<QPushButton>("TrimmerResetRange")->click();
    QCOMPARE(page->options().endMs, duration);
    QCOMPARE(waveform->selectionEnd(), duration);
}

void tst_TrimmerPage::formatRule()
{
    auto* format = child<QComboBox>("TrimmerFormatBox");
    auto* quality = child<QComboBox>("TrimmerQualityBox");
    auto* rate = child<QComboBox>("TrimmerSampleRateBox");
    // Index 2 of the quality box is 192 kbps, which options() still reports once WAV turns the box
    // off.
    quality->setCurrentIndex(2);

    // OPUS forces 48000 and disables the rate box; going back to MP3 enables it and keeps 48000
    // selected.
    format->setCurrentText(QStringLiteral("OPUS"));
    QCOMPARE(rate->currentData().toInt(), 48000);
    QVERIFY(!rate->isEnabled());
    format->setCurrentText(QStringLiteral("MP3"));
    QVERIFY(rate->isEnabled());
    QCOMPARE(rate->currentData().toInt(), 48000);

    // WAV and FLAC take no bit rate, so the quality box is disabled for them; OGG enables it
    // again.
    format->setCurrentText(QStringLiteral("WAV"));
    QVERIFY(!quality->isEnabled());
    QCOMPARE(page->options().bitrateKbps, 192); // kept; the command line ignores it
    format->setCurrentText(QStringLiteral("FLAC"));
    QVERIFY(!quality->isEnabled());
    format->setCurrentText(QStringLiteral("OGG"));
    QVERIFY(quality->isEnabled());
}

void tst_TrimmerPage::optionsReadTheControls()
{
    // Defaults before anything is loaded: MP3, automatic bit rate (0), source rate (0), stereo,
    // the base name "Trimmed Audio" and no overwrite.
    ov::TrimmerOptions options = page->options();
    QCOMPARE(options.format, QStringLiteral("MP3"));
    QCOMPARE(options.bitrateKbps, 0);
    QCOMPARE(options.sampleRate, 0);
    QCOMPARE(options.channels, 2);
    QCOMPARE(options.baseName, QStringLiteral("Trimmed Audio"));
    QVERIFY(!options.overwrite);

    child<QComboBox>("TrimmerFormatBox")->setCurrentText(QStringLiteral("FLAC"));
    // Quality index 1 is 320 kbps, rate index 3 is 32000 Hz and channel index 1 is mono.
    child<QComboBox>("TrimmerQualityBox")->setCurrentIndex(1);
    child<QComboBox>("TrimmerSampleRateBox")->setCurrentIndex(3);
    child<QComboBox>("TrimmerChannelsBox")->setCurrentIndex(1);
    // A name of spaces only falls back to "Trimmed Audio".
    child<QLineEdit>("TrimmerFileNameEdit")->setText(QStringLiteral("   "));
    // The folder comes back exactly as given, spaces included, while the base name below is
    // trimmed.
    page->setDefaultOutputFolder(QStringLiteral("  /out/Trimmed "));
    options = page->options();
    QCOMPARE(options.format, QStringLiteral("FLAC"));
    QCOMPARE(options.bitrateKbps, 320);
    QCOMPARE(options.sampleRate, 32000);
    QCOMPARE(options.channels, 1);
    QCOMPARE(options.baseName, QStringLiteral("Trimmed Audio"));
    QCOMPARE(options.outputFolder, QStringLiteral("  /out/Trimmed "));

    child<QLineEdit>("TrimmerFileNameEdit")->setText(QStringLiteral("  cut one "));
    QCOMPARE(page->options().baseName, QStringLiteral("cut one"));
}

void tst_TrimmerPage::runningLocksTheSettings()
{
    QPushButton* trim = button(QStringLiteral("Trim Audio"));
    // Starting and stopping a run with nothing loaded must leave Trim off.
    page->setRunning(true);
    page->setRunning(false);
    QVERIFY(!trim->isEnabled()); // nothing loaded yet

    page->showLoaded(loadedInfo(kDurationMs));
    // OPUS is chosen before the run, so the end can show that the rate box stays off for it.
    child<QComboBox>("TrimmerFormatBox")->setCurrentText(QStringLiteral("OPUS"));
    page->setRunning(true);
    QVERIFY(!trim->isEnabled());
    QVERIFY(button(QStringLiteral("Cancel"))->isVisibleTo(page.get()));
    // While running, the whole loaded view and every setting are disabled, but Replace File and
    // Clear stay usable.
    QVERIFY(!page->findChild<QWidget*>(QStringLiteral("TrimmerLoadedView"))->isEnabled());
    for (const char* name : {"TrimmerFormatBox", "TrimmerQualityBox", "TrimmerSampleRateBox",
                             "TrimmerChannelsBox"})
        QVERIFY2(!child<QComboBox>(name)->isEnabled(), name);
    QVERIFY(!child<QLineEdit>("TrimmerFileNameEdit")->isEnabled());
    QVERIFY(button(QStringLiteral("Replace File"))->isEnabled());
    QVERIFY(button(QStringLiteral("Clear"))->isEnabled());

    // A file loaded while a trim runs keeps the start button off until the trim ends.
    page->showLoaded(loadedInfo(kDurationMs, QStringLiteral("/music/other.mp3")));
    QVERIFY(!trim->isEnabled());

    // Ending the run turns Trim on for the newly loaded file and re-enables the settings, except
    // the rate box, which OPUS keeps off.
    page->setRunning(false);
    QVERIFY(trim->isEnabled());
    QVERIFY(button(QStringLiteral("Cancel"))->isHidden());
    QVERIFY(child<QComboBox>("TrimmerQualityBox")->isEnabled());
    QVERIFY(!child<QComboBox>("TrimmerSampleRateBox")->isEnabled()); // still OPUS
}

// Cleared, the page shows nothing of the file that went: an empty bar and the first output
// name, not one made from that file's name.
void tst_TrimmerPage::clearReturnsToTheDropArea()
{
    page->showLoaded(loadedInfo(kDurationMs));
    // A full bar first, so clear() is seen to empty it.
    page->setProgress(1.0);
    auto* name = child<QLineEdit>("TrimmerFileNameEdit");
    QVERIFY(name->text().endsWith(QLatin1String("_trimmed")));
    // clear returns to the drop area and resets the name, the bar, the duration label and the
    // waveform.
    page->clear();
    QCOMPARE(name->text(), QStringLiteral("Trimmed Audio"));
    QCOMPARE(page->options().baseName, QStringLiteral("Trimmed Audio"));
    QCOMPARE(child<QStackedWidget>("TrimmerContentStack")->currentIndex(), 0);
    QVERIFY(!button(QStringLiteral("Trim Audio"))->isEnabled());
    QCOMPARE(child<QProgressBar>("TrimmerProgressBar")->value(), 0);
    QCOMPARE(child<QLabel>("TrimmerDurationLabel")->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(child<ov::WaveformWidget>("TrimmerWaveform")->duration(), 0);
}

void tst_TrimmerPage::progressRoundsHalfAway()
{
    // The bar counts thousandths: 0.0005 × 1000 = 0.5 rounds up to 1, 0.4994 gives 499.4 and
    // rounds to 499, and 1.0 gives 1000.
    auto* bar = child<QProgressBar>("TrimmerProgressBar");
    page->setProgress(0.0005);
    QCOMPARE(bar->value(), 1);
    page->setProgress(0.4994);
    QCOMPARE(bar->value(), 499);
    page->setProgress(1.0);
    QCOMPARE(bar->value(), 1000);
}

void tst_TrimmerPage::dropPassesTheFirstPath()
{
    QSignalSpy dropped(page.get(), &TrimmerPage::pathDropped);
    auto* area = page->findChild<ov::FileDropArea*>();
    // Two paths dropped at once give a single pathDropped carrying the first one.
    emit area->filesDropped({QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")});
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toString(), QStringLiteral("/a.mp3"));

    QSignalSpy browse(page.get(), &TrimmerPage::addFileRequested);
    // Browsing from the drop area and the Replace File button both ask for a file through
    // addFileRequested.
    emit area->browseRequested();
    button(QStringLiteral("Replace File"))->click();
    QCOMPARE(browse.count(), 2);
}

void tst_TrimmerPage::amplitudeSliderScalesTheWaveform()
{
    auto* slider = child<QSlider>("TrimmerAmplitudeSlider");
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    // The slider value is a percentage: 65 gives 0.65 and 200 gives 2.0.
    slider->setValue(65);
    QCOMPARE(waveform->currentAmplitudeScale(), 0.65);
    slider->setValue(200);
    QCOMPARE(waveform->currentAmplitudeScale(), 2.0);
}

// The shared player may hold another page's file: Play then loads this page's file first,
// so it never plays (or pauses) someone else's audio.
void tst_TrimmerPage::playPlaysThisPagesFile()
{
    page->showLoaded(loadedInfo(kDurationMs));
    // Another page's file is put in the shared player before each control is used.
    player->load(QStringLiteral("/elsewhere/other.wav"));
    // Play, Jump Start and a seek from the waveform each load this page's file back first.
    child<QPushButton>("TrimmerPlayButton")->click();
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));

    player->load(QStringLiteral("/elsewhere/other.wav"));
    child<QPushButton>("TrimmerJumpStart")->click();
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));
    player->load(QStringLiteral("/elsewhere/other.wav"));
    emit child<ov::WaveformWidget>("TrimmerWaveform")->seekRequested(1000);
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));
    // Stops the player so no playback outlasts the test.
    player->stop();
}

void tst_TrimmerPage::playheadFollowsOnlyThisPagesFile()
{
    page->showLoaded(loadedInfo(kDurationMs));
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    auto* position = child<QLabel>("TrimmerPositionLabel");
    auto* play = child<QPushButton>("TrimmerPlayButton");

    // While the player holds this page's file, its position moves the playhead and the clock
    // label, and its playing state switches the Play button's tooltip.
    emit player->positionChanged(4250);
    QCOMPARE(waveform->playheadPosition(), 4250);
    QCOMPARE(position->text(), QStringLiteral("00:00:04.250"));
    emit player->playingChanged(true);
    QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
    emit player->playingChanged(false);
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));

    // Once another file is loaded, position and playing reports leave the playhead, the clock and
    // the button as they were.
    player->load(QStringLiteral("/elsewhere/other.wav"));
    emit player->positionChanged(9000);
    QCOMPARE(waveform->playheadPosition(), 4250);
    QCOMPARE(position->text(), QStringLiteral("00:00:04.250"));
    emit player->playingChanged(true);
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));
    // The accessible name follows the same state as the tooltip.
    QCOMPARE(play->accessibleName(), QStringLiteral("Play"));
}

// The player loses a seek asked for while it still opens a file: Play after taking the
// player back from another page must still start at the selection, not at 0.
void tst_TrimmerPage::playStartsAtTheSelectionOnceTheFileIsOpen()
{
    ov::test::TestMedia media;
    // Two six-second stereo tones, one for this page and one for the player to hold first.
    const QString ours = media.sine(QStringLiteral("ours.wav"), 44100, 2, 6.0);
    const QString other = media.sine(QStringLiteral("other.wav"), 44100, 2, 6.0, 880);
    QVERIFY2(!ours.isEmpty() && !other.isEmpty(), qPrintable(media.lastError()));
    page->showLoaded(loadedInfo(6000, ours));
    // The selection starts at 3 s, so Play must seek there once this page's file is open again.
    child<TimeField>("TrimmerStartEdit")->setValueMs(3000);
    player->load(other);

    QSignalSpy positions(player.get(), &ov::MediaPlayerService::positionChanged);
    child<QPushButton>("TrimmerPlayButton")->click();
    OV_TRY_VERIFY(player->isPlaying(), 10000);
    // 3100 lies 100 ms past the start, which shows playback has run on from the selection.
    OV_TRY_VERIFY(player->position() >= 3100, 10000);
    QCOMPARE(player->currentPath(), ours);
    // Every reported position is 0 or at least 2990 ms: playback never ran from the file's start,
    // with 10 ms of slack below the 3000 ms selection.
    for (const QList<QVariant>& report : positions) {
        const qint64 ms = report.first().toLongLong();
        QVERIFY2(ms == 0 || ms >= 2990, qPrintable(QString::number(ms)));
    }
    QCOMPARE(child<QPushButton>("TrimmerPlayButton")->toolTip(), QStringLiteral("Pause"));

    // A second press pauses this page's own playback.
    child<QPushButton>("TrimmerPlayButton")->click();
    OV_TRY_VERIFY(!player->isPlaying(), 5000);
    // Stops the player so no playback outlasts the test.
    player->stop();
}

// At the window's smallest size the range and the transport do not fit in one line each.
void tst_TrimmerPage::narrowPageStacksTheRangeAndTheClock()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->showLoaded(loadedInfo(kDurationMs));
    auto* reset = child<QPushButton>("TrimmerResetRange");
    auto* start = child<TimeField>("TrimmerStartEdit");
    // At 1200 px wide, Reset Range sits on the same line as the Start field.
    OV_TRY_COMPARE(reset->y(), start->y(), 5000); // wide: one line

    // At 690 px wide, Reset Range wraps below the Start field and the clock label goes below the
    // Play button.
    page->resize(690, 800);
    OV_TRY_VERIFY(reset->y() > start->y(), 5000);
    auto* position = child<QLabel>("TrimmerPositionLabel");
    const QPoint clock = position->mapTo(page.get(), QPoint(0, 0));
    const QPoint play = child<QPushButton>("TrimmerPlayButton")->mapTo(page.get(), QPoint(0, 0));
    QVERIFY(clock.y() > play.y());
    // The Length field still gets at least the width a TimeField asks for to show its time.
    QVERIFY(child<TimeField>("TrimmerLengthEdit")->width() >= start->minimumSizeHint().width());

    page->resize(1200, 800);
    // Widening again puts them back on one line.
    OV_TRY_COMPARE(reset->y(), start->y(), 5000);
}

// QTEST_MAIN starts the application object the widgets need.
QTEST_MAIN(tst_TrimmerPage)
#include "tst_trimmerpage.moc"
