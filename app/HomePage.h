#pragma once

#include <QWidget>

namespace ov {

// The start page: one entry per tool; choosing one asks for that tool's page.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget* parent = nullptr);

signals:
    void toolRequested(const QString& moduleId);
};

} // namespace ov
