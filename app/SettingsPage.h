#pragma once

#include <QWidget>

class QCheckBox;
class QSpinBox;

namespace ov {

class PathSelector;

// The four general settings as plain controls. It checks nothing: Save hands the values,
// as entered, to whoever listens.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPage(QWidget* parent = nullptr);

    // The spin box keeps `parallel` within 1..6.
    void setValues(const QString& outputRoot, bool openFolder, bool overwrite, int parallel);

signals:
    // `outputRoot` is the text as typed, not trimmed.
    void saveRequested(const QString& outputRoot, bool openFolder, bool overwrite, int parallel);

private:
    PathSelector* m_outputRoot = nullptr;
    QCheckBox* m_openFolder = nullptr;
    QCheckBox* m_overwrite = nullptr;
    QSpinBox* m_parallel = nullptr;
};

} // namespace ov
