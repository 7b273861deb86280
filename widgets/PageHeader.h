#pragma once

#include <QWidget>

class QLabel;

namespace ov {

// The title and subtitle at the top of a page, styled by the application style sheet
// ("PageTitle", "PageSubtitle").
class PageHeader : public QWidget
{
    Q_OBJECT

public:
    PageHeader(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);

private:
    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
};

} // namespace ov
