#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace ov::test {

// Answers the next modal dialog with the given window title: clicks the push button with the
// given text, or, with an empty text, closes the dialog with Escape. It remembers the texts of
// the dialog's labels, so a test can check what the user was shown.
class DialogAnswer
{
public:
    DialogAnswer(const QString& windowTitle, const QString& buttonText)
        : timer(std::make_unique<QTimer>())
    {
        timer->setInterval(5);
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, windowTitle, buttonText] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->windowTitle() != windowTitle)
                return;
            timer->stop();
            ++shownCount;
            title = modal->windowTitle();
            const QList<QLabel*> labels = modal->findChildren<QLabel*>();
            for (const QLabel* label : labels)
                labelTexts.append(label->text());
            if (buttonText.isEmpty()) {
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
            for (QPushButton* button : buttons) {
                if (button->text() == buttonText) {
                    button->click();
                    return;
                }
            }
            QMetaObject::invokeMethod(modal, "reject");
        });
        timer->start();
    }

    int shownCount = 0;
    QString title;
    QStringList labelTexts;

private:
    std::unique_ptr<QTimer> timer;
};

} // namespace ov::test
