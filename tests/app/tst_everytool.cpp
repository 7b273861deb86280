// The same promises about the user's files, checked in every tool that writes them: each
// tool is driven as the program builds it (its module, page and presenter on real
// services) and as the user drives it (a file dropped, a folder and name typed, Start,
// Cancel, quitting). The job's child is a stand-in steered per case: ffmpeg at
// <suite folder>/tools/ffmpeg, where the program looks first, and a stand-in for the vocal
// worker. Only runs that write under the case's folder are steered; the waveform and
// thumbnail runs end at once with a few silent samples (no picture), and the Enhancer's
// working copy is a plain copy.
// ffprobe is real, its answers kept per file content.
#include "FlaggedFolder.h"
#include "CompressorFileRow.h"
#include "CompressorModule.h"
#include "CompressorPage.h"
#include "CompressorPresenter.h"
#include "ConverterModule.h"
#include "ConverterPage.h"
#include "ConverterPresenter.h"
#include "DetailsLine.h"
#include "DisplayText.h"
#include "EditorModule.h"
#include "EditorPage.h"
#include "EditorPresenter.h"
#include "EnhancerModule.h"
#include "EnhancerPage.h"
#include "EnhancerPresenter.h"
#include "ExtractorModule.h"
#include "ExtractorPage.h"
#include "ExtractorPresenter.h"
#include "EndingOwner.h"
#include "FakeDeepFilter.h"
#include "FileUtils.h"
#include "ForeignFileSystem.h"
#include "MergerModule.h"
#include "MergerPage.h"
#include "MergerPresenter.h"
#include "OutputFiles.h"
#include "ProcessTree.h"
#include "ProcessWarnings.h"
#include "ReadOnlyFolder.h"
#include "RunOwner.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TrimmerModule.h"
#include "TrimmerPage.h"
#include "TrimmerPresenter.h"
#include "VocalWorkerClient.h"
#include "VocalsModule.h"
#include "VocalsPage.h"
#include "VocalsPresenter.h"
#include "TestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using ov::TaskSnapshot;
using ov::TaskStatus;

namespace {

// A step that starts children may take long on a machine running many suites at once.
constexpr int kWaitMs = 30000;

enum Tool { Converter, Merger, Extractor, Compressor, Trimmer, Editor, Enhancer, Vocals };

const char* const kToolNames[] = {"Converter", "Merger",  "Extractor", "Compressor",
                                  "Trimmer",   "Editor",  "Enhancer",  "Vocals"};

// What a user can do on a page while its job runs that would take its file(s) away or bring
// others: Add or Replace File (through the chooser), a drop, Clear or Delete, a row's
// remove button, Add Folder.
enum Action { Open, Drop, Clear, Remove, AddFolder };

const char* const kActionNames[] = {"Add or Replace File", "drop", "Clear or Delete", "remove a row",
                                    "Add Folder"};

// The files the cases hand to the tools, made once.
struct Fixtures
{
    QString song;   // 1 s of sine
    QString second; // another 1 s, the Merger's second file
    QString video;  // 1 s with two audio tracks, for the Extractor
    QString audio;  // what a finished stand-in run leaves: small, readable audio
    QString shortAudio; // far shorter than any source: what a partly readable source gives
    QString garbage;
    QString headerOnlyWav; // a WAV header and not a single sample
    // Text under an MP3's name: ffprobe says "[mp3 @ 0x...] Failed to read frame size: ...",
    // as of a damaged MP3.
    QString unreadableMp3;
};

using ov::test::contents;
using ov::test::writeFile;

bool writeScript(const QString& path, const QString& text)
{
    return writeFile(path, text.toUtf8())
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
}

// Every file below `folder`, hidden ones included, with its bytes, by relative path.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), contents(path));
    }
    return files;
}

QString describe(const QMap<QString, QByteArray>& files)
{
    QStringList lines;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        lines.append(QStringLiteral("%1 (%2 bytes)").arg(it.key()).arg(it.value().size()));
    return lines.join(QStringLiteral(", "));
}

// One tool as the program builds it: its module makes the page and the presenter; the main
// window would own the page. The user's steps are the page's own signals and setters.
class ToolDriver
{
public:
    ToolDriver(ov::ToolModuleBase* module, ov::test::RecordingPrompts& prompts)
        : module(module)
        , pageWidget(module->page())
        , prompts(prompts)
    {
    }
    virtual ~ToolDriver() { quit(); }
    ToolDriver(const ToolDriver&) = delete;
    ToolDriver& operator=(const ToolDriver&) = delete;

    // Drops the tool's source(s) from `in` on the page and waits until Start would be taken.
    virtual bool load(const Fixtures& fixtures, const QString& in) = 0;
    // Drops the one file `path` on the page, as the user would.
    virtual void drop(const QString& path) = 0;
    virtual void setFolder(const QString& folder) = 0;
    // Tools without a typed output name ignore it.
    virtual void setName(const QString&) {}
    // The names the job's outputs get in the output folder (with overwrite on, or a folder
    // that holds none of them yet).
    virtual QStringList finalNames() const = 0;
    virtual void start() = 0;
    virtual void cancel() = 0;
    // Does `action` as the page asks for it, with `other` as the file chosen or dropped (its
    // folder for Add Folder); a row to remove is the first.
    virtual void perform(Action action, const QString& other) = 0;
    // What the user was told of failures: warnings, and failed rows with their reason.
    virtual QStringList failuresShown() const { return prompts.warningTexts(); }
    // The tool tips of rows that failed: their plain words, then what the tools said.
    virtual QStringList failureToolTips() const { return {}; }
    // The tool tips of failed rows' lines that show the plain words: what the tools said.
    virtual QStringList rowFailureDetails() const { return {}; }
    // What sits behind the plain words: the warnings' details and the rows' tool tips.
    QStringList failureDetails() const
    {
        QStringList details = failureToolTips() + rowFailureDetails();
        for (const ov::test::RecordingPrompts::Warning& warning : prompts.warnings)
            details.append(warning.details);
        return details;
    }
    // Notes the user sees on a finished job: warnings, and the rows' own notes.
    virtual QStringList notesShown() const { return prompts.warningTexts(); }
    // The status words of the tool's rows, for the tools that list files.
    virtual QStringList rowStatuses() const { return {}; }
    // The furthest of the rows' progress, for the tools that list files.
    virtual double itemProgress() const { return 0.0; }
    // The fullest of the page's progress bars (the page's own, each row's), as a fraction.
    double progressShown() const
    {
        double fullest = 0.0;
        for (const QProgressBar* bar : pageWidget->findChildren<QProgressBar*>()) {
            const int range = bar->maximum() - bar->minimum();
            if (range > 0)
                fullest = std::max(fullest, double(bar->value() - bar->minimum()) / double(range));
        }
        return fullest;
    }

    QWidget* widget() const { return pageWidget; }

    // The program's end: the main window (the page) goes first, then the module with its
    // presenter.
    void quit()
    {
        delete pageWidget.data();
        delete module.data();
    }

protected:
    static QString copyInto(const QString& in, const QString& fixture)
    {
        const QString name = sourceName.isEmpty()
            ? QFileInfo(fixture).fileName()
            : sourceName + QLatin1Char('.') + QFileInfo(fixture).suffix();
        const QString target = in + QLatin1Char('/') + name;
        return QFile::copy(fixture, target) ? target : QString();
    }

public:
    // The name (without extension) the next sources are copied under; empty: the fixture's.
    static inline QString sourceName;

protected:

    QPointer<ov::ToolModuleBase> module;
    QPointer<QWidget> pageWidget;
    ov::test::RecordingPrompts& prompts;
};

template <typename Module, typename Page, typename Presenter>
class Driver : public ToolDriver
{
public:
    Driver(const ov::AppServices& services, ov::test::RecordingPrompts& prompts)
        : ToolDriver(new Module(services), prompts)
        , page(qobject_cast<Page*>(pageWidget.data()))
        , presenter(module->template findChild<Presenter*>())
    {
    }

protected:
    QLineEdit* lineEditHolding(const QString& text) const
    {
        for (QLineEdit* edit : page->template findChildren<QLineEdit*>()) {
            if (edit->text() == text)
                return edit;
        }
        return nullptr;
    }

    Page* page = nullptr;
    Presenter* presenter = nullptr;
};

QString outputName(const QString& base, const QString& format)
{
    return base + QLatin1Char('.') + ov::FileUtils::extensionForFormat(format);
}

// What waits behind the Details links of rows' lines.
QStringList detailsBehind(const QList<QLabel*>& lines)
{
    QStringList details;
    for (const QLabel* label : lines) {
        if (const auto* line = qobject_cast<const ov::DetailsLine*>(label ? label->parentWidget() : nullptr))
            details.append(line->details());
    }
    return details;
}

class ConverterDriver : public Driver<ov::ConverterModule, ov::ConverterPage, ov::ConverterPresenter>
{
public:
    using Driver::Driver;
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        source = copyInto(in, fixtures.song);
        emit page->pathsDropped({source});
        return ov::test::waitWhileMoving(
            [this] {
                return !presenter->isImporting() && presenter->itemList().size() == 1
                    && presenter->itemList().first().status == QLatin1String("Ready");
            },
            kWaitMs);
    }
    void setFolder(const QString& folder) override { page->setDefaultOutputFolder(folder); }
    QStringList finalNames() const override
    {
        return {outputName(QFileInfo(source).completeBaseName(), page->options().format)};
    }
    void start() override { emit page->startRequested(); }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        switch (action) {
        case Open:
            prompts.fileLists.append({other});
            emit page->addFilesRequested();
            break;
        case AddFolder:
            prompts.folders.append(QFileInfo(other).absolutePath());
            emit page->addFolderRequested();
            break;
        case Drop:
            emit page->pathsDropped({other});
            break;
        case Clear:
            emit page->clearRequested();
            break;
        case Remove:
            emit page->removePathRequested(presenter->itemList().first().path);
            break;
        }
    }
    void drop(const QString& path) override { emit page->pathsDropped({path}); }
    QStringList failuresShown() const override
    {
        QStringList shown;
        for (const QLabel* details : failedRowDetails())
            shown.append(details->text());
        const auto* message = page->findChild<QLabel*>(QStringLiteral("ConverterMessage"));
        if (message && !message->isHidden())
            shown.append(message->text());
        return shown + ToolDriver::failuresShown();
    }
    QStringList failureToolTips() const override
    {
        QStringList tips;
        for (const QLabel* details : failedRowDetails())
            tips.append(details->toolTip());
        return tips;
    }
    // What ffmpeg or ffprobe said, behind the failed rows' Details links.
    QStringList rowFailureDetails() const override { return detailsBehind(failedRowDetails()); }
    QList<QLabel*> failedRowDetails() const
    {
        QList<QLabel*> failed;
        for (QLabel* details : page->findChildren<QLabel*>(QStringLiteral("RowDetails"))) {
            if (details->property("tone").toString() == QLatin1String("error"))
                failed.append(details);
        }
        return failed;
    }
    QStringList rowStatuses() const override
    {
        QStringList statuses;
        for (const ov::ConverterItem& item : presenter->itemList())
            statuses.append(item.status);
        return statuses;
    }
    double itemProgress() const override
    {
        double furthest = 0.0;
        for (const ov::ConverterItem& item : presenter->itemList())
            furthest = std::max(furthest, item.progress);
        return furthest;
    }
    QStringList notesShown() const override
    {
        QStringList shown = ToolDriver::notesShown();
        for (const QLabel* details : page->findChildren<QLabel*>(QStringLiteral("RowDetails")))
            shown.append(details->text());
        return shown;
    }

private:
    QString source;
};

class MergerDriver : public Driver<ov::MergerModule, ov::MergerPage, ov::MergerPresenter>
{
public:
    using Driver::Driver;
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        emit page->pathsDropped({copyInto(in, fixtures.song), copyInto(in, fixtures.second)});
        return ov::test::waitWhileMoving(
            [this] {
                const QList<ov::MergerItem>& items = presenter->itemList();
                return presenter->pendingProbeCount() == 0 && items.size() == 2
                    && items.at(0).info.valid && items.at(1).info.valid;
            },
            kWaitMs);
    }
    void drop(const QString& path) override { emit page->pathsDropped({path}); }
    void setFolder(const QString& folder) override { page->setDefaultOutputFolder(folder); }
    void setName(const QString& name) override
    {
        QLineEdit* edit = lineEditHolding(page->options().outputName);
        QVERIFY(edit);
        edit->setText(name);
    }
    QStringList finalNames() const override
    {
        return {outputName(page->options().outputName, page->options().format)};
    }
    void start() override { emit page->startRequested(); }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        switch (action) {
        case Open:
            prompts.fileLists.append({other});
            emit page->addFilesRequested();
            break;
        case AddFolder:
            prompts.folders.append(QFileInfo(other).absolutePath());
            emit page->addFolderRequested();
            break;
        case Drop:
            emit page->pathsDropped({other});
            break;
        case Clear:
            emit page->clearRequested();
            break;
        case Remove:
            emit page->removeRowRequested(0);
            break;
        }
    }
};

class ExtractorDriver : public Driver<ov::ExtractorModule, ov::ExtractorPage, ov::ExtractorPresenter>
{
public:
    using Driver::Driver;
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        source = copyInto(in, fixtures.video);
        emit page->pathDropped(source);
        return presenter->isImporting()
            && ov::test::waitWhileMoving([this] { return !presenter->isImporting(); }, kWaitMs)
            && prompts.warnings.isEmpty();
    }
    void drop(const QString& path) override { emit page->pathDropped(path); }
    void setFolder(const QString& folder) override { page->setDefaultOutputFolder(folder); }
    QStringList finalNames() const override
    {
        return {outputName(QFileInfo(source).completeBaseName() + QStringLiteral("_audio"),
                           page->options().format)};
    }
    void start() override { emit page->startRequested(); }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        if (action == Open) {
            prompts.files.append(other);
            emit page->addFileRequested();
        } else if (action == Drop) {
            emit page->pathDropped(other);
        } else if (action == Clear) {
            emit page->clearRequested();
        }
    }

private:
    QString source;
};

class CompressorDriver : public Driver<ov::CompressorModule, ov::CompressorPage, ov::CompressorPresenter>
{
public:
    using Driver::Driver;
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        // The originals go once their outputs are done: an output that is not audio, or
        // none at all, must never cost the user a source.
        for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
            if (box->text() == QLatin1String("Keep original files"))
                box->setChecked(false);
        }
        if (page->options().keepOriginals)
            return false;
        source = copyInto(in, fixtures.song);
        emit page->pathsDropped({source});
        return ov::test::waitWhileMoving(
            [this] {
                return presenter->itemList().size() == 1
                    && presenter->itemList().first().status == QLatin1String("Ready")
                    && page->selectedPaths() == QList<QString>{source};
            },
            kWaitMs);
    }
    void drop(const QString& path) override { emit page->pathsDropped({path}); }
    QStringList failuresShown() const override
    {
        QStringList shown = ToolDriver::failuresShown();
        for (const QLabel* details : failedRowDetails())
            shown.append(details->text());
        return shown;
    }
    QStringList failureToolTips() const override
    {
        QStringList tips;
        for (const QLabel* details : failedRowDetails())
            tips.append(details->toolTip());
        return tips;
    }
    // What ffmpeg or ffprobe said, behind the failed rows' Details links.
    QStringList rowFailureDetails() const override { return detailsBehind(failedRowDetails()); }
    // The details lines of rows that could not be read or whose run failed.
    QList<QLabel*> failedRowDetails() const
    {
        QList<QLabel*> found;
        for (const ov::CompressorItem& item : presenter->itemList()) {
            const ov::CompressorFileRow* row = page->row(item.path);
            if (row && !ov::CompressorFileRow::failureOf(row->item()).text.isEmpty())
                found.append(row->findChild<QLabel*>(QStringLiteral("RowDetails")));
        }
        return found;
    }
    void setFolder(const QString& folder) override { page->setDefaultOutputFolder(folder); }
    QStringList finalNames() const override
    {
        return {outputName(QFileInfo(source).completeBaseName() + QStringLiteral("_compressed"),
                           page->options().format)};
    }
    void start() override { emit page->startRequested(); }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        switch (action) {
        case Open:
            prompts.fileLists.append({other});
            emit page->addFilesRequested();
            break;
        case AddFolder:
            prompts.folders.append(QFileInfo(other).absolutePath());
            emit page->addFolderRequested();
            break;
        case Drop:
            emit page->pathsDropped({other});
            break;
        case Clear:
            emit page->clearRequested();
            break;
        case Remove:
            emit page->removePathsRequested({source});
            break;
        }
    }
    QStringList rowStatuses() const override
    {
        QStringList statuses;
        for (const ov::CompressorItem& item : presenter->itemList())
            statuses.append(item.status);
        return statuses;
    }
    double itemProgress() const override
    {
        double furthest = 0.0;
        for (const ov::CompressorItem& item : presenter->itemList())
            furthest = std::max(furthest, item.progress);
        return furthest;
    }

private:
    QString source;
};

class TrimmerDriver : public Driver<ov::TrimmerModule, ov::TrimmerPage, ov::TrimmerPresenter>
{
public:
    using Driver::Driver;
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        const QString source = copyInto(in, fixtures.song);
        emit page->pathDropped(source);
        return ov::test::waitWhileMoving([this, source] { return presenter->currentSource().path == source; },
                               kWaitMs);
    }
    void drop(const QString& path) override { emit page->pathDropped(path); }
    void setFolder(const QString& folder) override { page->setDefaultOutputFolder(folder); }
    void setName(const QString& name) override
    {
        auto* edit = page->findChild<QLineEdit*>(QStringLiteral("TrimmerFileNameEdit"));
        QVERIFY(edit);
        edit->setText(name);
    }
    QStringList finalNames() const override
    {
        return {outputName(page->options().baseName, page->options().format)};
    }
    void start() override { emit page->startRequested(); }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        if (action == Open) {
            prompts.files.append(other);
            emit page->addFileRequested();
        } else if (action == Drop) {
            emit page->pathDropped(other);
        } else if (action == Clear) {
            emit page->clearRequested();
        }
    }
};

class EditorDriver : public Driver<ov::EditorModule, ov::EditorPage, ov::EditorPresenter>
{
public:
    EditorDriver(const ov::AppServices& services, ov::test::RecordingPrompts& prompts)
        : Driver(services, prompts)
    {
        // The export dialog is accepted as the settings below say; the page's own boxes
        // are recorded with the other warnings.
        page->setExportDialogRunner([] { return true; });
        page->setWarningHandler([&prompts](const QString& title, const QString& text, const QString& details) {
            prompts.warnings.append({title, text, details});
        });
    }
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        emit page->pathDropped(copyInto(in, fixtures.song));
        const bool shown = ov::test::waitWhileMoving(
            [this] { return page->isEditorShown() && presenter->loadedMedia().valid; }, kWaitMs);
        name = page->exportFileNameSetting();
        return shown;
    }
    void drop(const QString& path) override { emit page->pathDropped(path); }
    void setFolder(const QString& typed) override { folder = typed; }
    void setName(const QString& typed) override { name = typed; }
    QStringList finalNames() const override { return {outputName(name, QStringLiteral("WAV"))}; }
    void start() override
    {
        page->setExportSettings(0, QStringLiteral("WAV"), 320, name, folder);
        page->showExportDialog();
    }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        if (action == Open) {
            prompts.files.append(other);
            emit page->addFileRequested();
        } else if (action == Drop) {
            emit page->pathDropped(other);
        } else if (action == Clear) {
            emit page->clearRequested(); // the header's Delete
        }
    }

private:
    QString folder;
    QString name;
};

class EnhancerDriver : public Driver<ov::EnhancerModule, ov::EnhancerPage, ov::EnhancerPresenter>
{
public:
    using Driver::Driver;
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        const QString source = copyInto(in, fixtures.song);
        emit page->pathsDropped({source});
        return ov::test::waitWhileMoving(
            [this, source] {
                const QList<ov::EnhancerQueueItem>& items = presenter->itemList();
                return items.size() == 1 && items.first().status == QLatin1String("Ready")
                    && page->checkedPaths() == QList<QString>{source};
            },
            kWaitMs);
    }
    void drop(const QString& path) override { emit page->pathsDropped({path}); }
    void setFolder(const QString& folder) override { page->setDefaultOutputFolder(folder); }
    QStringList finalNames() const override
    {
        const ov::EnhancerOptions options = page->options(presenter->itemList().first().info);
        return {outputName(options.baseName, options.format)};
    }
    void start() override { emit page->startRequested(); }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        switch (action) {
        case Open:
            prompts.fileLists.append({other});
            emit page->addFilesRequested();
            break;
        case AddFolder:
            prompts.folders.append(QFileInfo(other).absolutePath());
            emit page->addFolderRequested();
            break;
        case Drop:
            emit page->pathsDropped({other});
            break;
        case Clear:
            emit page->clearRequested();
            break;
        case Remove:
            emit page->removePathsRequested({presenter->itemList().first().path});
            break;
        }
    }
    QStringList failuresShown() const override { return ToolDriver::failuresShown() + rowDetails(); }
    QStringList failureToolTips() const override
    {
        QStringList tips;
        for (const QLabel* status : page->findChildren<QLabel*>(QStringLiteral("StatusLabel"))) {
            if (status->text() == QLatin1String("Failed"))
                tips.append(status->toolTip());
        }
        return tips;
    }
    QStringList rowFailureDetails() const override
    {
        QStringList tips;
        for (const QLabel* detail : page->findChildren<QLabel*>(QStringLiteral("DetailLabel")))
            tips.append(detail->toolTip());
        return tips;
    }
    QStringList notesShown() const override { return ToolDriver::notesShown() + rowDetails(); }
    QStringList rowDetails() const
    {
        QStringList shown;
        for (const QLabel* detail : page->findChildren<QLabel*>(QStringLiteral("DetailLabel")))
            shown.append(detail->text());
        return shown;
    }
    QStringList rowStatuses() const override
    {
        QStringList statuses;
        for (const ov::EnhancerQueueItem& item : presenter->itemList())
            statuses.append(item.status);
        return statuses;
    }
    double itemProgress() const override
    {
        double furthest = 0.0;
        for (const ov::EnhancerQueueItem& item : presenter->itemList())
            furthest = std::max(furthest, item.progress);
        return furthest;
    }
};

class VocalsDriver : public Driver<ov::VocalsModule, ov::VocalsPage, ov::VocalsPresenter>
{
public:
    VocalsDriver(const ov::AppServices& services, ov::test::RecordingPrompts& prompts,
                 const QString& worker)
        : Driver(services, prompts)
    {
        presenter->workerClient()->setWorkerProgram(worker);
    }
    bool load(const Fixtures& fixtures, const QString& in) override
    {
        // A loaded song gets its preview at once; Separate waits for it to end.
        QSignalSpy previews(presenter->workerClient(), &ov::VocalWorkerClient::completed);
        emit page->pathDropped(copyInto(in, fixtures.song));
        return ov::test::waitWhileMoving(
            [&] {
                return previews.size() == 1 && !presenter->isPreviewRunning()
                    && !presenter->workerClient()->isActive();
            },
            kWaitMs);
    }
    void drop(const QString& path) override { emit page->pathDropped(path); }
    void setFolder(const QString& folder) override { page->setDefaultOutputFolder(folder); }
    void setName(const QString& name) override
    {
        QLineEdit* edit = lineEditHolding(page->options().baseName);
        QVERIFY(edit);
        edit->setText(name);
    }
    QStringList finalNames() const override
    {
        const ov::VocalsOptions options = page->options();
        ov::VocalsJob job;
        job.outputType = options.mode;
        job.format = options.format;
        job.baseName = options.baseName;
        QStringList names;
        for (const QString& path : ov::VocalsPresenter::plannedOutputs(job))
            names.append(QFileInfo(path).fileName());
        return names;
    }
    void start() override { emit page->startRequested(); }
    void cancel() override { emit page->cancelRequested(); }
    void perform(Action action, const QString& other) override
    {
        if (action == Open) {
            prompts.files.append(other);
            emit page->addFileRequested();
        } else if (action == Drop) {
            emit page->pathDropped(other);
        } else if (action == Clear) {
            emit page->clearRequested();
        }
    }
};

} // namespace

class tst_EveryTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void outputFolderRemovedMidJob_data();
    void outputFolderRemovedMidJob();
    void outputThatIsNotAudio_data();
    void outputThatIsNotAudio();
    void typedNameNamingAFolder_data();
    void typedNameNamingAFolder();
    void unwritableOutputFailsBeforeAnyWork_data();
    void unwritableOutputFailsBeforeAnyWork();
    void writeErrorWithStatusZero_data();
    void writeErrorWithStatusZero();
    void shortOutputIsNoted_data();
    void shortOutputIsNoted();
    void nameStartingWithAColon_data();
    void nameStartingWithAColon();
    void quitMidJob_data();
    void quitMidJob();
    void cancelMidJob_data();
    void cancelMidJob();
    void leftoversOfAKilledRunAreCleaned_data();
    void leftoversOfAKilledRunAreCleaned();
    void runningJobIsNotThrownAwayUnasked_data();
    void runningJobIsNotThrownAwayUnasked();
    void nothingAsksWhenNothingRuns_data();
    void nothingAsksWhenNothingRuns();
    void unreadableSourceIsExplained_data();
    void unreadableSourceIsExplained();
    void failureSaysOneCause_data();
    void failureSaysOneCause();
    void progressNeverRisesAfterCancel_data();
    void progressNeverRisesAfterCancel();
    void outputLandsWithoutNoReplaceOrLinks_data();
    void outputLandsWithoutNoReplaceOrLinks();
    void nameTooLongFailsBeforeAnyWork_data();
    void nameTooLongFailsBeforeAnyWork();
    void nameTheFolderHoldsIsWritten_data();
    void nameTheFolderHoldsIsWritten();
    void nameTheFileSystemRefusesFailsBeforeAnyWork_data();
    void nameTheFileSystemRefusesFailsBeforeAnyWork();

private:
    void makeDriver(int tool);
    void setMode(const QByteArray& mode) { qputenv("EVERYTOOL_MODE", mode); }
    QString in() const { return QDir(work->path()).filePath(QStringLiteral("in")); }
    QString out() const { return QDir(work->path()).filePath(QStringLiteral("out")); }
    QStringList finalPaths() const;
    // Puts a file the user had already under each of the job's output names.
    bool placeEarlierFiles();
    // The case as the user sets it up: overwrite as `existing` says, the job's stand-in in
    // `mode`, the tool with its source(s) and the output folder, and with `existing` the
    // user's earlier files under the output names. Every file of the case before the job.
    QMap<QString, QByteArray> prepare(int tool, const QByteArray& mode, bool existing);
    // The job children started so far (ffmpeg runs that write under the case's folder, or
    // full runs of the vocal worker), by process id.
    QList<qint64> jobPids() const;
    // All of the job's outputs are being written: as many new files in the output folder
    // as the job has outputs, each a whole copy of what the stand-in writes.
    bool outputsBeingWritten(const QMap<QString, QByteArray>& before) const;
    // The case's only task, once it has one.
    TaskSnapshot task() const;
    bool waitForTaskEnd();
    // Failed, never shown as finished, and the user told why.
    void verifyFailedAndTold();
    // Another file like the tool's source, in a folder of its own below the case's.
    QString otherFile(int tool) const;
    // Every text the user reads of the failure (rows, boxes, the task) says it in plain words;
    // a row's tool tip starts with them; ffmpeg's and ffprobe's own lines are details only.
    void verifyToldInPlainWords();

    QTemporaryDir settingsDir;
    QTemporaryDir scratch; // the stand-ins' logs and scripts
    QTemporaryDir temporaryRoot; // the suite's own system temporary folder
    ov::test::TestMedia media;
    Fixtures fixtures;
    QString jobLog;
    QString releaseFile; // lets a "held" job end
    QString vocalWorker;

    std::unique_ptr<QTemporaryDir> work; // the case's sources (in/) and output folder (out/)
    // Real services for the whole suite; each case gets a task list and dialogs of its own.
    std::unique_ptr<ov::test::TestServices> services;
    std::unique_ptr<ToolDriver> driver;
    QList<TaskStatus> statuses; // every state the case's task went through
    QList<double> progresses;   // the progress of every update of the case's task
};

void tst_EveryTool::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(ov::test::isolateSettings(settingsDir));
    QVERIFY(scratch.isValid());
    // Work folders of this suite's tools only, so a case can tell which of them went.
    QVERIFY(temporaryRoot.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporaryRoot.path()));
    qputenv("EVERYTOOL_RELEASE", QFile::encodeName(scratch.filePath(QStringLiteral("release"))));
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty() && !ov::test::TestMedia::ffprobeProgram().isEmpty(),
             "ffmpeg and ffprobe are required");

    fixtures.song = media.sine(QStringLiteral("song.wav"), 8000, 1, 1.0);
    fixtures.second = media.sine(QStringLiteral("second.wav"), 8000, 1, 1.0, 660);
    fixtures.video = media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 1.0);
    fixtures.audio = media.sine(QStringLiteral("written.wav"), 8000, 1, 0.5, 330);
    fixtures.shortAudio = media.sine(QStringLiteral("short.wav"), 8000, 1, 0.2, 330);
    fixtures.garbage = media.textFile(QStringLiteral("garbage.bin"), QByteArray(3000, '\x5a'));
    fixtures.headerOnlyWav = media.textFile(QStringLiteral("header-only.wav"), ov::test::TestMedia::wavHeaderWithoutSamples(8000, 1));
    fixtures.unreadableMp3 = media.textFile(QStringLiteral("unreadable.mp3"), "hello\n");
    QVERIFY2(!fixtures.song.isEmpty() && !fixtures.second.isEmpty() && !fixtures.video.isEmpty()
                 && !fixtures.audio.isEmpty() && !fixtures.shortAudio.isEmpty() && !fixtures.garbage.isEmpty()
                 && !fixtures.headerOnlyWav.isEmpty() && !fixtures.unreadableMp3.isEmpty(),
             qPrintable(media.lastError()));
    jobLog = scratch.filePath(QStringLiteral("jobs.txt"));
    releaseFile = scratch.filePath(QStringLiteral("release"));
    services = std::make_unique<ov::test::TestServices>();
    services->settings->setDefaultOutputRoot(scratch.filePath(QStringLiteral("default-root")));
    services->settings->setOpenFolderAfterFinish(false);

    // What each mode's job leaves: garbage / a WAV without samples, exit 0; "short" audio
    // far shorter than its source, exit 0; "nospace" a finished file but a log that says
    // the disk filled, exit 0 (as ffmpeg 5.1 does); "vanish" a finished file, then its
    // folder goes, exit 0; "hang" a finished file, then it waits until killed (it ignores
    // SIGTERM); "quit-on-q" a finished file, then it ends well at the "q" a cancel sends;
    // "held" a finished file, then it waits until the case releases it (or a kill), and
    // then ends well; "oneline" a finished file and one line of its own, exit 1;
    // "progress-on-q" a finished file and 0.4 s of progress, then, asked to stop, the rest
    // of the progress (as ffmpeg run with -nostdin goes on until it is killed) and it ends
    // well (the vocal worker: 0.4, then 0.95 as it is asked to end); "nostart" (the vocal
    // worker) says it could not start ffmpeg.
    const QString modes = QStringLiteral(
        "echo $$ >> '%1'\n"
        "case \"$EVERYTOOL_MODE\" in\n"
        "  garbage) written='%2' ;;\n"
        "  header) written='%3' ;;\n"
        "  short) written='%5' ;;\n"
        "  *) written='%4' ;;\n"
        "esac\n")
        .arg(jobLog, fixtures.garbage, fixtures.headerOnlyWav, fixtures.audio, fixtures.shortAudio);
    const QString ffmpeg = QStringLiteral(
        "#!/bin/sh\n"
        "for a in \"$@\"; do last=\"$a\"; done\n"
        "case \"$last\" in\n"
        "  \"$EVERYTOOL_WORK\"/*) ;;\n"
        "  pipe:*) head -c 64 /dev/zero; exit 0 ;;\n"
        "  *) in=''; previous=''\n"
        "     for a in \"$@\"; do\n"
        "       if [ \"$previous\" = -i ] && [ -z \"$in\" ]; then in=\"$a\"; fi\n"
        "       previous=\"$a\"\n"
        "     done\n"
        "     exec cp \"$in\" \"$last\" ;;\n"
        "esac\n"
        "%1"
        "case \"$EVERYTOOL_MODE\" in\n"
        "  vanish) '%2' --write-output \"$written\" \"$@\" || exit 1\n"
        "          rm -rf \"$(dirname \"$last\")\"; exit 0 ;;\n"
        "  hang) exec '%2' --write-output \"$written\" --hang \"$@\" ;;\n"
        "  nospace) exec '%2' --write-output \"$written\" --stderr-text \"Error writing trailer of $last: No space left on device\" \"$@\" ;;\n"
        "  quit-on-q) exec '%2' --write-output \"$written\" --quit-on-q \"$@\" ;;\n"
        "  oneline) exec '%2' --write-output \"$written\" --stderr-text 'simulated failure' --exit 1 \"$@\" ;;\n"
        "  progress-on-q) exec '%2' --write-output \"$written\" --progress 4 --wait-for-q --progress 10 \"$@\" ;;\n"
        "  held) '%2' --write-output \"$written\" \"$@\" || exit 1\n"
        "        while [ ! -e '%3' ]; do sleep 0.05; done; exit 0 ;;\n"
        "  *) exec '%2' --write-output \"$written\" \"$@\" ;;\n"
        "esac\n")
        .arg(modes, QStringLiteral(FAKE_FFMPEG), releaseFile);
    const QString tools = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(writeScript(QDir(tools).filePath(QStringLiteral("ffmpeg")), ffmpeg));
    // Every case probes copies of the same few files (its source, what its job wrote) with
    // the probe service's one set of options: the real ffprobe answers once for each
    // content, and the answer is kept. Starting it costs about half a second of processor
    // time on a busy machine; the stand-in starts one small program.
    const QString answers = scratch.filePath(QStringLiteral("probe-answers"));
    QVERIFY(QDir().mkpath(answers));
    const QString ffprobe = QStringLiteral(R"(#!/bin/sh
for last; do :; done
[ -f "$last" ] || exec '%1' "$@"
sum=$(md5sum < "$last")
answer='%2'/${sum%% *}-$#
if [ ! -f "$answer.status" ]; then
  '%1' "$@" > "$answer.out.$$" 2> "$answer.err.$$"
  echo $? > "$answer.status.$$"
  mv "$answer.out.$$" "$answer.out"; mv "$answer.err.$$" "$answer.err"
  mv "$answer.status.$$" "$answer.status"
fi
while IFS= read -r line || [ -n "$line" ]; do printf '%s\n' "$line"; done < "$answer.out"
while IFS= read -r line || [ -n "$line" ]; do printf '%s\n' "$line"; done < "$answer.err" >&2
read -r status < "$answer.status"
exit "$status"
)")
        .arg(ov::test::TestMedia::ffprobeProgram(), answers);
    QVERIFY(writeScript(QDir(tools).filePath(QStringLiteral("ffprobe")), ffprobe));
    QVERIFY(ov::test::FakeDeepFilter::install(ov::test::FakeDeepFilter::Copies));

    // The vocal worker writes its stems itself, under hidden names of its own process that
    // it moves over the final names when done.
    vocalWorker = scratch.filePath(QStringLiteral("vocal-worker"));
    QVERIFY(writeScript(vocalWorker, QStringLiteral(R"(#!/bin/sh
IFS= read -r line
field() { rest=${line#*\"$1\":\"}; [ "$rest" != "$line" ] && printf '%s' "${rest%%\"*}"; }
folder=$(field outputFolder)
base=$(field baseName)
ext=$(field format | tr 'A-Z' 'a-z')
case "$line" in *'"preview":true'*)
  printf '{"type":"completed","preview":true,"vocalsPath":"%s/preview_vocals.wav","instrumentalPath":"%s/preview_instrumental.wav","durationMs":1000}\n' "$folder" "$folder"
  exit 0 ;;
esac
)") + modes + QStringLiteral(R"(case "$EVERYTOOL_MODE" in
  oneline)
    printf '{"type":"error","message":"simulated failure"}\n'
    exit 1 ;;
  nostart)
    printf '{"type":"error","message":"Unable to start /nonexistent/ffmpeg: execvp: No such file or directory"}\n'
    exit 1 ;;
  progress-on-q)
    printf '{"type":"progress","progress":0.4,"stage":"Encoding vocals track..."}\n'
    trap 'echo "{\"type\":\"progress\",\"progress\":0.95,\"stage\":\"Encoding vocals track...\"}"; exit 0' TERM
    while :; do sleep 0.05; done ;;
esac
if [ "$EVERYTOOL_MODE" = nospace ]; then
  printf '{"type":"error","message":"Error writing trailer of %s/%s_vocals.%s: No space left on device"}\n' "$folder" "$base" "$ext"
  exit 1
fi
place() { printf '%s/.%s_%s.partial-%s-1a2b3c4d.%s' "$folder" "$base" "$1" "$$" "$ext"; }
vocals=$(place vocals)
instrumental=$(place instrumental)
# The lock file that claims the hidden files, as the worker makes it before it writes them
# (of this boot; a script cannot hold the lock itself).
claim="$folder/.orvelle-$$-1a2b3c4d.lock"
boot=$(cat /proc/sys/kernel/random/boot_id)
printf -- '-\n%s\n' "$boot" > "$claim"
cp "$written" "$vocals"
cp "$written" "$instrumental"
case "$EVERYTOOL_MODE" in
  hang|quit-on-q)
    printf '{"type":"progress","progress":0.9,"stage":"Encoding vocals track..."}\n'
    exec sleep 60 ;;
  held)
    printf '{"type":"progress","progress":0.9,"stage":"Encoding vocals track..."}\n'
    while [ ! -e "$EVERYTOOL_RELEASE" ]; do sleep 0.05; done ;;
esac
mv "$vocals" "$folder/${base}_vocals.$ext" 2>/dev/null
mv "$instrumental" "$folder/${base}_instrumental.$ext" 2>/dev/null
rm -f "$claim"
[ "$EVERYTOOL_MODE" = vanish ] && rm -rf "$folder"
printf '{"type":"completed","preview":false,"vocalsPath":"%s/%s_vocals.%s","instrumentalPath":"%s/%s_instrumental.%s","durationMs":1000}\n' "$folder" "$base" "$ext" "$folder" "$base" "$ext"
exit 0
)")));
}

void tst_EveryTool::cleanupTestCase()
{
    const QDir tools(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools")));
    QFile::remove(tools.filePath(QStringLiteral("ffmpeg")));
    QFile::remove(tools.filePath(QStringLiteral("ffprobe")));
    ov::test::FakeDeepFilter::remove();
    services.reset();
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_EveryTool::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    QVERIFY(QDir().mkpath(in()));
    qputenv("EVERYTOOL_WORK", QFile::encodeName(work->path()));
    setMode("write");
    QFile::remove(jobLog);
    QFile::remove(releaseFile);

    services->taskManager = std::make_unique<ov::TaskManager>();
    services->prompts = std::make_unique<ov::test::RecordingPrompts>();
    services->settings->setOverwriteExisting(false);
    statuses.clear();
    progresses.clear();
    connect(services->taskManager.get(), &ov::TaskManager::taskChanged, this, [this](const TaskSnapshot& snapshot) {
        statuses.append(snapshot.status);
        progresses.append(snapshot.progress);
    });
}

void tst_EveryTool::cleanup()
{
    driver.reset();
    services->mediaPlayer->stop();
    work.reset();
}

void tst_EveryTool::makeDriver(int tool)
{
    const ov::AppServices bundle = services->bundle();
    ov::test::RecordingPrompts& prompts = *services->prompts;
    switch (tool) {
    case Converter:
        driver = std::make_unique<ConverterDriver>(bundle, prompts);
        break;
    case Merger:
        driver = std::make_unique<MergerDriver>(bundle, prompts);
        break;
    case Extractor:
        driver = std::make_unique<ExtractorDriver>(bundle, prompts);
        break;
    case Compressor:
        driver = std::make_unique<CompressorDriver>(bundle, prompts);
        break;
    case Trimmer:
        driver = std::make_unique<TrimmerDriver>(bundle, prompts);
        break;
    case Editor:
        driver = std::make_unique<EditorDriver>(bundle, prompts);
        break;
    case Enhancer:
        driver = std::make_unique<EnhancerDriver>(bundle, prompts);
        break;
    case Vocals:
        driver = std::make_unique<VocalsDriver>(bundle, prompts, vocalWorker);
        break;
    }
}

QStringList tst_EveryTool::finalPaths() const
{
    QStringList paths;
    for (const QString& name : driver->finalNames())
        paths.append(QDir(out()).filePath(name));
    return paths;
}

bool tst_EveryTool::placeEarlierFiles()
{
    if (!QDir().mkpath(out()))
        return false;
    for (const QString& path : finalPaths()) {
        if (!writeFile(path, "the user's earlier file " + QFile::encodeName(path)))
            return false;
    }
    return true;
}

QMap<QString, QByteArray> tst_EveryTool::prepare(int tool, const QByteArray& mode, bool existing)
{
    services->settings->setOverwriteExisting(existing);
    setMode(mode);
    makeDriver(tool);
    if (!driver->load(fixtures, in())) {
        QTest::qFail("the tool did not take its source", __FILE__, __LINE__);
        return {};
    }
    driver->setFolder(out());
    if (existing && !placeEarlierFiles()) {
        QTest::qFail("the earlier files could not be placed", __FILE__, __LINE__);
        return {};
    }
    return filesBelow(work->path());
}

QList<qint64> tst_EveryTool::jobPids() const
{
    QList<qint64> pids;
    QList<QByteArray> lines = contents(jobLog).split('\n');
    lines.removeLast(); // after the last line feed: nothing, or a line still being appended
    for (const QByteArray& line : lines) {
        if (!line.trimmed().isEmpty())
            pids.append(line.trimmed().toLongLong());
    }
    return pids;
}

bool tst_EveryTool::outputsBeingWritten(const QMap<QString, QByteArray>& before) const
{
    const qint64 size = QFileInfo(fixtures.audio).size();
    int written = 0;
    const QFileInfoList files = QDir(out()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const QString key = QStringLiteral("out/") + file.fileName();
        if (!before.contains(key) && file.size() == size)
            ++written;
    }
    return !jobPids().isEmpty() && written == driver->finalNames().size();
}

TaskSnapshot tst_EveryTool::task() const
{
    const QList<TaskSnapshot> tasks = services->taskManager->snapshots();
    return tasks.size() == 1 ? tasks.first() : TaskSnapshot();
}

bool tst_EveryTool::waitForTaskEnd()
{
    return ov::test::waitWhileMoving(
        [this] {
            const TaskStatus status = task().status;
            return status == TaskStatus::Succeeded || status == TaskStatus::Failed
                || status == TaskStatus::Cancelled;
        },
        kWaitMs);
}

void tst_EveryTool::verifyFailedAndTold()
{
    const TaskSnapshot last = task();
    QCOMPARE(last.status, TaskStatus::Failed);
    QVERIFY(!statuses.contains(TaskStatus::Succeeded));
    QVERIFY(!last.message.isEmpty());
    QVERIFY2(last.message != QLatin1String("Completed"), qPrintable(last.message));
    QVERIFY2(!driver->rowStatuses().contains(QStringLiteral("Done")),
             qPrintable(driver->rowStatuses().join(QStringLiteral(", "))));
    const QStringList told = driver->failuresShown();
    QVERIFY2(!told.isEmpty() && !told.first().trimmed().isEmpty(), "the user was not told");
    verifyToldInPlainWords();
}

void tst_EveryTool::verifyToldInPlainWords()
{
    // What only ffmpeg or ffprobe write: their error lines, their stream listing, the
    // addresses in their tags.
    static const char* const rawWords[] = {"No space left on device", "Error writing trailer",
                                           "Guessed Channel Layout", "Failed to read frame size",
                                           "Invalid argument", "Input #0", "Conversion failed", " @ 0x"};
    const auto raw = [](const QString& text) {
        for (const char* words : rawWords) {
            if (text.contains(QLatin1String(words)))
                return true;
        }
        return false;
    };
    for (const QString& text : driver->failuresShown())
        QVERIFY2(!raw(text), qPrintable(text));
    for (const QString& tip : driver->failureToolTips())
        QVERIFY2(!raw(tip.section(QStringLiteral("\n\n"), 0, 0)), qPrintable(tip));
    for (const TaskSnapshot& each : services->taskManager->snapshots())
        QVERIFY2(!raw(each.message), qPrintable(each.message));
    for (const QString& details : driver->failureDetails())
        QVERIFY2(!details.contains(QLatin1String(" @ 0x")), qPrintable(details));
}

QString tst_EveryTool::otherFile(int tool) const
{
    const QString folder = QDir(work->path()).filePath(QStringLiteral("more"));
    const QString fixture = tool == Extractor ? fixtures.video : fixtures.second;
    const QString path = QDir(folder).filePath(QStringLiteral("other.") + QFileInfo(fixture).suffix());
    return QDir().mkpath(folder) && QFile::copy(fixture, path) ? path : QString();
}

namespace {

// What each page offers that could take its file(s) away or bring others.
const struct
{
    Tool tool;
    QList<Action> actions;
} kPageActions[] = {
    {Converter, {Open, AddFolder, Drop, Remove, Clear}},
    {Merger, {Open, AddFolder, Drop, Remove, Clear}},
    {Extractor, {Open, Drop, Clear}},
    {Compressor, {Open, AddFolder, Drop, Remove, Clear}},
    {Trimmer, {Open, Drop, Clear}},
    {Editor, {Open, Drop, Clear}},
    {Enhancer, {Open, AddFolder, Drop, Remove, Clear}},
    {Vocals, {Open, Drop, Clear}},
};

// The Extractor and the Editor replace or forget their one file while their job runs,
// which stops the job; every other page leaves a running job alone (it refuses the
// action, or the job keeps what it works on).
bool stopsTheJob(int tool, Action action)
{
    return (tool == Extractor || tool == Editor) && (action == Open || action == Drop || action == Clear);
}

void addToolRows(const QList<int>& tools)
{
    for (int tool : tools)
        QTest::newRow(kToolNames[tool]) << tool;
}

const QList<int> kAllTools{Converter, Merger, Extractor, Compressor, Trimmer, Editor, Enhancer, Vocals};

// Every tool twice: writing new files, and with overwrite on over the user's earlier files.
void addNewAndExistingRows()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("existing"); // overwrite on, the user's files under the names
    for (int tool : kAllTools) {
        QTest::addRow("%s: new file", kToolNames[tool]) << tool << false;
        QTest::addRow("%s: over an existing file", kToolNames[tool]) << tool << true;
    }
}
// The tools where the user types the output's file name.
const QList<int> kTypedNameTools{Merger, Trimmer, Editor, Vocals};

} // namespace

void tst_EveryTool::outputFolderRemovedMidJob_data()
{
    QTest::addColumn<int>("tool");
    addToolRows(kAllTools);
}

// The job writes its output, then its folder goes, then it ends well: nothing was made.
void tst_EveryTool::outputFolderRemovedMidJob()
{
    QFETCH(int, tool);
    setMode("vanish");
    makeDriver(tool);
    QVERIFY(driver->load(fixtures, in()));
    driver->setFolder(out());
    const QMap<QString, QByteArray> before = filesBelow(work->path());

    driver->start();
    QVERIFY(waitForTaskEnd());
    QCOMPARE(jobPids().size(), 1);
    verifyFailedAndTold();
    QVERIFY(!QFileInfo::exists(out()));
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
}

void tst_EveryTool::outputThatIsNotAudio_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("existing"); // overwrite on, the user's files under the names
    for (int tool : kAllTools) {
        QTest::addRow("%s: garbage, new file", kToolNames[tool]) << tool << QByteArray("garbage") << false;
        QTest::addRow("%s: WAV without samples, over an existing file", kToolNames[tool])
            << tool << QByteArray("header") << true;
    }
}

// The job's child ends well but leaves a file that holds no audio.
void tst_EveryTool::outputThatIsNotAudio()
{
    QFETCH(int, tool);
    QFETCH(QByteArray, mode);
    QFETCH(bool, existing);
    const QMap<QString, QByteArray> before = prepare(tool, mode, existing);
    if (QTest::currentTestFailed())
        return;

    driver->start();
    QVERIFY(waitForTaskEnd());
    QCOMPARE(jobPids().size(), 1);
    verifyFailedAndTold();
    // Nothing under the final names but what was there, as it was; no hidden leftovers;
    // the sources untouched.
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
}

void tst_EveryTool::typedNameNamingAFolder_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("name");
    for (int tool : kTypedNameTools) {
        for (const char* name : {"../escaped", ".", "..", "a/b", "a\\b"})
            QTest::addRow("%s: %s", kToolNames[tool], name) << tool << QString::fromLatin1(name);
    }
}

// Refused before anything starts: no child, no folder made, no file anywhere.
void tst_EveryTool::typedNameNamingAFolder()
{
    QFETCH(int, tool);
    QFETCH(QString, name);
    makeDriver(tool);
    QVERIFY(driver->load(fixtures, in()));
    driver->setFolder(out());
    driver->setName(name);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = filesBelow(work->path());
    const qsizetype jobsBefore = jobPids().size();
    ov::test::RecordingPrompts& prompts = *services->prompts;
    QVERIFY(prompts.warnings.isEmpty());

    driver->start();
    OV_TRY_VERIFY(!prompts.warnings.isEmpty() || !services->taskManager->snapshots().isEmpty(),
                             kWaitMs);
    QCOMPARE(prompts.warnings.size(), 1);
    QVERIFY2(prompts.warnings.first().text.contains(name), qPrintable(prompts.warnings.first().text));
    for (const TaskSnapshot& each : services->taskManager->snapshots())
        QCOMPARE(each.status, TaskStatus::Failed);
    QCOMPARE(jobPids().size(), jobsBefore);
    QVERIFY(!QFileInfo::exists(out()));
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
}

void tst_EveryTool::unwritableOutputFailsBeforeAnyWork_data()
{
    QTest::addColumn<int>("tool");
    // "read-only": the folder's permission bits refuse writing; "in the way": a folder under
    // every output's name, overwrite on; "append-only": the folder takes new files but lets
    // none be removed or renamed; "immutable": the folder takes no change at all, and the
    // system says "Operation not permitted" (as some mounts and security modules do).
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("cause"); // how the user is told, at least ("%1": the output folder)
    for (int tool : kAllTools) {
        QTest::addRow("%s: read-only folder", kToolNames[tool])
            << tool << QStringLiteral("read-only")
            << QStringLiteral("A file or folder could not be opened: permission denied.");
        QTest::addRow("%s: a folder under the name", kToolNames[tool])
            << tool << QStringLiteral("in the way") << QStringLiteral("Unable to replace ");
        QTest::addRow("%s: append-only folder", kToolNames[tool])
            << tool << QStringLiteral("append-only")
            << QStringLiteral("The output folder %1 does not allow files to be removed: the job could not "
                              "clean up after itself.");
        QTest::addRow("%s: immutable folder", kToolNames[tool])
            << tool << QStringLiteral("immutable")
            << QStringLiteral("The output folder %1 cannot be written to: Operation not permitted.");
    }
}

// An output that cannot be written is known before the work: the job fails before any child
// starts, where its ffmpeg (or the Enhancer's and the Vocals Extractor's long chains) would
// fail only at its end, and nothing below the case's folder changes. In a folder that keeps
// every file it takes, the look's own file cannot go: only it stays, with its lock file, and
// the next run's cleanup takes both once the folder lets files go again.
void tst_EveryTool::unwritableOutputFailsBeforeAnyWork()
{
    QFETCH(int, tool);
    QFETCH(QString, obstacle);
    QFETCH(QString, cause);
    prepare(tool, QByteArray(), false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QDir().mkpath(out()));
    if (cause.contains(QLatin1String("%1")))
        cause = cause.arg(ov::DisplayText::isolated(out()));
    if (obstacle == QLatin1String("in the way")) {
        services->settings->setOverwriteExisting(true);
        for (const QString& path : finalPaths())
            QVERIFY(QDir().mkdir(path));
    }
    const QMap<QString, QByteArray> before = filesBelow(work->path());
    std::unique_ptr<ov::test::ReadOnlyFolder> readOnly;
    std::unique_ptr<ov::test::AppendOnlyFolder> appendOnly;
    std::unique_ptr<ov::test::ImmutableFolder> immutable;
    if (obstacle == QLatin1String("read-only")) {
        readOnly = std::make_unique<ov::test::ReadOnlyFolder>(out());
        QVERIFY(readOnly->isReady());
    } else if (obstacle == QLatin1String("append-only")) {
        appendOnly = std::make_unique<ov::test::AppendOnlyFolder>(out());
        if (!appendOnly->isReady())
            QSKIP(qPrintable(appendOnly->whyNot()));
    } else if (obstacle == QLatin1String("immutable")) {
        immutable = std::make_unique<ov::test::ImmutableFolder>(out());
        if (!immutable->isReady())
            QSKIP(qPrintable(immutable->whyNot()));
    }

    driver->start();
    QVERIFY(waitForTaskEnd());
    readOnly.reset();
    immutable.reset();
    verifyFailedAndTold();
    QCOMPARE(jobPids().size(), 0);
    const QStringList shown = driver->failuresShown();
    for (const QString& text : shown) {
        QVERIFY2(text.contains(cause), qPrintable(shown.join(QLatin1Char('\n'))));
        // No child ran: none is blamed.
        QVERIFY2(!text.contains(QLatin1String("FFmpeg")), qPrintable(text));
    }
    // A job of one output says the cause in its task too; a batch counts its failures there.
    if ((appendOnly || immutable) && tool != Converter && tool != Compressor && tool != Enhancer)
        QCOMPARE(task().message, cause);
    QMap<QString, QByteArray> after = filesBelow(work->path());
    if (appendOnly) {
        // Only what the look made, empty, and nothing that cleanup could not tell for a
        // leftover: no claim of a run that seems alive, no file without its lock file.
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.contains(it.key()))
                continue;
            const QFileInfo file(QDir(work->path()).filePath(it.key()));
            QCOMPARE(file.absolutePath(), out());
            ov::OutputFiles::HiddenName hidden;
            if (ov::RunOwner::parseLockFileName(file.fileName(), nullptr, nullptr)) {
                QVERIFY2(ov::RunOwner::isLeftoverLockFile(file.filePath()), qPrintable(it.key()));
            } else {
                QVERIFY2(ov::OutputFiles::parseHiddenName(file.fileName(), &hidden)
                             && hidden.kind == QLatin1String("partial"),
                         qPrintable(describe(after)));
                QVERIFY2(it.value().isEmpty(), qPrintable(describe(after)));
                QVERIFY2(ov::RunOwner::isLeftoverHiddenFile(file.filePath(), hidden.owner, hidden.token),
                         qPrintable(it.key()));
            }
        }
        QVERIFY(appendOnly->lift());
        ov::OutputFiles::removeLeftovers(out());
        after = filesBelow(work->path());
    }
    QVERIFY2(after == before, qPrintable(describe(after)));
}

void tst_EveryTool::writeErrorWithStatusZero_data()
{
    addNewAndExistingRows();
}

// The disk fills while the output is finished: ffmpeg says so and still ends well, and its
// file is cut off (even though its header may still claim the whole length). Nothing is
// shown as done, nothing of it stays, and the user reads the cause in plain words.
void tst_EveryTool::writeErrorWithStatusZero()
{
    QFETCH(int, tool);
    QFETCH(bool, existing);
    const QMap<QString, QByteArray> before = prepare(tool, QByteArrayLiteral("nospace"), existing);
    if (QTest::currentTestFailed())
        return;

    driver->start();
    QVERIFY(waitForTaskEnd());
    verifyFailedAndTold();
    const QString told = driver->failuresShown().join(QLatin1Char('\n'));
    QVERIFY2(told.contains(QStringLiteral("The disk is full.")), qPrintable(told));
    // A job of one output says the cause in its task too; a batch counts its failures there
    // and names each file's cause on its row or in its box.
    if (tool != Converter && tool != Compressor && tool != Enhancer)
        QCOMPARE(task().message, QStringLiteral("The disk is full."));
    // ffmpeg's words stay within reach, behind the plain ones.
    const QString details = driver->failureDetails().join(QLatin1Char('\n'));
    QVERIFY2(details.contains(QStringLiteral("No space left on device")), qPrintable(details));
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
}

void tst_EveryTool::shortOutputIsNoted_data()
{
    QTest::addColumn<int>("tool");
    addToolRows(kAllTools);
}

// A source that could be read only in part gives a shorter output: it holds all the audio
// that could be read, so it stays, and the job ends well with a note the user sees.
void tst_EveryTool::shortOutputIsNoted()
{
    QFETCH(int, tool);
    setMode("short");
    makeDriver(tool);
    QVERIFY(driver->load(fixtures, in()));
    driver->setFolder(out());

    driver->start();
    QVERIFY(waitForTaskEnd());
    const TaskSnapshot last = task();
    QCOMPARE(last.status, TaskStatus::Succeeded);
    const QString seen = driver->notesShown().join(QLatin1Char('\n'));
    QVERIFY2(seen.contains(QStringLiteral("0.2 s of ")), qPrintable(seen));
    QVERIFY2(seen.contains(QStringLiteral("the source could be read only in part")), qPrintable(seen));
    // A batch notes it on the file's row; a job of one output on its task as well. The
    // Compressor, set to remove originals here, keeps this one and its task says so (its own
    // rule), its box names the file with the note.
    if (tool == Compressor)
        QCOMPARE(last.message, QStringLiteral("1 original file(s) kept: the output is shorter than the source"));
    else if (tool != Converter && tool != Enhancer)
        QVERIFY2(last.message.contains(QStringLiteral("the source could be read only in part")),
                 qPrintable(last.message));
    for (const QString& path : finalPaths())
        QCOMPARE(contents(path), contents(fixtures.shortAudio));
}

void tst_EveryTool::nameStartingWithAColon_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("typed"); // typed as the output's name, or the source's name
    for (int tool : kTypedNameTools)
        QTest::addRow("%s: typed", kToolNames[tool]) << tool << true;
    for (int tool : kAllTools) {
        if (tool != Merger) // the Merger's output is named by the user only
            QTest::addRow("%s: source", kToolNames[tool]) << tool << false;
    }
}

// ":intro" is a file name like any other, never a resource path of the program's own.
void tst_EveryTool::nameStartingWithAColon()
{
    QFETCH(int, tool);
    QFETCH(bool, typed);
    if (!typed)
        ToolDriver::sourceName = QStringLiteral(":intro");
    makeDriver(tool);
    const bool loaded = driver->load(fixtures, in());
    ToolDriver::sourceName.clear();
    QVERIFY(loaded);
    driver->setFolder(out());
    if (typed)
        driver->setName(QStringLiteral(":intro"));

    driver->start();
    QVERIFY(waitForTaskEnd());
    QCOMPARE(task().status, TaskStatus::Succeeded);
    const QStringList names = driver->finalNames();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        QVERIFY2(name.startsWith(QLatin1Char(':')), qPrintable(name));
        QVERIFY2(QFileInfo::exists(out() + QLatin1Char('/') + name), qPrintable(name));
        QVERIFY2(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("./") + name)), qPrintable(name));
    }
}

void tst_EveryTool::quitMidJob_data()
{
    addNewAndExistingRows();
}

// The program ends while the job's child writes: once the tool is gone, so is the child,
// the task is Cancelled and nothing it wrote is left.
void tst_EveryTool::quitMidJob()
{
    QFETCH(int, tool);
    QFETCH(bool, existing);
    const QMap<QString, QByteArray> before = prepare(tool, QByteArrayLiteral("hang"), existing);
    if (QTest::currentTestFailed())
        return;

    driver->start();
    OV_TRY_VERIFY(outputsBeingWritten(before), kWaitMs);
    const QList<qint64> pids = jobPids();
    QCOMPARE(pids.size(), 1);
    QVERIFY(ov::test::ProcessTree::isAlive(pids.first()));

    driver->quit();
    QCOMPARE(task().status, TaskStatus::Cancelled);
    QVERIFY(!statuses.contains(TaskStatus::Succeeded));
    QVERIFY2(!ov::test::ProcessTree::isAlive(pids.first()), "the job's child outlived its tool");
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
    QVERIFY2(services->prompts->warnings.isEmpty(),
             qPrintable(services->prompts->warningTexts().join(QLatin1Char('\n'))));
}

void tst_EveryTool::cancelMidJob_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("existing"); // overwrite on, the user's files under the names
    for (int tool : kAllTools) {
        // Where a cancel asks ffmpeg to stop ("q"), the stand-in does, ends well and leaves
        // a readable file: still no result. (One that has to be killed after a while ends
        // the same way for every tool; the shared process runner's suite covers it.) The
        // Enhancer and the vocal worker are killed at once.
        const bool killed = tool == Enhancer || tool == Vocals;
        const QByteArray mode = killed ? QByteArray("hang") : QByteArray("quit-on-q");
        const char* child = killed ? "child killed" : "child ends well on q";
        QTest::addRow("%s: %s, new file", kToolNames[tool], child) << tool << mode << false;
        QTest::addRow("%s: %s, over an existing file", kToolNames[tool], child) << tool << mode << true;
    }
}

void tst_EveryTool::cancelMidJob()
{
    QFETCH(int, tool);
    QFETCH(QByteArray, mode);
    QFETCH(bool, existing);
    const QMap<QString, QByteArray> before = prepare(tool, mode, existing);
    if (QTest::currentTestFailed())
        return;

    driver->start();
    OV_TRY_VERIFY(outputsBeingWritten(before), kWaitMs);
    const QList<qint64> pids = jobPids();
    QCOMPARE(pids.size(), 1);

    driver->cancel();
    QVERIFY(waitForTaskEnd());
    QCOMPARE(task().status, TaskStatus::Cancelled);
    QVERIFY(!statuses.contains(TaskStatus::Succeeded));
    QVERIFY2(!driver->rowStatuses().contains(QStringLiteral("Done")),
             qPrintable(driver->rowStatuses().join(QStringLiteral(", "))));
    OV_TRY_VERIFY(!ov::test::ProcessTree::isAlive(pids.first()), kWaitMs);
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
    QVERIFY2(services->prompts->warnings.isEmpty(),
             qPrintable(services->prompts->warningTexts().join(QLatin1Char('\n'))));
}

void tst_EveryTool::leftoversOfAKilledRunAreCleaned_data()
{
    QTest::addColumn<int>("tool");
    addToolRows(kAllTools);
}

// A run killed mid-job (SIGKILL, a power cut) leaves its hidden files in the output folder
// and its work folder in the temporary folder. The next run of any tool into that folder
// removes the hidden files, puts a file the killed run was replacing back under its name,
// and leaves what a run that still works (a second Orvelle) has there; a tool that makes a
// work folder removes the killed run's too.
void tst_EveryTool::leftoversOfAKilledRunAreCleaned()
{
    QFETCH(int, tool);
    makeDriver(tool);
    QVERIFY(driver->load(fixtures, in()));
    driver->setFolder(out());
    QVERIFY(QDir().mkpath(out()));
    const QDir folder(out());
    const QString self = QString::number(QCoreApplication::applicationPid());
    const auto hidden = [&folder](const QString& finalName, const QString& marker) {
        const QFileInfo info(finalName);
        return folder.filePath(
            QStringLiteral(".%1.%2.%3").arg(info.completeBaseName(), marker, info.suffix()));
    };

    ov::test::EndingOwner killed;
    QStringList expected{QStringLiteral("earlier.wav")};
    QStringList live;
    // The killed run's lock files, which it no longer holds, and the live run's, held.
    for (const QString& token : {QStringLiteral("0a0a0a0a"), QStringLiteral("0b0b0b0b")}) {
        ov::RunOwner::Claim claim = ov::RunOwner::Claim::forHiddenName(folder.path(), killed.pid(), token);
        QVERIFY(claim.isHeld());
        claim.abandon();
    }
    const ov::RunOwner::Claim liveClaim =
        ov::RunOwner::Claim::forHiddenName(folder.path(), QCoreApplication::applicationPid(), QStringLiteral("0c0c0c0c"));
    QVERIFY(liveClaim.isHeld());
    expected << ov::RunOwner::lockFileName(QCoreApplication::applicationPid(), QStringLiteral("0c0c0c0c"));
    for (const QString& name : driver->finalNames()) {
        QVERIFY(writeFile(hidden(name, QStringLiteral("partial-%1-0a0a0a0a").arg(killed.id())), "half"));
        live.append(hidden(name, QStringLiteral("partial-%1-0c0c0c0c").arg(self)));
        QVERIFY(writeFile(live.last(), "a live run's"));
        expected << name << QFileInfo(live.last()).fileName();
    }
    QVERIFY(writeFile(hidden(QStringLiteral("earlier.wav"), QStringLiteral("kept-%1-0b0b0b0b").arg(killed.id())),
                      "the user's earlier file"));
    const QString workFolder = QDir(QDir::tempPath())
                                   .filePath(QStringLiteral("orvelle-enhancer-%1-Killed").arg(killed.id()));
    QVERIFY(QDir().mkpath(workFolder + QStringLiteral("/filtered")));
    QVERIFY(writeFile(workFolder + QStringLiteral("/filtered/input.wav"), "a whole song"));
    killed.end();

    driver->start();
    QVERIFY(waitForTaskEnd());
    QCOMPARE(task().status, TaskStatus::Succeeded);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
    QCOMPARE(contents(folder.filePath(QStringLiteral("earlier.wav"))), QByteArray("the user's earlier file"));
    for (const QString& path : std::as_const(live))
        QCOMPARE(contents(path), QByteArray("a live run's"));
    if (tool == Enhancer || tool == Vocals)
        QVERIFY(!QFileInfo::exists(workFolder));
    QDir(workFolder).removeRecursively();
}

void tst_EveryTool::runningJobIsNotThrownAwayUnasked_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("answer"); // stop the job, else go back
    for (const auto& page : kPageActions) {
        for (Action action : page.actions) {
            if (!stopsTheJob(page.tool, action)) {
                QTest::addRow("%s: %s, job untouched", kToolNames[page.tool], kActionNames[action])
                    << int(page.tool) << int(action) << false;
                continue;
            }
            QTest::addRow("%s: %s, go back", kToolNames[page.tool], kActionNames[action])
                << int(page.tool) << int(action) << false;
            QTest::addRow("%s: %s, stop", kToolNames[page.tool], kActionNames[action])
                << int(page.tool) << int(action) << true;
        }
    }
}

// A running job is work the user asked for. An action that would stop it asks one question
// first: going back leaves the job running untouched, to finish with its output; agreeing
// ends it exactly as a user's cancel would. An action that does not stop it asks nothing.
void tst_EveryTool::runningJobIsNotThrownAwayUnasked()
{
    QFETCH(int, tool);
    QFETCH(int, action);
    QFETCH(bool, answer);
    const bool asks = stopsTheJob(tool, Action(action));
    const QString other = otherFile(tool);
    QVERIFY(!other.isEmpty());
    const QMap<QString, QByteArray> before = prepare(tool, QByteArrayLiteral("held"), false);
    if (QTest::currentTestFailed())
        return;
    ov::test::RecordingPrompts& prompts = *services->prompts;

    driver->start();
    OV_TRY_VERIFY(outputsBeingWritten(before), kWaitMs);
    const QList<qint64> pids = jobPids();
    QCOMPARE(pids.size(), 1);
    // What closing the program asks about.
    QVERIFY(task().status == TaskStatus::Queued || task().status == TaskStatus::Running);

    // The job's outputs were planned when it started; the page may show other names after
    // the action (the Trimmer cleared, or with the next file).
    const QStringList outputs = finalPaths();
    prompts.answers = {answer};
    driver->perform(Action(action), other);
    // A drop on the Editor is answered on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(prompts.questions.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(prompts.questions.first().text, QStringLiteral("A job is running. Stop it?"));
        QCOMPARE(prompts.questions.first().proceedText, QStringLiteral("Stop Job"));
    }

    if (asks && answer) {
        QVERIFY(waitForTaskEnd());
        QCOMPARE(task().status, TaskStatus::Cancelled);
        QVERIFY(!statuses.contains(TaskStatus::Succeeded));
        OV_TRY_VERIFY(!ov::test::ProcessTree::isAlive(pids.first()), kWaitMs);
        const QMap<QString, QByteArray> after = filesBelow(work->path());
        QVERIFY2(after == before, qPrintable(describe(after)));
        QVERIFY2(prompts.warnings.isEmpty(), qPrintable(prompts.warningTexts().join(QLatin1Char('\n'))));
        return;
    }
    // Not paused, not restarted: the same child goes on and finishes the same output.
    QVERIFY(task().status == TaskStatus::Queued || task().status == TaskStatus::Running);
    QVERIFY(ov::test::ProcessTree::isAlive(pids.first()));
    QVERIFY(writeFile(releaseFile, QByteArray()));
    QVERIFY(waitForTaskEnd());
    QCOMPARE(task().status, TaskStatus::Succeeded);
    QCOMPARE(jobPids(), pids);
    for (const QString& path : outputs)
        QCOMPARE(contents(path), contents(fixtures.audio));
}

void tst_EveryTool::nothingAsksWhenNothingRuns_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("action");
    for (const auto& page : kPageActions) {
        for (Action action : page.actions)
            QTest::addRow("%s: %s", kToolNames[page.tool], kActionNames[action]) << int(page.tool) << int(action);
    }
}

// Once the job has ended, nothing would be lost: no question.
void tst_EveryTool::nothingAsksWhenNothingRuns()
{
    QFETCH(int, tool);
    QFETCH(int, action);
    const QString other = otherFile(tool);
    QVERIFY(!other.isEmpty());
    prepare(tool, QByteArrayLiteral("write"), false);
    if (QTest::currentTestFailed())
        return;
    driver->start();
    QVERIFY(waitForTaskEnd());
    QCOMPARE(task().status, TaskStatus::Succeeded);

    driver->perform(Action(action), other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(services->prompts->questions.size(), 0);
}

void tst_EveryTool::unreadableSourceIsExplained_data()
{
    QTest::addColumn<int>("tool");
    addToolRows(kAllTools);
}

// A file that cannot be read (here ffprobe says "[mp3 @ 0x...] Failed to read frame size:
// Could not seek to ...", as of a damaged MP3) is explained in plain words where the tool
// tells it; ffprobe's lines are behind them, without addresses.
void tst_EveryTool::unreadableSourceIsExplained()
{
    QFETCH(int, tool);
    makeDriver(tool);
    const QString source = in() + QStringLiteral("/damaged.mp3");
    QVERIFY(QFile::copy(fixtures.unreadableMp3, source));
    driver->drop(source);
    OV_TRY_VERIFY(driver->failureDetails().join(QLatin1Char('\n')).contains(QStringLiteral("Failed to read frame size")),
                  kWaitMs);
    QVERIFY(!driver->failuresShown().isEmpty());
    verifyToldInPlainWords();
    const QString details = driver->failureDetails().join(QLatin1Char('\n'));
    QVERIFY2(details.contains(QStringLiteral("damaged.mp3: Invalid argument")), qPrintable(details));
}

void tst_EveryTool::failureSaysOneCause_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("said");  // what the job's child said
    QTest::addColumn<QString>("cause"); // what the user reads
    const QString ffmpegLine = QStringLiteral("FFmpeg could not finish the job.");
    for (int tool : kAllTools) {
        QTest::addRow("%s: one unknown line", kToolNames[tool])
            << tool << QByteArray("oneline") << QStringLiteral("simulated failure")
            << (tool == Vocals ? QStringLiteral("The vocal separation engine could not process this audio file. "
                                                "Please restart Orvelle or try another file.")
                               : ffmpegLine);
    }
    const QString notStarted = QStringLiteral("Unable to start /nonexistent/ffmpeg: execvp: No such file or directory");
    QTest::addRow("Vocals: ffmpeg not started") << int(Vocals) << QByteArray("nostart") << notStarted << notStarted;
}

// Whatever the child said, the user reads one plain cause in every place that tells of the
// failure: the box, the file's row and the task (a batch's task counts its failures). One line
// of the child's own is never that cause: it is behind it, as details.
void tst_EveryTool::failureSaysOneCause()
{
    QFETCH(int, tool);
    QFETCH(QByteArray, mode);
    QFETCH(QString, said);
    QFETCH(QString, cause);
    prepare(tool, mode, false);
    if (QTest::currentTestFailed())
        return;

    driver->start();
    QVERIFY(waitForTaskEnd());
    verifyFailedAndTold();
    const QStringList shown = driver->failuresShown();
    for (const QString& text : shown) {
        QVERIFY2(text == cause || text.endsWith(QStringLiteral(": ") + cause),
                 qPrintable(shown.join(QLatin1Char('\n'))));
    }
    if (tool != Converter && tool != Compressor && tool != Enhancer)
        QCOMPARE(task().message, cause);
    if (said != cause) {
        const QString details = driver->failureDetails().join(QLatin1Char('\n'));
        QVERIFY2(details.contains(said), qPrintable(details));
    }
}

void tst_EveryTool::progressNeverRisesAfterCancel_data()
{
    QTest::addColumn<int>("tool");
    addToolRows(kAllTools);
}

// Asked to stop, the child goes on for a while and reports more progress (ffmpeg run with
// -nostdin ignores "q" until it is killed; the vocal worker reports on its way out). The job
// ends where the user cancelled it: its task, its rows and its bars never show more.
void tst_EveryTool::progressNeverRisesAfterCancel()
{
    QFETCH(int, tool);
    prepare(tool, QByteArrayLiteral("progress-on-q"), false);
    if (QTest::currentTestFailed())
        return;

    driver->start();
    OV_TRY_VERIFY(!jobPids().isEmpty() && task().progress > 0.0 && driver->progressShown() > 0.0, kWaitMs);
    const double taskAtCancel = task().progress;
    const double shownAtCancel = driver->progressShown();
    const double itemAtCancel = driver->itemProgress();
    const qsizetype updatesAtCancel = progresses.size();

    driver->cancel();
    QVERIFY(waitForTaskEnd());
    QCOMPARE(task().status, TaskStatus::Cancelled);
    for (qsizetype i = updatesAtCancel; i < progresses.size(); ++i)
        QVERIFY2(progresses.at(i) <= taskAtCancel, qPrintable(QStringLiteral("%1 after a cancel at %2")
                                                                  .arg(progresses.at(i))
                                                                  .arg(taskAtCancel)));
    // Whatever was still on its way when the task ended.
    QCoreApplication::sendPostedEvents();
    QVERIFY2(driver->itemProgress() <= itemAtCancel,
             qPrintable(QStringLiteral("an item at %1 after a cancel at %2").arg(driver->itemProgress()).arg(itemAtCancel)));
    QVERIFY2(driver->progressShown() <= shownAtCancel,
             qPrintable(QStringLiteral("%1 shown after a cancel at %2").arg(driver->progressShown()).arg(shownAtCancel)));
}

void tst_EveryTool::outputLandsWithoutNoReplaceOrLinks_data()
{
    addNewAndExistingRows();
}

// A folder on a file system without a no-replace rename or hard links (a VirtualBox shared
// folder, a FUSE mount): every tool puts its output there, a new one and one over the user's
// earlier file, and leaves nothing else behind.
void tst_EveryTool::outputLandsWithoutNoReplaceOrLinks()
{
    QFETCH(int, tool);
    QFETCH(bool, existing);
    const ov::test::ForeignFileSystem fileSystem(out(), ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks);
    QMap<QString, QByteArray> expected = prepare(tool, QByteArray(), existing);
    if (QTest::currentTestFailed())
        return;

    driver->start();
    QVERIFY(waitForTaskEnd());
    QVERIFY2(task().status == TaskStatus::Succeeded,
             qPrintable(task().message + QLatin1Char('\n') + driver->failuresShown().join(QLatin1Char('\n'))));
    for (const QString& name : driver->finalNames())
        expected.insert(QStringLiteral("out/") + name, contents(fixtures.audio));
    // The Compressor here removes the originals it has a whole output of.
    if (tool == Compressor)
        expected.removeIf([](const auto& file) { return file.key().startsWith(QLatin1String("in/")); });
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == expected, qPrintable(describe(after)));
}

void tst_EveryTool::nameTooLongFailsBeforeAnyWork_data()
{
    QTest::addColumn<int>("tool");
    // The Merger's name is only ever typed, and a typed name is checked as it is typed.
    addToolRows({Converter, Extractor, Compressor, Trimmer, Editor, Enhancer, Vocals});
}

// A source whose name fits its folder (251 bytes and its extension), and an output named after
// it that the output folder cannot hold: the Converter's longer extension, what the other tools
// add. The user is told so at once, no child runs and nothing is made.
void tst_EveryTool::nameTooLongFailsBeforeAnyWork()
{
    QFETCH(int, tool);
    ToolDriver::sourceName = QString::fromUtf8("\u3042").repeated(83) + QStringLiteral("ab");
    makeDriver(tool);
    const bool loaded = driver->load(fixtures, in());
    ToolDriver::sourceName.clear();
    QVERIFY(loaded);
    driver->setFolder(out());
    if (tool == Converter) {
        auto* format = driver->widget()->findChild<QComboBox*>(QStringLiteral("ConverterFormatCombo"));
        QVERIFY(format);
        const int flac = format->findText(QStringLiteral("FLAC"));
        QVERIFY(flac >= 0);
        format->setCurrentIndex(flac);
    }
    const QStringList names = driver->finalNames();
    QVERIFY(!names.isEmpty());
    QVERIFY2(QFile::encodeName(names.first()).size() > 255, qPrintable(names.first()));
    const QMap<QString, QByteArray> before = filesBelow(work->path());
    const qsizetype jobsBefore = jobPids().size();

    ov::test::RecordingPrompts& prompts = *services->prompts;
    driver->start();
    OV_TRY_VERIFY(!prompts.warnings.isEmpty() || !driver->failuresShown().isEmpty(), kWaitMs);
    // A typed name is refused before a task is made; a name made from the source's fails its task.
    if (!services->taskManager->snapshots().isEmpty())
        QVERIFY(waitForTaskEnd());
    for (const TaskSnapshot& each : services->taskManager->snapshots())
        QCOMPARE(each.status, TaskStatus::Failed);
    const QStringList shown = driver->failuresShown();
    QVERIFY(!shown.isEmpty());
    for (const QString& text : shown) {
        QVERIFY2(text.contains(QStringLiteral("The file name is too long: the output file's name would take ")),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY2(text.contains(QStringLiteral("the output folder takes at most 255.")), qPrintable(text));
    }
    QCOMPARE(jobPids().size(), jobsBefore);
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
}

void tst_EveryTool::nameTheFileSystemRefusesFailsBeforeAnyWork_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<QString>("name"); // the source's, or typed where the tool's name is typed
    QTest::addColumn<bool>("typed");
    for (int tool : kAllTools) {
        // A FAT stick through the kernel's driver, and through a FUSE one. The Merger's output
        // is named by the user only (and its two sources cannot share a name).
        const bool typed = tool == Merger;
        QTest::addRow("%s: EINVAL", kToolNames[tool]) << tool << QByteArrayLiteral("refuse-colon=EINVAL")
                                                      << QStringLiteral("a:b") << typed;
        QTest::addRow("%s: EPERM", kToolNames[tool]) << tool << QByteArrayLiteral("refuse-colon=EPERM")
                                                     << QStringLiteral("a:b") << typed;
    }
    // NTFS mounted with windows_names, as desktops mount NTFS drives: a device's name with any
    // extension where the name is the source's or typed as it is, a character Windows keeps
    // where the tool adds to it.
    const QByteArray windows = "windows-names";
    QTest::newRow("Converter: a device's name") << int(Converter) << windows << QStringLiteral("aux") << false;
    QTest::newRow("Merger: a device's name, typed") << int(Merger) << windows << QStringLiteral("nul") << true;
    QTest::newRow("Trimmer: a device's name, typed") << int(Trimmer) << windows << QStringLiteral("con") << true;
    QTest::newRow("Editor: a device's name, typed") << int(Editor) << windows << QStringLiteral("PRN") << true;
    QTest::newRow("Vocals: a character Windows keeps, typed") << int(Vocals) << windows << QStringLiteral("a|b") << true;
    for (int tool : {Extractor, Compressor, Enhancer}) {
        QTest::addRow("%s: a character Windows keeps", kToolNames[tool])
            << tool << windows << QStringLiteral("a|b") << false;
    }
}

// An output folder whose file system takes other names but not this one (one holding ":" on
// FAT, a device's name on NTFS): the user is told that the name is the problem (not the
// folder), at once, and nothing runs or is made.
void tst_EveryTool::nameTheFileSystemRefusesFailsBeforeAnyWork()
{
    QFETCH(int, tool);
    QFETCH(QByteArray, quirks);
    QFETCH(QString, name);
    QFETCH(bool, typed);
    if (!typed)
        ToolDriver::sourceName = name;
    makeDriver(tool);
    const bool loaded = driver->load(fixtures, in());
    ToolDriver::sourceName.clear();
    QVERIFY(loaded);
    driver->setFolder(out());
    if (typed)
        driver->setName(name);
    if (QTest::currentTestFailed())
        return;
    const QString refused = QStringLiteral("The output folder's file system does not allow the name %1.")
                                .arg(ov::DisplayText::isolated(driver->finalNames().first()));
    const ov::test::ForeignFileSystem fileSystem(out(), quirks);
    const QMap<QString, QByteArray> before = filesBelow(work->path());
    const qsizetype jobsBefore = jobPids().size();

    driver->start();
    QVERIFY(waitForTaskEnd());
    verifyFailedAndTold();
    const QStringList shown = driver->failuresShown();
    for (const QString& text : shown) {
        QVERIFY2(text.contains(refused), qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY2(!text.contains(QLatin1String("cannot be written to")), qPrintable(text));
    }
    if (tool != Converter && tool != Compressor && tool != Enhancer)
        QCOMPARE(task().message, refused);
    QCOMPARE(jobPids().size(), jobsBefore);
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == before, qPrintable(describe(after)));
}

void tst_EveryTool::nameTheFolderHoldsIsWritten_data()
{
    QTest::addColumn<int>("tool");
    addToolRows({Converter, Extractor, Compressor, Enhancer});
}

// NTFS reports 255 and holds 255 UTF-16 units: a source of 100 kana (304 bytes) that sits in
// such a folder gives an output there under a name of its own, whatever the tool adds.
void tst_EveryTool::nameTheFolderHoldsIsWritten()
{
    QFETCH(int, tool);
    const ov::test::ForeignFileSystem fileSystem(out(), "name-max=255,units=255");
    QVERIFY(QDir().mkpath(out()));
    ToolDriver::sourceName = QString::fromUtf8("\u3042").repeated(100);
    makeDriver(tool);
    const bool loaded = driver->load(fixtures, out());
    ToolDriver::sourceName.clear();
    QVERIFY(loaded);
    driver->setFolder(out());
    const QStringList names = driver->finalNames();
    QVERIFY2(QFile::encodeName(names.first()).size() > 300, qPrintable(names.first()));
    QMap<QString, QByteArray> expected = filesBelow(work->path());

    driver->start();
    QVERIFY(waitForTaskEnd());
    QVERIFY2(task().status == TaskStatus::Succeeded,
             qPrintable(task().message + QLatin1Char('\n') + driver->failuresShown().join(QLatin1Char('\n'))));
    for (const QString& name : names)
        expected.insert(QStringLiteral("out/") + name, contents(fixtures.audio));
    // The Compressor here removes the originals it has a whole output of.
    if (tool == Compressor)
        expected.removeIf([&names](const auto& file) { return !names.contains(file.key().mid(4)); });
    const QMap<QString, QByteArray> after = filesBelow(work->path());
    QVERIFY2(after == expected, qPrintable(describe(after)));
}

QTEST_MAIN(tst_EveryTool)
#include "tst_everytool.moc"
