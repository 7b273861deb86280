/*
 * Reads the style sheet resource as UTF-8 text and installs it on the running QApplication, doing
 * nothing when either is missing.
 */
#include "Theme.h"

#include <QApplication>
#include <QFile>

namespace ov {

void Theme::apply()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QFile file(QStringLiteral(":/styles/app.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    app->setStyleSheet(QString::fromUtf8(file.readAll()));
}

} // namespace ov
