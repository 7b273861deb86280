#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace ov {

class SettingsPage;
class SettingsStore;

// Moves the four general settings between the Settings page and the store. A save is
// all or nothing: an unusable output folder keeps every value unsaved.
class SettingsPresenter : public QObject
{
    Q_OBJECT

public:
    // Shows a blocking warning; replaced in tests so that no modal box opens.
    using WarningFunction =
        std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    // Neither the page nor the store is owned.
    SettingsPresenter(SettingsPage* page, SettingsStore* store, QObject* parent = nullptr);

    void setWarningFunction(WarningFunction function);

signals:
    void saved();

private:
    void onSaveRequested(const QString& outputRoot, bool openFolder, bool overwrite,
                         int parallel);

    SettingsPage* m_page = nullptr;
    SettingsStore* m_store = nullptr;
    WarningFunction m_warn;
};

} // namespace ov
