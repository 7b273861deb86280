/*
 * Builds the Settings page: a header and a form inside the area that UiUtils::scrollingContent
 * returns, holding a path selector, two check boxes, a spin box and a save button. setValues
 * pushes stored values into the controls. A click on save emits saveRequested with whatever the
 * controls hold at that moment.
 */
#include "SettingsPage.h"

#include "PageHeader.h"
#include "PathSelector.h"
#include "UiUtils.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ov {

SettingsPage::SettingsPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(UiUtils::scrollingContent(this));
    layout->setContentsMargins(42, 34, 42, 34);
    layout->setSpacing(24);
    layout->addWidget(new PageHeader(tr("Settings"), tr("Configure Orvelle defaults."), this));

    auto* form = new QWidget(this);
    form->setMaximumWidth(760);
    auto* formLayout = new QFormLayout(form);
    formLayout->setContentsMargins(28, 26, 28, 26);
    formLayout->setHorizontalSpacing(24);
    formLayout->setVerticalSpacing(18);

    m_outputRoot = new PathSelector(form);
    m_openFolder = new QCheckBox(tr("Open output folder after completion"), form);
    m_overwrite = new QCheckBox(tr("Overwrite existing files"), form);
    m_parallel = new QSpinBox(form);
    // QSpinBox clamps both typed input and setValue to 1..6, so saveRequested never carries a
    // value outside that range.
    m_parallel->setRange(1, 6);
    QPushButton* save = UiUtils::primaryButton(tr("Save Settings"), form);

    formLayout->addRow(tr("Default output folder"), m_outputRoot);
    formLayout->addRow(tr("Completion"), m_openFolder);
    formLayout->addRow(tr("Existing files"), m_overwrite);
    formLayout->addRow(tr("Maximum parallel tasks"), m_parallel);
    formLayout->addRow(QString(), save);

    layout->addWidget(form, 0, Qt::AlignLeft);
    layout->addStretch(1);

    // The lambda reads the controls at click time, not when the connection is made.
    connect(save, &QPushButton::clicked, this, [this] {
        emit saveRequested(m_outputRoot->path(), m_openFolder->isChecked(),
                           m_overwrite->isChecked(), m_parallel->value());
    });
}

void SettingsPage::setValues(const QString& outputRoot, bool openFolder, bool overwrite,
                             int parallel)
{
    m_outputRoot->setPath(outputRoot);
    m_openFolder->setChecked(openFolder);
    m_overwrite->setChecked(overwrite);
    // An out-of-range value is clamped, so a stored 9 shows as 6 and the next save emits 6.
    m_parallel->setValue(parallel);
}

} // namespace ov
