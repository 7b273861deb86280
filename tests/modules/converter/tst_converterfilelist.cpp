/*
 * Checks the static helpers of ConverterFileList that build the cells of the converter's file
 * table: the details text from a MediaInfo, how each status word is shown, progress cells, the
 * name cell with its shortening details label, format badges and the delete button. Colours come
 * from the list's style sheet and are only set once a widget is polished under it. StyledTable
 * therefore places each cell in a one-row table carrying that sheet before its palette is read.
 * Progress cells are checked both as made and after setProgress has updated a cell made for
 * another state, and both must agree.
 */
#include "ConverterFileList.h"
#include "ElidedLabel.h"
#include "MediaInfo.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace ov;

namespace {

// Cells take their look from the table's style sheet, so they are checked inside one.
class StyledTable
{
public:
    StyledTable()
    {
        // The sheet goes on the table, so each cell placed in it takes its look from the sheet.
        table.setStyleSheet(ConverterFileList::styleSheet());
        table.setRowCount(1);
        table.setColumnCount(6);
    }

    // Takes the cell over and returns its colour for `role` once styled.
    QColor colorOf(QWidget* cell, QWidget* styled, QPalette::ColorRole role)
    {
        // The table takes ownership of the cell; styled may be the cell itself or a label inside
        // it, and is polished after it joins the table so that its palette reflects the sheet.
        table.setCellWidget(0, 1, cell);
        styled->ensurePolished();
        return styled->palette().color(role);
    }

    // Owns every cell placed by colorOf and deletes them with itself.
    QTableWidget table;
};

} // namespace

class tst_ConverterFileList : public QObject
{
    Q_OBJECT

private slots:
    void detailsText_data();
    void detailsText();
    void statusAppearance_data();
    void statusAppearance();
    void progressCell_data();
    void progressCell();
    void nameCellShortensDetailsAtTheirEnd();
    void formatBadgeColours_data();
    void formatBadgeColours();
    void deleteCell();
};

void tst_ConverterFileList::detailsText_data()
{
    QTest::addColumn<bool>("hasStream");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<qint64>("streamBitRate");
    QTest::addColumn<qint64>("containerBitRate");
    QTest::addColumn<QString>("expected");

    static const struct
    {
        const char* name;
        bool hasStream;
        int channels;
        int sampleRate;
        qint64 streamBitRate;
        qint64 containerBitRate;
        const char* expected;
    } cases[] = {
        {"not probed yet", false, 0, 0, 0, 0, "Analyzing..."},
        {"stereo 44.1 kHz 256 kbps", true, 2, 44100, 256000, 0, "Stereo - 44.1kHz - 256kbps"},
        {"mono 48 kHz 320 kbps", true, 1, 48000, 320000, 0, "Mono - 48kHz - 320kbps"},
        {"22050 Hz rounds to one decimal", true, 2, 22050, 0, 0, "Stereo - 22.1kHz"},
        {"rate 0", true, 2, 0, 0, 0, "Stereo - 0kHz"},
        {"six channels", true, 6, 48000, 0, 0, "6ch - 48kHz"},
        {"no channel count", true, 0, 8000, 0, 0, "0ch - 8kHz"},
        {"stream rate below 1 kbps shows none", true, 2, 44100, 999, 128000, "Stereo - 44.1kHz"},
        {"container rate when the stream has none", true, 2, 44100, 0, 128999,
         "Stereo - 44.1kHz - 128kbps"},
    };
    // Worked rows: 22050 Hz shows as 22.1kHz, and 128999 b/s from the container shows as 128kbps.
    // A stream rate of 999 b/s shows no rate at all, and the container's 128000 is not used for
    // it.
    for (const auto& c : cases) {
        QTest::newRow(c.name) << c.hasStream << c.channels << c.sampleRate << c.streamBitRate
                              << c.containerBitRate << QString::fromUtf8(c.expected);
    }
}

void tst_ConverterFileList::detailsText()
{
    QFETCH(bool, hasStream);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(qint64, streamBitRate);
    QFETCH(qint64, containerBitRate);
    QFETCH(QString, expected);

    MediaInfo info;
    // The container rate, which the rows expect to be used only when the stream has none.
    info.bitRate = containerBitRate;
    // With no stream, the text expected is "Analyzing...".
    if (hasStream) {
        AudioStreamInfo stream;
        stream.channels = channels;
        stream.sampleRate = sampleRate;
        stream.bitRate = streamBitRate;
        info.audioStreams.append(stream);
    }
    QCOMPARE(ConverterFileList::detailsText(info), expected);
}

void tst_ConverterFileList::statusAppearance_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("hasToolTip");

    // The shown colour and weight, as the list's style sheet renders them.
    static const struct
    {
        const char* status;
        const char* text;
        const char* color;
        bool bold;
        bool hasToolTip;
    } cases[] = {
        {"Done", "Done", "#16A34A", true, false},
        {"Converting", "Converting", "#2563EB", true, false},
        {"Running", "Converting", "#2563EB", true, false},
        {"DRM Protected", "DRM Protected", "#DC2626", true, true},
        {"Failed", "Failed", "#DC2626", true, false},
        {"Failed: disk full", "Failed", "#DC2626", true, false},
        {"Error 5", "Failed", "#DC2626", true, false},
        {"Waiting", "Ready", "#94A3B8", false, false},
        {"", "Ready", "#94A3B8", false, false},
        {"Ready", "Ready", "#94A3B8", false, false},
        {"Analyzing", "Analyzing", "#94A3B8", false, false},
        {"Unsupported", "Unsupported", "#94A3B8", false, false},
        {"Queued", "Queued", "#94A3B8", false, false},
        {"Skipped", "Skipped", "#94A3B8", false, false},
        {"Cancelled", "Cancelled", "#94A3B8", false, false},
        {"done", "done", "#94A3B8", false, false}, // words are compared exactly
    };
    for (const auto& c : cases) {
        // An empty status gets a readable tag; passing the status through "%s" stops any '%' in it
        // from being read as a format.
        QTest::addRow("%s", *c.status ? c.status : "(empty)")
            << QString::fromUtf8(c.status) << QString::fromUtf8(c.text)
            << QString::fromUtf8(c.color) << c.bold << c.hasToolTip;
    }
}

void tst_ConverterFileList::statusAppearance()
{
    QFETCH(QString, status);
    QFETCH(QString, text);
    QFETCH(QString, color);
    QFETCH(bool, bold);
    QFETCH(bool, hasToolTip);

    // Both the plain appearance value and the label made from the status are checked, so they must
    // agree.
    const ConverterFileList::StatusAppearance look = ConverterFileList::statusAppearance(status);
    QCOMPARE(look.text, text);
    QCOMPARE(!look.toolTip.isEmpty(), hasToolTip);

    StyledTable styled;
    QLabel* label = ConverterFileList::makeStatusLabel(status);
    // colorOf hands the label to the table, which then deletes it.
    QCOMPARE(styled.colorOf(label, label, QPalette::WindowText), QColor(color));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), look.toolTip);
    // Bold is taken as any weight of DemiBold or more.
    QCOMPARE(label->font().weight() >= QFont::DemiBold, bold);
}

void tst_ConverterFileList::progressCell_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("percent");

    // The bar runs to 1000, while the label rounds to whole per cent: 0.4567 gives a bar of 457
    // and "46%", and 0.0005 gives a bar of 1 but "0%".
    QTest::newRow("zero") << 0.0 << "Ready" << 0 << "0%";
    QTest::newRow("rounds half away from zero") << 0.4567 << "Converting" << 457 << "46%";
    QTest::newRow("half a per mille") << 0.0005 << "Converting" << 1 << "0%";
    QTest::newRow("full") << 1.0 << "Done" << 1000 << "100%";
    // ffmpeg may have read the whole source before the run failed: nothing was made.
    QTest::newRow("failed after the whole source") << 1.0 << "Failed" << 0 << QStringLiteral("\u2014");
    // Any failed or error status shows an empty bar and a dash whatever the fraction, whereas a
    // cancelled run keeps its fraction.
    QTest::newRow("error half way") << 0.5 << "Error: disk full" << 0 << QStringLiteral("\u2014");
    QTest::newRow("cancelled keeps how far it got") << 0.5 << "Cancelled" << 500 << "50%";
}

void tst_ConverterFileList::progressCell()
{
    QFETCH(double, fraction);
    QFETCH(QString, status);
    QFETCH(int, bar);
    QFETCH(QString, percent);

    // The cell has no parent, so the unique_ptr owns and deletes it.
    std::unique_ptr<QWidget> cell(ConverterFileList::makeProgressCell(fraction, status));
    // The bar and label are found by object name, so those names must stay as they are.
    auto* progress = cell->findChild<QProgressBar*>(QStringLiteral("RowProgress"));
    auto* label = cell->findChild<QLabel*>(QStringLiteral("PctLabel"));
    QVERIFY(progress && label);
    QCOMPARE(progress->maximum(), 1000);
    QCOMPARE(progress->value(), bar);
    QCOMPARE(label->text(), percent);

    // A cell that showed a run going on shows its end the same way.
    std::unique_ptr<QWidget> updated(ConverterFileList::makeProgressCell(0.3, QStringLiteral("Converting")));
    // Starting from 0.3 and "Converting" checks that setProgress replaces both the bar value and
    // the label text.
    ConverterFileList::setProgress(updated.get(), fraction, status);
    QCOMPARE(updated->findChild<QProgressBar*>(QStringLiteral("RowProgress"))->value(), bar);
    QCOMPARE(updated->findChild<QLabel*>(QStringLiteral("PctLabel"))->text(), percent);
}

// The details under a name are shortened at their end where the column is narrow, never cut
// off without "…"; the tool tip holds them whole.
void tst_ConverterFileList::nameCellShortensDetailsAtTheirEnd()
{
    // Longer than a 180 px column can show in one line, so shortening must set in.
    const QString details = QStringLiteral("The file is not an audio file, or it is damaged.");
    StyledTable styled;
    QWidget* cell = ConverterFileList::makeNameCell(QStringLiteral("text.mp3"), details);
    styled.table.setCellWidget(0, 1, cell);
    // The 180 px width must stay narrower than the details text, or the label is never elided.
    styled.table.setColumnWidth(1, 180);
    styled.table.setRowHeight(0, ConverterFileList::RowHeight);
    styled.table.resize(400, 200);
    styled.table.show();
    // The table must be shown and exposed for layout to give the label its real width.
    QVERIFY(QTest::qWaitForWindowExposed(&styled.table));
    auto* label = qobject_cast<ElidedLabel*>(cell->findChild<QLabel*>(QStringLiteral("RowDetails")));
    QVERIFY(label);
    QCOMPARE(label->text(), details);
    QCOMPARE(label->toolTip(), details);
    // QTRY_VERIFY keeps polling, since shortening may happen only after the resize has been
    // handled.
    QTRY_VERIFY(label->isElided());
    QVERIFY2(label->shownText().startsWith(QLatin1String("The file is")), qPrintable(label->shownText()));
    // The shown text must end in the ellipsis "…" rather than be cut off bare.
    QVERIFY(label->shownText().endsWith(QChar(0x2026)));
}

void tst_ConverterFileList::formatBadgeColours_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("foreground");

    QTest::newRow("MP3") << "MP3" << "#DBEAFE" << "#2563EB";
    QTest::newRow("OPUS") << "OPUS" << "#E0F2FE" << "#0369A1";
    QTest::newRow("AIFF") << "AIFF" << "#FFF7ED" << "#EA580C";
    // Only exact upper-case extensions are known; lower case and empty fall back to the same grey
    // pair.
    QTest::newRow("lower case is not known") << "mp3" << "#F1F5F9" << "#475569";
    QTest::newRow("empty") << "" << "#F1F5F9" << "#475569";
}

void tst_ConverterFileList::formatBadgeColours()
{
    QFETCH(QString, extension);
    QFETCH(QString, background);
    QFETCH(QString, foreground);

    StyledTable styled;
    QWidget* cell = ConverterFileList::makeFormatBadge(extension);
    // The first QLabel inside the cell is taken as the badge.
    auto* badge = cell->findChild<QLabel*>();
    QVERIFY(badge);
    QCOMPARE(badge->text(), extension);
    // The foreground colour is read after colorOf has polished the badge under the sheet; the
    // table now owns the cell.
    QCOMPARE(styled.colorOf(cell, badge, QPalette::WindowText), QColor(foreground));
    // The background colour is read from the badge's own palette, which has already been polished.
    QCOMPARE(badge->palette().color(QPalette::Window), QColor(background));
}

void tst_ConverterFileList::deleteCell()
{
    std::unique_ptr<QWidget> cell(ConverterFileList::makeDeleteCell(false));
    auto* button = cell->findChild<QPushButton*>(QStringLiteral("DeleteButton"));
    QVERIFY(button);
    // makeDeleteCell(false) must give a disabled button, and the button must never take keyboard
    // focus.
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // The drawing must have rendered: an empty icon would leave an invisible button.
    const QImage image = button->icon().pixmap(QSize(28, 28), 2.0).toImage();
    QVERIFY(!image.isNull());
    // Samples one pixel 8 below the centre of the rendered icon; any alpha there shows that the
    // drawing has painted something.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2 + 8).alpha() > 0, true);
}

// Widgets and a shown window need a full QApplication, unlike the other suite's
// QTEST_GUILESS_MAIN.
QTEST_MAIN(tst_ConverterFileList)
#include "tst_converterfilelist.moc"
