#include "CompressorFileRow.h"
#include "DetailsLine.h"
#include "DisplayText.h"
#include "ElidedLabel.h"
#include "EnhancerPage.h"
#include "RightToLeftTranslator.h"
#include "ToolTipLayout.h"

#include <QLabel>
#include <QtTest>

using namespace ov;

namespace {

const QString kOutput = QStringLiteral("/home/user/Music/out");
const QString kSource = QStringLiteral("/home/user/Music/a.wav");
// The plain words of the Arabic translation that the cases meet.
const QHash<QString, QString> kArabicWords{
    {QStringLiteral("The file is not an audio file, or it is damaged."),
     QStringLiteral("هذا الملف ليس ملفًا صوتيًا، أو أنه تالف.")},
    {QStringLiteral("A file or folder could not be opened: permission denied."),
     QStringLiteral("تعذّر فتح ملف أو مجلد: الإذن مرفوض.")},
};

QString failedEnhancerToolTip(const char* labelName, bool probed, const QString& message)
{
    EnhancerPage page(nullptr);
    EnhancerQueueItem item;
    item.path = kSource;
    item.status = QStringLiteral("Failed");
    item.info.path = kSource;
    item.info.valid = probed;
    item.message = message;
    page.upsertItem(item);
    auto* label = page.findChild<QLabel*>(QLatin1String(labelName));
    return label ? label->toolTip() : QStringLiteral("<no %1>").arg(QLatin1String(labelName));
}

} // namespace

// Tool tips as a user reads them in a right-to-left interface, where each is laid out whole
// in the direction of its first letter: they cannot be selected or copied, so the names their
// sentences set apart stay set apart, and the program's own words read left to right.
class tst_ToolTips : public QObject
{
    Q_OBJECT

private slots:
    void readInOrderRightToLeft_data();
    void readInOrderRightToLeft();
};

void tst_ToolTips::readInOrderRightToLeft_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("message"); // %1: the output's path, set apart as the presenters do
    QTest::addColumn<QStringList>("pieces"); // in the order they read

    static const struct
    {
        const char* row;
        const char* site;
        const char* message;
        QStringList pieces;
    } cases[] = {
        // The Converter's and the Compressor's rows say why a file failed in this line.
        {"a row's line naming the output", "row line", "تعذّر استبدال %1.", {"/", "home/user/Music/out"}},
        {"the Enhancer's status word naming the output", "enhancer status", "تعذّر استبدال %1.",
         {"/", "home/user/Music/out"}},
        {"the Enhancer's status word with ffprobe's words", "enhancer status, unreadable",
         "/home/user/Music/a.wav: Invalid data found when processing input",
         {"/", "home/user/Music/a.wav", "Invalid data"}},
        // A step's name in the language of the interface leads what the tools said.
        {"the Enhancer's line with ffmpeg's words alone", "enhancer detail",
         "فشل ترميز الصوت المحسّن: Input #0, wav, from '/w/in.wav':\n/home/user/Music/out: Permission denied",
         {"فشل ترميز الصوت المحسّن", "Input #0", "'/w/in.wav'", "/home/user/Music/out", "Permission denied"}},
        {"a Compressor row's name: the source's path", "compressor name", "", {"/", "home/user/Music/a.wav"}},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.row) << QString::fromLatin1(c.site) << QString::fromUtf8(c.message) << c.pieces;
    }
}

void tst_ToolTips::readInOrderRightToLeft()
{
    QFETCH(QString, site);
    QFETCH(QString, message);
    QFETCH(QStringList, pieces);
    test::RightToLeftTranslator translator(kArabicWords);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const bool namesOutput = message.contains(QLatin1String("%1"));
    if (namesOutput)
        message = message.arg(DisplayText::isolated(kOutput));

    QString tip;
    if (site == QLatin1String("row line")) {
        DetailsLine line;
        line.setLine(message, kOutput + QStringLiteral(": Permission denied"));
        tip = line.label()->toolTip();
    } else if (site == QLatin1String("enhancer status")) {
        tip = failedEnhancerToolTip("StatusLabel", true, message);
    } else if (site == QLatin1String("enhancer status, unreadable")) {
        tip = failedEnhancerToolTip("StatusLabel", false, message);
    } else if (site == QLatin1String("enhancer detail")) {
        tip = failedEnhancerToolTip("DetailLabel", true, message);
    } else {
        CompressorItem item;
        item.path = kSource;
        const CompressorFileRow row(item, {}, {});
        auto* name = row.findChild<QLabel*>(QStringLiteral("RowName"));
        QVERIFY(name);
        tip = name->toolTip();
    }
    if (namesOutput)
        QVERIFY2(tip.contains(DisplayText::isolated(kOutput)), qPrintable(tip));
    QString why;
    QVERIFY2(test::ToolTipLayout(tip).leftToRight(pieces, &why), qPrintable(why + QStringLiteral("\n") + tip));
}

QTEST_MAIN(tst_ToolTips)
#include "tst_tooltips.moc"
