/*
 * Checks the widget that shows one file in the compressor's list. Each slot builds CompressorItem
 * values by hand, constructs a CompressorFileRow from them, and reads back child widgets by object
 * name, such as RowDetails, RowCompressed or RowSaved. The data-driven slots pair a _data table
 * with a test that fetches one row at a time, so each table row becomes its own named case. Every
 * slot except callbacks passes empty callbacks. Some slots show the row and grab its pixels, or
 * raise a tool tip or message box, so they need a windowing platform.
 */
#include "CompressorFileRow.h"
#include "DetailsLine.h"
#include "FileUtils.h"
#include "TestWait.h"

#include <QCheckBox>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

using namespace ov;

namespace {

// Placeholder the row writes where a value has no meaning for the item's status, such as the
// compressed size of a queued or failed file.
const QString kDash = QStringLiteral("\u2014");

// Builds an item as though probing succeeded: status Ready, valid info and one stereo 44100 Hz
// stream at 320000 bit/s. Callers vary only the path, size and duration; the duration defaults to
// one minute.
CompressorItem probedItem(const QString& path, qint64 sizeBytes, qint64 durationMs = 60000)
{
    CompressorItem item;
    item.path = path;
    item.status = QStringLiteral("Ready");
    item.info.valid = true;
    item.info.sizeBytes = sizeBytes;
    item.info.durationMs = durationMs;
    AudioStreamInfo stream;
    stream.channels = 2;
    stream.sampleRate = 44100;
    stream.bitRate = 320000;
    item.info.audioStreams.append(stream);
    return item;
}

QString labelText(const CompressorFileRow& row, const char* name)
{
    // The label is looked up by object name. A missing child yields "<missing>", so a comparison
    // fails with a readable value instead of dereferencing null.
    auto* label = row.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// How many pixels of the label, drawn, are `colour` (within a step or two of rounding).
int pixelsIn(QLabel* label, const QColor& colour)
{
    // grab() renders the label as it is actually drawn, so the count reflects the palette or style
    // sheet in effect rather than any property value.
    const QImage image = label->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ by up to 2 to absorb antialiasing and rounding at glyph
            // edges; alpha is not compared.
            if (std::abs(pixel.red() - colour.red()) <= 2 && std::abs(pixel.green() - colour.green()) <= 2
                && std::abs(pixel.blue() - colour.blue()) <= 2)
                ++count;
        }
    }
    return count;
}

QLabel* label(const CompressorFileRow& row, const char* name)
{
    // Returns null when no child has that name; callers dereference the result directly.
    return row.findChild<QLabel*>(QLatin1String(name));
}

} // namespace

// Each private slot is a test case; a slot named X_data supplies rows that QTest feeds to slot X
// one at a time.
class tst_CompressorFileRow : public QObject
{
    Q_OBJECT

private slots:
    void details_data();
    void details();
    void badge_data();
    void badge();
    void sizes_data();
    void sizes();
    void finishedRowShowsRealSize();
    void originalSizeFallsBackToDisk();
    void progress_data();
    void progress();
    void limitNoteInEveryState();
    void failedFileSaysWhy_data();
    void failedFileSaysWhy();
    void failureToolTipKeepsItsColours();
    void detailsLinkOpensTheToolsWords();
    void callbacks();
};

void tst_CompressorFileRow::details_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<qint64>("streamBitRate");
    QTest::addColumn<qint64>("containerBitRate");
    QTest::addColumn<QString>("expected");

    // The expected line joins channels, rate in kHz and kbps with spaced middle dots. 22050 Hz is
    // 22.05 kHz, shown as 22.1; 48000 drops the decimal; 127500 bit/s is 127.5 kbps, rounded half
    // up to 128. With no stream rate, the container's 1411200 gives 1411; with neither rate, the
    // kbps part is dropped.
    static const struct {
        const char* name;
        bool valid;
        const char* status;
        int channels;
        int sampleRate;
        qint64 streamBitRate;
        qint64 containerBitRate;
        const char* expected;
    } cases[] = {
        {"stereo 44.1", true, "Ready", 2, 44100, 320000, 0, "Stereo  \u00B7  44.1kHz  \u00B7  320kbps"},
        {"mono 22050 rounds to one decimal", true, "Ready", 1, 22050, 64000, 0, "Mono  \u00B7  22.1kHz  \u00B7  64kbps"},
        {"six channels whole kHz", true, "Done", 6, 48000, 0, 1411200, "6 channels  \u00B7  48kHz  \u00B7  1411kbps"},
        {"no bit rate anywhere", true, "Ready", 2, 48000, 0, 0, "Stereo  \u00B7  48kHz"},
        {"bit rate rounds half up", true, "Ready", 2, 32000, 127500, 0, "Stereo  \u00B7  32kHz  \u00B7  128kbps"},
        {"unsupported", false, "Unsupported", 0, 0, 0, 0, "Audio file"},
        {"analyzing", false, "Analyzing", 0, 0, 0, 0, "Analyzing audio properties..."},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << c.valid << QString::fromLatin1(c.status) << c.channels << c.sampleRate
                              << c.streamBitRate << c.containerBitRate << QString::fromUtf8(c.expected);
    }
}

void tst_CompressorFileRow::details()
{
    QFETCH(bool, valid);
    QFETCH(QString, status);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(qint64, streamBitRate);
    QFETCH(qint64, containerBitRate);

    CompressorItem item;
    item.path = QStringLiteral("/music/a.wav");
    item.status = status;
    item.info.valid = valid;
    item.info.bitRate = containerBitRate;
    // Only a valid item gets a stream; invalid rows fall back to status-based text such as "Audio
    // file" or the analyzing message.
    if (valid) {
        AudioStreamInfo stream;
        stream.channels = channels;
        stream.sampleRate = sampleRate;
        stream.bitRate = streamBitRate;
        item.info.audioStreams.append(stream);
    }
    // Empty callbacks suffice because this case never clicks the checkbox or the remove button.
    const CompressorFileRow row(item, {}, {});
    QTEST(labelText(row, "RowDetails"), "expected");
    // The name label shows only the file name, while its tool tip carries the full path.
    QCOMPARE(labelText(row, "RowName"), QStringLiteral("a.wav"));
    QCOMPARE(label(row, "RowName")->toolTip(), item.path);
}

void tst_CompressorFileRow::failedFileSaysWhy_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("probeMessage");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    // A probe message with an empty failure gives the generic damaged-file words. Its details keep
    // the message but drop the " @ 0x..." address inside the bracket.
    QTest::newRow("unreadable")
        << false << "Unsupported"
        << "[mp3 @ 0x563a2325a180] Failed to read frame size: Could not seek to 1029.\n/music/a.mp3: Invalid argument"
        << "" << "The file is not an audio file, or it is damaged."
        << "[mp3] Failed to read frame size: Could not seek to 1029.\n/music/a.mp3: Invalid argument";
    // The run failure is recognised by its disk-full line: the plain words summarise it, and the
    // bracketed address in the log is stripped while the other lines stay unchanged.
    QTest::newRow("run failed on a full disk")
        << true << "Failed" << ""
        << "Input #0, wav, from '/music/a.mp3':\n[mp3 @ 0x1f] x\nError writing trailer of /o/a.mp3: No space left on device"
        << "The disk is full."
        << "Input #0, wav, from '/music/a.mp3':\n[mp3] x\nError writing trailer of /o/a.mp3: No space left on device";
    // A failure that carries no tool output is shown verbatim and gets no details, so the Details
    // button stays hidden.
    QTest::newRow("run failed, our own words") << true << "Failed" << ""
                                               << "The output file would replace the source file."
                                               << "The output file would replace the source file." << "";
    // A file compressed again is no longer failed: its details come back.
    QTest::newRow("queued again") << true << "Queued" << "" << "No space left on device" << "Stereo  \u00B7  44.1kHz"
                                  << "";
}

// A file that could not be read, or whose run failed, says why in plain words on its row and
// in the row's tool tip; what the tools said (without ffmpeg's addresses) waits behind the
// line's Details link, which only a failure with such words has.
void tst_CompressorFileRow::failedFileSaysWhy()
{
    QFETCH(bool, valid);
    QFETCH(QString, status);
    QFETCH(QString, probeMessage);
    QFETCH(QString, failure);
    QFETCH(QString, text);
    QFETCH(QString, details);
    CompressorItem item;
    item.path = QStringLiteral("/music/a.mp3");
    item.status = status;
    item.info.valid = valid;
    item.info.errorMessage = probeMessage;
    if (valid) {
        AudioStreamInfo stream;
        stream.channels = 2;
        stream.sampleRate = 44100;
        item.info.audioStreams.append(stream);
    }
    item.failure = failure;
    // Both a probe message and a run failure can be set, so the row must choose by status and
    // validity which one, if any, to report.
    const CompressorFileRow row(item, {}, {});
    QCOMPARE(labelText(row, "RowDetails"), text);
    QCOMPARE(label(row, "RowDetails")->toolTip(), text);
    // findChild without a name takes the first DetailsLine child; the row is expected to have
    // exactly the details line of this type.
    auto* line = row.findChild<DetailsLine*>();
    QVERIFY(line);
    QCOMPARE(line->details(), details);
    // isHidden is used rather than isVisible because this row is never shown, so every child would
    // read as invisible.
    QCOMPARE(!line->detailsButton()->isHidden(), !details.isEmpty());
}

// The tool tip of a failure's line keeps the tool tips' own colours: the line's red on the
// tool tip's dark background could hardly be read.
void tst_CompressorFileRow::failureToolTipKeepsItsColours()
{
    CompressorItem item;
    item.path = QStringLiteral("/music/a.mp3");
    item.status = QStringLiteral("Unsupported");
    item.info.errorMessage = QStringLiteral("[mp3 @ 0x1] Failed to read frame size\n/music/a.mp3: Invalid argument");
    // Not const, because the row is resized and shown before its palette and tool tip are read.
    CompressorFileRow row(item, {}, {});
    row.resize(600, 64);
    row.show();
    // Waits until the window is exposed, so the tool tip shown next is positioned against a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QLabel* details = label(row, "RowDetails");
    // The line's colour is checked first, so the inequality further down proves the tip replaced
    // it rather than that the line never had it.
    const QColor red(0xDC, 0x26, 0x26);
    QCOMPARE(details->palette().color(QPalette::WindowText), red);

    // Shows the row's own tool tip text at a point inside the details label, as hovering there
    // would.
    QToolTip::showText(details->mapToGlobal(QPoint(2, 2)), details->toolTip(), details);
    QWidget* tip = nullptr;
    // The tip is a top-level QTipLabel. The immediately invoked lambda scans for a visible one,
    // and its result is assigned to tip inside the condition that OV_TRY_VERIFY checks with 5000
    // as its limit.
    OV_TRY_VERIFY((tip = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return widget;
        }
        return static_cast<QWidget*>(nullptr);
    }()) != nullptr, 5000);
    // Polishing applies the style to the tip before its palette is read.
    tip->ensurePolished();
    QVERIFY(tip->palette().color(QPalette::WindowText) != red);
    // Hiding the tip keeps it from staying on screen into later slots.
    QToolTip::hideText();
}

// The Details link shows what the tools said in a box, under the plain words.
void tst_CompressorFileRow::detailsLinkOpensTheToolsWords()
{
    CompressorItem item;
    item.path = QStringLiteral("/music/a.mp3");
    item.status = QStringLiteral("Unsupported");
    item.info.errorMessage = QStringLiteral("[mp3 @ 0x563a2325a180] Failed to read frame size: Could not seek to 1077.\n"
                                            "/music/a.mp3: Invalid argument");
    CompressorFileRow row(item, {}, {});
    row.resize(600, 64);
    row.show();
    auto* line = row.findChild<DetailsLine*>();
    // isVisible works here, unlike in failedFileSaysWhy, because this row has been shown.
    QVERIFY(line && line->detailsButton()->isVisible());

    QString title;
    QString text;
    QString details;
    // Queued before the click because click() blocks inside the message box's own event loop,
    // which runs this timer. The timer records the box's texts and accepts the box so click()
    // returns. If no modal box is active, the captured strings stay empty and the comparisons
    // below fail.
    QTimer::singleShot(0, &row, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        details = box->detailedText();
        box->accept();
    });
    line->detailsButton()->click();
    // The title is the file name, the text is the plain words, and the detailed text is the probe
    // message without its address.
    QCOMPARE(title, QStringLiteral("a.mp3"));
    QCOMPARE(text, QStringLiteral("The file is not an audio file, or it is damaged."));
    QCOMPARE(details, QStringLiteral("[mp3] Failed to read frame size: Could not seek to 1077.\n/music/a.mp3: Invalid argument"));
}

void tst_CompressorFileRow::badge_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colours");

    // The suffix is matched case-insensitively and shown in upper case, and a path without a
    // suffix shows AUDIO. Some formats share a colour pair: aac with m4a, and ogg, opus and the
    // no-suffix case with each other.
    static const struct {
        const char* name;
        const char* path;
        const char* text;
        const char* colours;
    } cases[] = {
        {"no suffix", "/music/track", "AUDIO", "background:#F0EAFE;color:#7957C8;"},
        {"mixed case mp3", "/music/a.Mp3", "MP3", "background:#E7F1FF;color:#0B6BFF;"},
        {"wav", "/music/a.wav", "WAV", "background:#FFF3D6;color:#FF7A00;"},
        {"flac", "/music/a.flac", "FLAC", "background:#E7F9EC;color:#16A34A;"},
        {"aac", "/music/a.aac", "AAC", "background:#FFE8F0;color:#E91E63;"},
        {"m4a", "/music/a.m4a", "M4A", "background:#FFE8F0;color:#E91E63;"},
        {"ogg", "/music/a.ogg", "OGG", "background:#F0EAFE;color:#7957C8;"},
        {"opus", "/music/a.opus", "OPUS", "background:#F0EAFE;color:#7957C8;"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.path) << QString::fromLatin1(c.text)
                              << QString::fromLatin1(c.colours);
    }
}

void tst_CompressorFileRow::badge()
{
    QFETCH(QString, path);
    QFETCH(QString, colours);
    // The size is irrelevant here; probedItem only makes the row look probed.
    const CompressorFileRow row(probedItem(path, 1000), {}, {});
    QTEST(labelText(row, "RowBadge"), "text");
    // The whole style sheet is compared: a fixed shape prefix followed by the format's background
    // and text colours.
    QCOMPARE(label(row, "RowBadge")->styleSheet(),
             QStringLiteral("font-size:11px;font-weight:700;border:none;border-radius:5px;") + colours);
}

void tst_CompressorFileRow::sizes_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<qint64>("original");
    QTest::addColumn<qint64>("estimate");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("savedTip");

    const QString larger = QStringLiteral("Target size is larger than the original file");
    // The saved share is (estimate - original) / original as a percentage. 1200000 of 3000000
    // gives -60%, 3300000 gives +10%, and 1 to 2 gives +100%. 1 to 9e12 would be 9e14 percent, so
    // it is clamped to the int maximum. Statuses other than Ready and Done show the dash in the
    // last tone.
    static const struct {
        const char* name;
        const char* status;
        qint64 original;
        qint64 estimate;
        const char* note;
        const char* saved;
        const char* colour;
        bool largerTip;
    } cases[] = {
        {"smaller", "Ready", 3000000, 1200000, "", "-60%", "#16A34A", false},
        {"equal", "Ready", 3000000, 3000000, "", "0%", "#16A34A", false},
        {"larger", "Ready", 3000000, 3300000, "", "+10%", "#F59E0B", true},
        {"larger with a note", "Done", 3000000, 3300000, "Limited.", "+10%", "#F59E0B", true},
        {"smaller with a note", "Ready", 3000000, 1500000, "Limited.", "-50%", "#16A34A", false},
        {"tiny original counts as one byte", "Ready", 1, 2, "", "+100%", "#F59E0B", true},
        {"huge growth is clamped", "Ready", 1, 9000000000000LL, "", "+2147483647%", "#F59E0B", true},
        {"queued shows nothing", "Queued", 3000000, 1200000, "", "\u2014", "#94A3B8", false},
        {"failed shows nothing", "Failed", 3000000, 1200000, "", "\u2014", "#94A3B8", false},
        {"analyzing shows nothing", "Analyzing", 3000000, 1200000, "", "\u2014", "#94A3B8", false},
    };
    for (const auto& c : cases) {
        const QString note = QString::fromLatin1(c.note);
        QString tip;
        // Expected saved tip: a larger estimate puts the fixed warning after any note, on its own
        // line. Otherwise the tip is the note alone, except in the dash tone, where it is empty.
        if (c.largerTip)
            tip = note.isEmpty() ? larger : note + QLatin1Char('\n') + larger;
        else if (QString::fromLatin1(c.colour) != QLatin1String("#94A3B8"))
            tip = note;
        QTest::newRow(c.name) << QString::fromLatin1(c.status) << c.original << c.estimate << note
                              << QString::fromUtf8(c.saved) << QString::fromLatin1(c.colour) << tip;
    }
}

void tst_CompressorFileRow::sizes()
{
    QFETCH(QString, status);
    QFETCH(qint64, original);
    QFETCH(qint64, estimate);
    QFETCH(QString, note);
    QFETCH(QString, colour);

    CompressorItem item = probedItem(QStringLiteral("/music/a.wav"), original);
    item.status = status;
    item.estimatedBytes = estimate;
    item.limitNote = note;
    const CompressorFileRow row(item, {}, {});

    // Only Ready and Done show a compressed size; the original size is shown in every status.
    const bool shown = status == QLatin1String("Ready") || status == QLatin1String("Done");
    QCOMPARE(labelText(row, "RowOriginal"), FileUtils::humanFileSize(original));
    QCOMPARE(labelText(row, "RowCompressed"), shown ? FileUtils::humanFileSize(estimate) : kDash);
    // RowCompressed's tip is the note whatever the status, even when the label itself shows the
    // dash.
    QCOMPARE(label(row, "RowCompressed")->toolTip(), note);
    QTEST(labelText(row, "RowSaved"), "saved");
    // The share is drawn in its tone's colour, and in no other tone's.
    for (const char* tone : {"#16A34A", "#F59E0B", "#94A3B8"}) {
        // The expected tone must appear and the other two must not, so a label drawn partly in a
        // wrong tone still fails.
        const int pixels = pixelsIn(label(row, "RowSaved"), QColor(QLatin1String(tone)));
        QVERIFY2(colour == QLatin1String(tone) ? pixels > 0 : pixels == 0, tone);
    }
    QTEST(label(row, "RowSaved")->toolTip(), "savedTip");
}

void tst_CompressorFileRow::finishedRowShowsRealSize()
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("a_compressed.mp3"));
    QFile file(output);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 2500 bytes on disk differs from the 5000 estimate, so the label shows which value the row
    // used.
    file.write(QByteArray(2500, 'x'));
    file.close();

    CompressorItem item = probedItem(QStringLiteral("/music/a.wav"), 10000);
    item.estimatedBytes = 5000;
    item.outputPath = output;
    item.status = QStringLiteral("Done");
    CompressorFileRow row(item, {}, {});
    QCOMPARE(labelText(row, "RowCompressed"), FileUtils::humanFileSize(2500));
    // The saved share uses the real size: (2500 - 10000) / 10000 = -75%.
    QCOMPARE(labelText(row, "RowSaved"), QStringLiteral("-75%"));

    // Without an estimate the bit rate and duration stand in for it.
    item.outputPath.clear();
    item.estimatedBytes = 0;
    item.bitrateKbps = 128;
    item.info.durationMs = 1000;
    // setItem reuses the same row, so its labels must follow the new item rather than keep the
    // values from construction.
    row.setItem(item);
    // 128 kbps for 1000 ms is 128000 bits, which is 16000 bytes.
    QCOMPARE(labelText(row, "RowCompressed"), FileUtils::humanFileSize(16000));
}

void tst_CompressorFileRow::originalSizeFallsBackToDisk()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.wav"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4000, 'x'));
    file.close();

    // sizeBytes 0 makes the row take the source's size from disk, 4000 bytes, so the 2000 estimate
    // is -50%.
    CompressorItem item = probedItem(source, 0);
    item.estimatedBytes = 2000;
    const CompressorFileRow row(item, {}, {});
    QCOMPARE(labelText(row, "RowOriginal"), FileUtils::humanFileSize(4000));
    QCOMPARE(labelText(row, "RowSaved"), QStringLiteral("-50%"));
}

void tst_CompressorFileRow::progress_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("percent");
    // The bar spans 0 to 1000, so progress 0.456 gives 456, while the percent label rounds 45.6 to
    // 46%.
    QTest::newRow("compressing") << "Compressing" << 0.456 << 456 << "46%";
    QTest::newRow("done") << "Done" << 1.0 << 1000 << "100%";
    // ffmpeg may have read the whole source before the run failed: nothing was made.
    QTest::newRow("failed after the whole source") << "Failed" << 1.0 << 0 << QStringLiteral("\u2014");
    // Failed resets both the bar and the percent whatever progress was reached.
    QTest::newRow("failed half way") << "Failed" << 0.5 << 0 << QStringLiteral("\u2014");
}

void tst_CompressorFileRow::progress()
{
    QFETCH(QString, status);
    QFETCH(double, progress);
    CompressorItem item = probedItem(QStringLiteral("/music/a.wav"), 3000000);
    item.status = status;
    item.progress = progress;
    // An estimate and a failure are both set, so a non-Done status must hide the sizes even though
    // values exist.
    item.estimatedBytes = 1000;
    item.failure = QStringLiteral("No space left on device");
    const CompressorFileRow row(item, {}, {});
    QTEST(row.findChild<QProgressBar*>(QStringLiteral("RowProgress"))->value(), "bar");
    QTEST(labelText(row, "RowPercent"), "percent");
    // Done rows show sizes; those values are covered in sizes().
    if (status != QLatin1String("Done")) {
        QCOMPARE(labelText(row, "RowCompressed"), kDash);
        QCOMPARE(labelText(row, "RowSaved"), kDash);
    }
}

void tst_CompressorFileRow::limitNoteInEveryState()
{
    const QString note = QStringLiteral("MP3 at 22050 Hz supports 8-160 kbps.");
    // Covers every status, including those where RowCompressed shows the dash, since the tip must
    // still carry the note.
    for (const char* status : {"Analyzing", "Ready", "Queued", "Compressing", "Done", "Failed"}) {
        CompressorItem item = probedItem(QStringLiteral("/music/a.wav"), 3000000);
        item.status = QString::fromLatin1(status);
        item.estimatedBytes = 1000;
        item.bitrateLimited = true;
        item.limitNote = note;
        const CompressorFileRow row(item, {}, {});
        QCOMPARE(label(row, "RowCompressed")->toolTip(), note);
    }
}

void tst_CompressorFileRow::callbacks()
{
    int selectionCalls = 0;
    QStringList removed;
    CompressorFileRow row(
        probedItem(QStringLiteral("/music/a.wav"), 1000), [&selectionCalls] { ++selectionCalls; },
        [&removed](const QString& path) { removed << path; });
    // A new row starts checked.
    QVERIFY(row.isChecked());

    // A user click fires the selection callback exactly once.
    row.findChild<QCheckBox*>()->click();
    QCOMPARE(selectionCalls, 1);
    QVERIFY(!row.isChecked());
    // setCheckedQuietly changes the state without calling the callback, so the count stays at 1.
    row.setCheckedQuietly(true);
    QCOMPARE(selectionCalls, 1);
    QVERIFY(row.isChecked());

    auto* remove = row.findChild<QPushButton*>(QStringLiteral("RowRemove"));
    QCOMPARE(remove->toolTip(), QStringLiteral("Remove file"));
    remove->click();
    // The remove callback receives the item's path.
    QCOMPARE(removed, QStringList{QStringLiteral("/music/a.wav")});

    // Disabling controls covers both the remove button and the checkbox.
    row.setControlsEnabled(false);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!row.findChild<QCheckBox*>()->isEnabled());
}

// QTEST_MAIN creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(tst_CompressorFileRow)
#include "tst_compressorfilerow.moc"
