/*
 * Drives Application's start-up with the real ffmpeg and ffprobe: the check for missing tools and
 * its warning box, the parallel limit read from settings and applied again when the settings page
 * saves, removal of work folders left by ended runs, how a running conversion ends when the
 * program closes, and the wheel-focus rule on every tool's boxes. Settings live in an isolated
 * folder that init() clears before each case. PATH is narrowed by usePathWith for the tool cases
 * and restored by cleanup after each one. answeringMessageBoxes closes every modal box so that
 * initialize() never blocks.
 */
#include "Application.h"
#include "ConverterPage.h"
#include "EndingOwner.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "MainWindow.h"
#include "PathSelector.h"
#include "SettingsPage.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"

#include <QtTest>

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <optional>

using namespace ov;

namespace {

// What a message box looked like while it was open, copied before the box is closed. parentVisible
// records whether the parent was on screen at that moment, which tells whether the box came before
// its window.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    bool parentVisible = true;
};

// Runs `call` and answers any modal message box it opens, remembering the first one.
template<typename Call>
std::optional<ShownBox> answeringMessageBoxes(Call call)
{
    // Stays empty when `call` opens no box, so callers compare the result with std::nullopt to
    // prove that no warning appeared.
    std::optional<ShownBox> shown;
    QTimer poll;
    poll.setInterval(5);
    // The timer fires only while `call` runs an event loop, in practice inside a modal box's exec.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Only the first box is recorded, but every later box is still answered, so a chain of
        // boxes never stalls the case.
        if (!shown) {
            shown = ShownBox{box->windowTitle(), box->text(), box->icon(),
                             box->standardButtons(), box->parentWidget(),
                             box->parentWidget() && box->parentWidget()->isVisible()};
        }
        // Ends the box's own event loop, and `call` goes on from where the box was opened.
        box->done(QMessageBox::Ok);
    });
    poll.start();
    call();
    poll.stop();
    return shown;
}

// The first top-level MainWindow, or null before Application has made one; the cases look it up
// again each time instead of keeping a pointer.
MainWindow* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

class tst_application : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolsCheck_data();
    void toolsCheck();
    void startUpWarning_data();
    void startUpWarning();
    void parallelLimitFromSettings();
    void startUpRemovesWorkFoldersOfEndedRuns();
    void savedParallelLimitAppliesAtOnce();
    void quitDuringAJobLeavesNoPartialOutput();
    void noBoxOfAnyToolTakesTheWheelWithoutFocus();

private:
    // A search path holding only the named programs, linked from the real ones.
    void usePathWith(const QStringList& programs);

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_pathDir;
    QByteArray m_originalPath;
};

void tst_application::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(test::isolateSettings(m_settingsDir));
    // Saved before any case narrows PATH; cleanup() puts it back after each case, so a failed row
    // never leaves the next case without ffmpeg.
    m_originalPath = qgetenv("PATH");
    // Its windows make the player, and its cases set PATH and TMPDIR.
    QVERIFY(test::startGStreamer());
    QVERIFY2(FfmpegLocator().isFfmpegAvailable() && FfmpegLocator().isFfprobeAvailable(),
             "ffmpeg and ffprobe are needed on PATH");
}

void tst_application::init()
{
    QSettings().clear();
}

void tst_application::cleanup()
{
    qputenv("PATH", m_originalPath);
}

// Earlier links are removed first, so a row with fewer programs cannot see the previous row's
// programs.
void tst_application::usePathWith(const QStringList& programs)
{
    QDir dir(m_pathDir.path());
    // QDir::System also lists dangling symbolic links, so those are removed as well.
    const QStringList existing = dir.entryList(QDir::Files | QDir::System);
    for (const QString& name : existing)
        dir.remove(name);
    for (const QString& program : programs) {
        // Resolved on the restored PATH, because cleanup() has already run after the previous row.
        const QString real = QStandardPaths::findExecutable(program);
        QVERIFY(!real.isEmpty());
        QVERIFY(QFile::link(real, dir.filePath(program)));
    }
    // PATH now holds only this folder, so only the programs linked here can be found.
    qputenv("PATH", QFile::encodeName(m_pathDir.path()));
}

// `missing` is true as soon as either program is absent.
void tst_application::toolsCheck_data()
{
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<bool>("missing");
    QTest::newRow("both") << QStringList{"ffmpeg", "ffprobe"} << false;
    QTest::newRow("ffprobe missing") << QStringList{"ffmpeg"} << true;
    QTest::newRow("ffmpeg missing") << QStringList{"ffprobe"} << true;
    QTest::newRow("neither") << QStringList() << true;
}

void tst_application::toolsCheck()
{
    QFETCH(QStringList, onPath);
    QFETCH(bool, missing);
    usePathWith(onPath);
    QCOMPARE(Application::externalToolsMissing(FfmpegLocator()), missing);
}

void tst_application::startUpWarning_data()
{
    toolsCheck_data();
}

void tst_application::startUpWarning()
{
    QFETCH(QStringList, onPath);
    QFETCH(bool, missing);
    usePathWith(onPath);

    Application application;
    bool initialized = false;
    // The warning opens inside initialize(), so initialize() runs under the box answerer.
    const std::optional<ShownBox> shown =
        answeringMessageBoxes([&] { initialized = application.initialize(); });

    // The program goes on in either case.
    QVERIFY(initialized);
    QCOMPARE(shown.has_value(), missing);
    if (shown) {
        QCOMPARE(shown->title, QStringLiteral("FFmpeg not found"));
        QCOMPARE(shown->text,
                 QStringLiteral("Orvelle can open, but processing is disabled until ffmpeg and "
                                "ffprobe are placed in the tools folder or added to PATH."));
        QCOMPARE(shown->icon, QMessageBox::Warning);
        QCOMPARE(shown->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Parented to the main window, and shown before it.
        QVERIFY(qobject_cast<MainWindow*>(shown->parent));
        // Not visible yet means the box was shown before the main window.
        QVERIFY(!shown->parentVisible);
    }

    // The main window exists, not shown yet, on the Home page.
    const QList<MainWindow*> windows = [] {
        QList<MainWindow*> found;
        const QWidgetList all = QApplication::topLevelWidgets();
        for (QWidget* w : all) {
            if (auto* window = qobject_cast<MainWindow*>(w))
                found.append(window);
        }
        return found;
    }();
    QCOMPARE(windows.size(), 1);
    QVERIFY(!windows.first()->isVisible());
    QVERIFY(windows.first()->findChild<QStackedWidget*>()->currentIndex() == 0);
}

void tst_application::parallelLimitFromSettings()
{
    QSettings().setValue(QStringLiteral("performance/maxParallel"), 5);
    // Set to 1 first, so a result of 5 can only come from the saved setting.
    FfmpegProcess::setMaximumParallelProcesses(1);

    Application application;
    // No box at all, since both tools are on the real PATH here.
    QVERIFY(answeringMessageBoxes([&] { QVERIFY(application.initialize()); }) == std::nullopt);
    QCOMPARE(FfmpegProcess::maximumParallelProcesses(), 5);
}

// An Orvelle that was killed (or lost its power) leaves its work folders, whole songs in
// them; the next start removes them, and keeps those of an Orvelle that still runs.
void tst_application::startUpRemovesWorkFoldersOfEndedRuns()
{
    // A fresh TMPDIR, so the case sees only the work folders it makes itself.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QDir root(temporary.path());
    test::EndingOwner killed;
    // Named with the id of a process that is ended before start-up, and holding a nested folder,
    // so its removal has to be recursive.
    const QString leftover = root.filePath(QStringLiteral("orvelle-vocals-%1-Gone01").arg(killed.id()));
    QVERIFY(QDir().mkpath(leftover + QStringLiteral("/OrvelleVocalWorker-abcdef")));
    const QString living = root.filePath(
        QStringLiteral("orvelle-enhancer-%1-Stays1").arg(QCoreApplication::applicationPid()));
    QVERIFY(QDir().mkpath(living));
    killed.end();

    Application application;
    QVERIFY(answeringMessageBoxes([&] { QVERIFY(application.initialize()); }) == std::nullopt);
    // An unset TMPDIR is put back as unset, not as an empty value.
    if (savedTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemporary);
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(QFileInfo(living).isDir());
}

void tst_application::savedParallelLimitAppliesAtOnce()
{
    QSettings().setValue(QStringLiteral("performance/maxParallel"), 2);
    Application application;
    QVERIFY(answeringMessageBoxes([&] { QVERIFY(application.initialize()); }) == std::nullopt);
    QCOMPARE(FfmpegProcess::maximumParallelProcesses(), 2);

    QVERIFY(mainWindow());
    mainWindow()->openModule(QStringLiteral("settings"));
    auto* page = mainWindow()->findChild<SettingsPage*>();
    QVERIFY(page);
    // Gives the page an output folder inside the suite's temporary folder before it saves.
    page->findChild<PathSelector*>()->setPath(m_pathDir.filePath(QStringLiteral("out")));
    page->findChild<QSpinBox*>()->setValue(6);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("PrimaryButton")),
                      Qt::LeftButton);
    // The new limit holds right after the click on the save button, with no restart.
    QCOMPARE(FfmpegProcess::maximumParallelProcesses(), 6);
}

void tst_application::quitDuringAJobLeavesNoPartialOutput()
{
    // Closing the program destroys the main window (and with it the pages) first, then the
    // modules: the running conversion must end as a cancel would.
    test::ProcessWarnings::install();
    test::TestMedia media;
    // 300 seconds of audio, so the conversion is certainly still running when the scope ends.
    const QString source = media.sine(QStringLiteral("long.wav"), 8000, 1, 300.0);
    QVERIFY2(!source.isEmpty(), qPrintable(media.lastError()));
    QTemporaryDir out;
    QVERIFY(out.isValid());
    {
        Application application;
        QVERIFY(application.initialize());
        QVERIFY(mainWindow());
        // The other tools' pages are never built: the program ends with only this job.
        mainWindow()->openModule(QStringLiteral("converter"));
        auto* page = mainWindow()->findChild<ConverterPage*>();
        QVERIFY(page);
        page->setDefaultOutputFolder(out.path());
        emit page->pathsDropped({source});
        QPushButton* convert = nullptr;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Convert All"))
                convert = button;
        }
        QVERIFY(convert);
        OV_TRY_VERIFY(convert->isEnabled(), 20000);
        page->findChild<QComboBox*>(QStringLiteral("ConverterSampleRateCombo"))->setCurrentIndex(2);
        convert->click();
        // Waits until writing has begun: exactly one hidden ".partial-" file and exactly one
        // running ffmpeg.
        OV_TRY_VERIFY(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".partial-")).size() == 1
                                     && FfmpegProcess::runningProcessCount() == 1,
                                 20000);
    }
    // After destruction no ffmpeg runs and the output folder is empty, the partial file included.
    QCOMPARE(FfmpegProcess::runningProcessCount(), 0);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    test::ProcessWarnings::uninstall();
    QCOMPARE(test::ProcessWarnings::destroyedWhileRunning(), 0);
}

// The wheel rule holds from the start: no combo box or spin box of any page takes the focus,
// and with it the wheel, when the wheel turns over it.
void tst_application::noBoxOfAnyToolTakesTheWheelWithoutFocus()
{
    Application application;
    QVERIFY(answeringMessageBoxes([&] { QVERIFY(application.initialize()); }) == std::nullopt);
    MainWindow* window = mainWindow();
    QVERIFY(window);
    // Opening each module builds its page, so every tool's boxes exist before they are checked.
    for (const char* id : {"converter", "merger", "extractor", "compressor", "trimmer", "editor",
                           "vocals_extractor", "voice_enhancer", "settings", "home"})
        window->openModule(QString::fromLatin1(id));
    window->ensurePolished(); // polishes every page, also those not on screen
    int boxes = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget))
            continue;
        ++boxes;
        QVERIFY2(widget->focusPolicy() != Qt::WheelFocus,
                 qPrintable(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#')
                            + widget->objectName()));
    }
    // Proves that the loop found boxes at all, so the focus check cannot pass by looking at
    // nothing.
    QVERIFY(boxes > 10);
}

// A full QApplication, since these cases build widgets and windows.
QTEST_MAIN(tst_application)
#include "tst_application.moc"
