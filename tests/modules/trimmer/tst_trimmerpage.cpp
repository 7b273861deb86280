#include "FileDropArea.h"
#include "MediaPlayerService.h"
#include "TestMedia.h"
#include "TrimmerPage.h"
#include "WaveformWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using ov::TrimmerPage;

namespace {

constexpr qint64 kDurationMs = 75000;

QTime at(qint64 ms)
{
    return QTime(0, 0).addMSecs(int(ms));
}

qint64 msOf(const QTimeEdit* edit)
{
    return QTime(0, 0).msecsTo(edit->time());
}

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
    void lengthMovesTheEnd();
    void draggedHandlesUpdateTheEditsWithoutEcho();
    void resetRangeSelectsEverything();
    void emptyAndOverlongFiles();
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
    template <typename T>
    T* child(const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    QPushButton* button(const QString& text) const;
    void dragHandle(qint64 fromMs, qint64 toMs);

    std::unique_ptr<ov::MediaPlayerService> player;
    std::unique_ptr<TrimmerPage> page;
};

void tst_TrimmerPage::init()
{
    player = std::make_unique<ov::MediaPlayerService>();
    page = std::make_unique<TrimmerPage>(player.get());
    page->resize(1200, 800);
}

void tst_TrimmerPage::cleanup()
{
    page.reset();
    player.reset();
}

QPushButton* tst_TrimmerPage::button(const QString& text) const
{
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
    auto* stack = child<QStackedWidget>("TrimmerContentStack");
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!button(QStringLiteral("Trim Audio"))->isEnabled());
    QVERIFY(button(QStringLiteral("Cancel"))->isHidden());
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerEndEdit")), 0);
    QCOMPARE(child<QTimeEdit>("TrimmerEndEdit")->maximumTime(), QTime(23, 59, 59, 999));
}

void tst_TrimmerPage::showLoadedFillsTheView()
{
    page->showLoaded(loadedInfo(kDurationMs));

    QCOMPARE(child<QStackedWidget>("TrimmerContentStack")->currentIndex(), 1);
    QCOMPARE(child<QLabel>("TrimmerFileName")->text(), QStringLiteral("song.mp3"));
    auto* loadedView = page->findChild<QWidget*>(QStringLiteral("TrimmerLoadedView"));
    QCOMPARE(loadedView->findChild<QLabel*>(QStringLiteral("Muted"))->text(),
             QStringLiteral("00:01:15 · 44100 · 1.5 MB"));
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerStartEdit")), 0);
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerEndEdit")), kDurationMs);
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerLengthEdit")), kDurationMs);
    QCOMPARE(child<QTimeEdit>("TrimmerEndEdit")->maximumTime(), at(kDurationMs));
    QCOMPARE(child<QLabel>("TrimmerDurationLabel")->text(), QStringLiteral("00:01:15.000"));
    QCOMPARE(child<QLineEdit>("TrimmerFileNameEdit")->text(), QStringLiteral("song_trimmed"));
    QVERIFY(button(QStringLiteral("Trim Audio"))->isEnabled());
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));

    QStringList marks;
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
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");

    // The start is typed first, then the end.
    static const struct
    {
        const char* name;
        qint64 typedStart;
        qint64 typedEnd;
        qint64 start;
        qint64 end;
    } cases[] = {
        {"inside the file", 10000, 20500, 10000, 20500},
        {"end before start moves the end to the start", 30000, 20000, 30000, 30000},
        {"start after the end drags the end along", 80000, 80000, kDurationMs, kDurationMs},
        {"end beyond the file stops at its end", 5000, 99000, 5000, kDurationMs},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.typedStart << c.typedEnd << c.start << c.end;
}

void tst_TrimmerPage::editsKeepTheRangeWhole()
{
    QFETCH(qint64, typedStart);
    QFETCH(qint64, typedEnd);
    QFETCH(qint64, start);
    QFETCH(qint64, end);

    page->showLoaded(loadedInfo(kDurationMs));
    auto* startEdit = child<QTimeEdit>("TrimmerStartEdit");
    auto* endEdit = child<QTimeEdit>("TrimmerEndEdit");
    endEdit->setTime(at(40000));
    startEdit->setTime(at(typedStart));
    if (typedStart > 40000)
        QCOMPARE(msOf(endEdit), msOf(startEdit)); // the start is never moved by the rule
    endEdit->setTime(at(typedEnd));

    QCOMPARE(msOf(startEdit), start);
    QCOMPARE(msOf(endEdit), end);
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerLengthEdit")), end - start);
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    QCOMPARE(waveform->selectionStart(), start);
    QCOMPARE(waveform->selectionEnd(), end);
    QCOMPARE(page->options().startMs, start);
    QCOMPARE(page->options().endMs, end);
}

void tst_TrimmerPage::lengthMovesTheEnd()
{
    page->showLoaded(loadedInfo(kDurationMs));
    auto* startEdit = child<QTimeEdit>("TrimmerStartEdit");
    auto* endEdit = child<QTimeEdit>("TrimmerEndEdit");
    auto* lengthEdit = child<QTimeEdit>("TrimmerLengthEdit");
    QVERIFY(!lengthEdit->isReadOnly());
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");

    startEdit->setTime(at(12000));
    lengthEdit->setTime(at(15250));
    QCOMPARE(msOf(endEdit), 27250);
    QCOMPARE(msOf(startEdit), 12000);
    QCOMPARE(waveform->selectionEnd(), 27250);

    // More than the file holds after the start: the end stops at the file's end and the
    // length says what is really selected.
    lengthEdit->setTime(at(70000));
    QCOMPARE(msOf(endEdit), kDurationMs);
    QCOMPARE(msOf(lengthEdit), kDurationMs - 12000);
    QCOMPARE(page->options().endMs, kDurationMs);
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
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->showLoaded(loadedInfo(kDurationMs));
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    auto* startEdit = child<QTimeEdit>("TrimmerStartEdit");
    auto* endEdit = child<QTimeEdit>("TrimmerEndEdit");
    QSignalSpy dragged(waveform, &ov::WaveformWidget::selectionChanged);
    QSignalSpy startChanges(startEdit, &QTimeEdit::timeChanged);
    QSignalSpy endChanges(endEdit, &QTimeEdit::timeChanged);

    dragHandle(0, 20000);
    dragHandle(kDurationMs, 50000);
    QVERIFY(dragged.count() >= 2);
    QCOMPARE(msOf(startEdit), waveform->selectionStart());
    QCOMPARE(msOf(endEdit), waveform->selectionEnd());
    QVERIFY(qAbs(waveform->selectionStart() - 20000) < 500);
    QVERIFY(qAbs(waveform->selectionEnd() - 50000) < 500);
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerLengthEdit")),
             waveform->selectionEnd() - waveform->selectionStart());
    // The edits were written with their signals held back: nothing came back to the view.
    QCOMPARE(startChanges.count(), 0);
    QCOMPARE(endChanges.count(), 0);

    // And the other way: a typed time moves the handle without a drag signal.
    const int dragsBefore = int(dragged.count());
    startEdit->setTime(at(10000));
    QCOMPARE(waveform->selectionStart(), 10000);
    QCOMPARE(int(dragged.count()), dragsBefore);
}

void tst_TrimmerPage::resetRangeSelectsEverything()
{
    page->showLoaded(loadedInfo(kDurationMs));
    child<QTimeEdit>("TrimmerStartEdit")->setTime(at(10000));
    child<QTimeEdit>("TrimmerEndEdit")->setTime(at(20000));
    child<QPushButton>("TrimmerResetRange")->click();
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerStartEdit")), 0);
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerEndEdit")), kDurationMs);
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerLengthEdit")), kDurationMs);
    QCOMPARE(child<ov::WaveformWidget>("TrimmerWaveform")->selectionEnd(), kDurationMs);
}

void tst_TrimmerPage::emptyAndOverlongFiles()
{
    page->showLoaded(loadedInfo(0));
    QCOMPARE(child<QTimeEdit>("TrimmerEndEdit")->maximumTime(), QTime(0, 0));
    child<QTimeEdit>("TrimmerEndEdit")->setTime(at(5000));
    QCOMPARE(page->options().endMs, 0);
    QCOMPARE(page->options().startMs, 0);

    const qint64 day = 25LL * 3600 * 1000;
    page->showLoaded(loadedInfo(day));
    QCOMPARE(msOf(child<QTimeEdit>("TrimmerEndEdit")), 86399999);
    child<QPushButton>("TrimmerResetRange")->click();
    QCOMPARE(child<ov::WaveformWidget>("TrimmerWaveform")->selectionEnd(), day);
    QCOMPARE(page->options().endMs, 86399999);
}

void tst_TrimmerPage::formatRule()
{
    auto* format = child<QComboBox>("TrimmerFormatBox");
    auto* quality = child<QComboBox>("TrimmerQualityBox");
    auto* rate = child<QComboBox>("TrimmerSampleRateBox");
    quality->setCurrentIndex(2);

    format->setCurrentText(QStringLiteral("OPUS"));
    QCOMPARE(rate->currentData().toInt(), 48000);
    QVERIFY(!rate->isEnabled());
    format->setCurrentText(QStringLiteral("MP3"));
    QVERIFY(rate->isEnabled());
    QCOMPARE(rate->currentData().toInt(), 48000);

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
    ov::TrimmerOptions options = page->options();
    QCOMPARE(options.format, QStringLiteral("MP3"));
    QCOMPARE(options.bitrateKbps, 0);
    QCOMPARE(options.sampleRate, 0);
    QCOMPARE(options.channels, 2);
    QCOMPARE(options.baseName, QStringLiteral("Trimmed Audio"));
    QVERIFY(!options.overwrite);

    child<QComboBox>("TrimmerFormatBox")->setCurrentText(QStringLiteral("FLAC"));
    child<QComboBox>("TrimmerQualityBox")->setCurrentIndex(1);
    child<QComboBox>("TrimmerSampleRateBox")->setCurrentIndex(3);
    child<QComboBox>("TrimmerChannelsBox")->setCurrentIndex(1);
    child<QLineEdit>("TrimmerFileNameEdit")->setText(QStringLiteral("   "));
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
    page->setRunning(true);
    page->setRunning(false);
    QVERIFY(!trim->isEnabled()); // nothing loaded yet

    page->showLoaded(loadedInfo(kDurationMs));
    child<QComboBox>("TrimmerFormatBox")->setCurrentText(QStringLiteral("OPUS"));
    page->setRunning(true);
    QVERIFY(!trim->isEnabled());
    QVERIFY(button(QStringLiteral("Cancel"))->isVisibleTo(page.get()));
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

    page->setRunning(false);
    QVERIFY(trim->isEnabled());
    QVERIFY(button(QStringLiteral("Cancel"))->isHidden());
    QVERIFY(child<QComboBox>("TrimmerQualityBox")->isEnabled());
    QVERIFY(!child<QComboBox>("TrimmerSampleRateBox")->isEnabled()); // still OPUS
}

void tst_TrimmerPage::clearReturnsToTheDropArea()
{
    page->showLoaded(loadedInfo(kDurationMs));
    page->setProgress(1.0);
    page->clear();
    QCOMPARE(child<QStackedWidget>("TrimmerContentStack")->currentIndex(), 0);
    QVERIFY(!button(QStringLiteral("Trim Audio"))->isEnabled());
    QCOMPARE(child<QProgressBar>("TrimmerProgressBar")->value(), 0);
    QCOMPARE(child<QLabel>("TrimmerDurationLabel")->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(child<ov::WaveformWidget>("TrimmerWaveform")->duration(), 0);
}

void tst_TrimmerPage::progressRoundsHalfAway()
{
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
    emit area->filesDropped({QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")});
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toString(), QStringLiteral("/a.mp3"));

    QSignalSpy browse(page.get(), &TrimmerPage::addFileRequested);
    emit area->browseRequested();
    button(QStringLiteral("Replace File"))->click();
    QCOMPARE(browse.count(), 2);
}

void tst_TrimmerPage::amplitudeSliderScalesTheWaveform()
{
    auto* slider = child<QSlider>("TrimmerAmplitudeSlider");
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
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
    player->load(QStringLiteral("/elsewhere/other.wav"));
    child<QPushButton>("TrimmerPlayButton")->click();
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));

    player->load(QStringLiteral("/elsewhere/other.wav"));
    child<QPushButton>("TrimmerJumpStart")->click();
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));
    player->load(QStringLiteral("/elsewhere/other.wav"));
    emit child<ov::WaveformWidget>("TrimmerWaveform")->seekRequested(1000);
    QCOMPARE(player->currentPath(), QStringLiteral("/music/song.mp3"));
    player->stop();
}

void tst_TrimmerPage::playheadFollowsOnlyThisPagesFile()
{
    page->showLoaded(loadedInfo(kDurationMs));
    auto* waveform = child<ov::WaveformWidget>("TrimmerWaveform");
    auto* position = child<QLabel>("TrimmerPositionLabel");
    auto* play = child<QPushButton>("TrimmerPlayButton");

    emit player->positionChanged(4250);
    QCOMPARE(waveform->playheadPosition(), 4250);
    QCOMPARE(position->text(), QStringLiteral("00:00:04.250"));
    emit player->playingChanged(true);
    QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
    emit player->playingChanged(false);
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));

    player->load(QStringLiteral("/elsewhere/other.wav"));
    emit player->positionChanged(9000);
    QCOMPARE(waveform->playheadPosition(), 4250);
    QCOMPARE(position->text(), QStringLiteral("00:00:04.250"));
    emit player->playingChanged(true);
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));
    QCOMPARE(play->accessibleName(), QStringLiteral("Play"));
}

// The player loses a seek asked for while it still opens a file: Play after taking the
// player back from another page must still start at the selection, not at 0.
void tst_TrimmerPage::playStartsAtTheSelectionOnceTheFileIsOpen()
{
    ov::test::TestMedia media;
    const QString ours = media.sine(QStringLiteral("ours.wav"), 44100, 2, 6.0);
    const QString other = media.sine(QStringLiteral("other.wav"), 44100, 2, 6.0, 880);
    QVERIFY2(!ours.isEmpty() && !other.isEmpty(), qPrintable(media.lastError()));
    page->showLoaded(loadedInfo(6000, ours));
    child<QTimeEdit>("TrimmerStartEdit")->setTime(at(3000));
    player->load(other);

    QSignalSpy positions(player.get(), &ov::MediaPlayerService::positionChanged);
    child<QPushButton>("TrimmerPlayButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 3100, 10000);
    QCOMPARE(player->currentPath(), ours);
    for (const QList<QVariant>& report : positions) {
        const qint64 ms = report.first().toLongLong();
        QVERIFY2(ms == 0 || ms >= 2990, qPrintable(QString::number(ms)));
    }
    QCOMPARE(child<QPushButton>("TrimmerPlayButton")->toolTip(), QStringLiteral("Pause"));

    // A second press pauses this page's own playback.
    child<QPushButton>("TrimmerPlayButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 5000);
    player->stop();
}

// At the window's smallest size the range and the transport do not fit in one line each.
void tst_TrimmerPage::narrowPageStacksTheRangeAndTheClock()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->showLoaded(loadedInfo(kDurationMs));
    auto* reset = child<QPushButton>("TrimmerResetRange");
    auto* start = child<QTimeEdit>("TrimmerStartEdit");
    QTRY_COMPARE(reset->y(), start->y()); // wide: one line

    page->resize(690, 800);
    QTRY_VERIFY(reset->y() > start->y());
    auto* position = child<QLabel>("TrimmerPositionLabel");
    const QPoint clock = position->mapTo(page.get(), QPoint(0, 0));
    const QPoint play = child<QPushButton>("TrimmerPlayButton")->mapTo(page.get(), QPoint(0, 0));
    QVERIFY(clock.y() > play.y());
    QVERIFY(child<QTimeEdit>("TrimmerLengthEdit")->width() >= start->minimumSizeHint().width());

    page->resize(1200, 800);
    QTRY_COMPARE(reset->y(), start->y());
}

QTEST_MAIN(tst_TrimmerPage)
#include "tst_trimmerpage.moc"
