#include "SettingsPresenter.h"

#include "OutputFiles.h"
#include "SettingsPage.h"
#include "SettingsStore.h"

#include <QMessageBox>

#include <utility>

namespace ov {

SettingsPresenter::SettingsPresenter(SettingsPage* page, SettingsStore* store, QObject* parent)
    : QObject(parent)
    , m_page(page)
    , m_store(store)
    , m_warn([](QWidget* parentWidget, const QString& title, const QString& text) {
        QMessageBox::warning(parentWidget, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    })
{
    m_page->setValues(m_store->defaultOutputRoot(), m_store->openFolderAfterFinish(),
                      m_store->overwriteExisting(), m_store->maximumParallelTasks());
    connect(m_page, &SettingsPage::saveRequested, this, &SettingsPresenter::onSaveRequested);
}

void SettingsPresenter::setWarningFunction(WarningFunction function)
{
    m_warn = std::move(function);
}

void SettingsPresenter::onSaveRequested(const QString& outputRoot, bool openFolder,
                                        bool overwrite, int parallel)
{
    // Every tool puts this folder on ffmpeg's command line, so only an absolute path will
    // do: a relative one would depend on the working directory and could read as an option.
    QString folder;
    QString error;
    bool usable = false;
    if (outputRoot.trimmed().isEmpty())
        error = tr("Choose a default output folder.");
    else
        usable = OutputFiles::prepareFolder(outputRoot, &folder, &error);

    if (!usable) {
        m_warn(m_page, tr("Invalid output folder"), error);
        return;
    }

    m_store->setDefaultOutputRoot(folder);
    m_store->setOpenFolderAfterFinish(openFolder);
    m_store->setOverwriteExisting(overwrite);
    m_store->setMaximumParallelTasks(parallel);
    emit saved();
}

} // namespace ov
