#pragma once

#include <QFrame>

class QPushButton;

namespace ov {

// The strip the frameless main window draws in place of a system title bar. It decides
// nothing itself: every button and menu entry becomes a signal for the main window.
class TitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit TitleBar(QWidget* parent = nullptr);

    // Follows the window state on the maximise button, where the bar has one of its own.
    void setMaximized(bool maximized);

signals:
    void settingsRequested();
    void helpRequested();
    void supportRequested();
    void aboutRequested();
    void languageChangeRequested(const QString& code);
    void minimizeRequested();
    void maximizeRequested();
    void closeRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Stays null here: the round window controls carry their own maximise button.
    QPushButton* maximizeButton = nullptr;
};

} // namespace ov
