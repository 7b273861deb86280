/*
 * Fills tool-page combo boxes with items whose data is the value pages read back, and reads or
 * selects items by that data. applyFormatRule ties the quality and sample-rate boxes to the chosen
 * format through EncoderLimits.
 */
#include "OptionCombos.h"

#include "EncoderLimits.h"

#include <QComboBox>
#include <QCoreApplication>

namespace ov::OptionCombos {

void addFormats(QComboBox* box, const QStringList& formats)
{
    for (const QString& format : formats)
        box->addItem(format, format);
}

void addBitrates(QComboBox* box, const QList<int>& kbps)
{
    // Translated under the "OptionCombos" context: 192 gives the text from "%1 kbps" and the data
    // 192.
    for (int value : kbps)
        box->addItem(QCoreApplication::translate("OptionCombos", "%1 kbps").arg(value), value);
}

void addSampleRates(QComboBox* box, const QList<int>& rates, const QString& sameAsSourceText)
{
    if (!sameAsSourceText.isEmpty())
        box->addItem(sameAsSourceText, 0);
    for (int rate : rates)
        box->addItem(QCoreApplication::translate("OptionCombos", "%1 Hz").arg(rate), rate);
}

int currentInt(const QComboBox* box, int fallback)
{
    bool ok = false;
    // An empty box, or an item whose data is not numeric, fails the conversion and yields
    // fallback. The same-as-source item yields 0, not fallback.
    const int value = box->currentData().toInt(&ok);
    return ok ? value : fallback;
}

QString currentString(const QComboBox* box)
{
    return box->currentData().toString();
}

bool selectData(QComboBox* box, const QVariant& value)
{
    const int index = box->findData(value);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

void applyFormatRule(const QString& format, QComboBox* quality, QComboBox* sampleRate,
                     bool editable)
{
    if (quality)
        quality->setEnabled(editable && !EncoderLimits::isLossless(format));
    if (sampleRate) {
        const bool fixed = EncoderLimits::hasFixedSampleRate(format);
        // The selection is made before the box is locked. A box that lacks the OPUS rate keeps its
        // current item but is still disabled.
        if (fixed)
            selectData(sampleRate, EncoderLimits::kOpusSampleRate);
        sampleRate->setEnabled(editable && !fixed);
    }
}

} // namespace ov::OptionCombos
