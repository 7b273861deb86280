/*
 * A modal dialog that lists DRM-protected file names and offers OK or removal of those files. Both
 * buttons close it through accept(), so the caller tells them apart only through
 * removeRequested(). The width is fixed and the height is computed once from the wrapped content.
 */
#include "ConverterProtectedFilesDialog.h"

#include "DisplayText.h"
#include "UiUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov {

namespace {

// At most eight names are listed; eleven names give eight lines plus "... and 3 more".
constexpr int kListedNames = 8;

} // namespace

ConverterProtectedFilesDialog::ConverterProtectedFilesDialog(const QStringList& names,
                                                             QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Protected audio is not supported"));
    // Blocks only its parent window, not the whole application.
    setWindowModality(Qt::WindowModal);
    setFixedWidth(500);
    setStyleSheet(QStringLiteral(
        "QDialog { background:#FFFFFF; }"
        "QLabel#ProtectedTitle { color:#0F172A; font-size:18px; font-weight:700; }"
        "QLabel#ProtectedText { color:#475569; font-size:13px; }"
        "QLabel#ProtectedFiles { color:#334155; font-size:12px; background:#F8FAFC; "
        "border:1px solid #E2E8F0; border-radius:8px; padding:10px 12px; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 24, 26, 22);
    layout->setSpacing(14);

    auto* title = new QLabel(tr("Protected audio is not supported"));
    title->setObjectName(QStringLiteral("ProtectedTitle"));
    title->setWordWrap(true);
    // The count covers every name, including the ones cut from the list.
    auto* text = new QLabel(tr("%1 DRM-protected file(s) cannot be converted. Please use "
                               "unprotected audio files obtained from an authorized source.")
                                .arg(names.size()));
    text->setObjectName(QStringLiteral("ProtectedText"));
    text->setWordWrap(true);
    auto* files = new QLabel(fileListText(names));
    files->setObjectName(QStringLiteral("ProtectedFiles"));
    files->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* removeButton = UiUtils::secondaryButton(tr("Remove Protected Files"));
    removeButton->setObjectName(QStringLiteral("RemoveProtectedButton"));
    // This style sheet applies to this button alone, by its object name.
    removeButton->setStyleSheet(QStringLiteral(
        "QPushButton#RemoveProtectedButton { min-height:34px; padding:0 14px; color:#DC2626; "
        "background:#FFFFFF; border:1px solid #FCA5A5; border-radius:8px; }"
        "QPushButton#RemoveProtectedButton:hover { background:#FEF2F2; border-color:#EF4444; }"));
    QPushButton* okButton = UiUtils::primaryButton(tr("OK"));
    okButton->setFixedWidth(84);
    // Enter picks OK, which keeps the files.
    okButton->setDefault(true);
    buttons->addWidget(removeButton);
    buttons->addWidget(okButton);

    layout->addWidget(title);
    layout->addWidget(text);
    layout->addWidget(files);
    layout->addLayout(buttons);

    connect(removeButton, &QPushButton::clicked, this,
            &ConverterProtectedFilesDialog::onRemoveProtectedClicked);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    // The width is fixed, so the height follows from the wrapped texts at that width, in the
    // fonts of the style sheets: a longer translation makes the dialog taller instead of
    // squeezing the file list.
    ensurePolished();
    setFixedHeight(layout->totalHeightForWidth(width()));
}

bool ConverterProtectedFilesDialog::removeRequested() const
{
    return removeChosen;
}

QString ConverterProtectedFilesDialog::fileListText(const QStringList& names)
{
    QString text;
    // Each name becomes its own bullet line, passed through DisplayText::isolated.
    for (int i = 0; i < names.size() && i < kListedNames; ++i)
        text += QStringLiteral("\u2022 ") + DisplayText::isolated(names.at(i)) + QLatin1Char('\n');
    // With exactly eight names, no tail line is added.
    if (names.size() > kListedNames)
        text += tr("... and %1 more").arg(names.size() - kListedNames);
    // trimmed() drops the final newline.
    return text.trimmed();
}

void ConverterProtectedFilesDialog::onRemoveProtectedClicked()
{
    // The flag is set before accept(), so the caller can read it once the dialog has closed.
    removeChosen = true;
    accept();
}

} // namespace ov
