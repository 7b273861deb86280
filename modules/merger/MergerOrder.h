#pragma once

#include "MergerItem.h"

#include <QCollator>
#include <QList>
#include <QString>

namespace ov {

// How the merge list is kept in order. The values are the indexes of the page's
// "Merge Order" box.
namespace MergerOrder {

enum Mode {
    Smart = 0,            // track order when every item has a track number, else name order
    Manual = 1,           // as added and moved by hand
    NameAscending = 2,
    NameDescending = 3,
    TrackAscending = 4,   // items without a track number last, by name
    TrackDescending = 5,  // items without a track number last, by name
};

// The number in the first of the tags "track", "tracknumber", "track_number" and
// "track number" whose value holds a digit ("3/12" gives 3, "A2" gives 2); 0 when there is
// none or it does not fit in an int. 0 means "no track number".
int trackNumberOf(const ov::MergerItem& item);

// The collator the name order uses: the application's default locale, letter case ignored.
QCollator nameCollator();

// Compares two file names as a reader expects: runs of decimal digits of any script
// (ASCII, Arabic-Indic, fullwidth...) by their value, so "Track 9" comes before "Track 10"
// and "Track ٩" before "Track ١٠"; the text between them through `collator`. Names that
// differ only in how their numbers are written ("t 01" and "t 1", "0" and "٠٠") compare
// equal. A strict weak ordering in every locale: it does not rely on the collator's numeric
// mode, which Qt ignores under the C locale and which reads ASCII digits only.
int compareNames(const QString& a, const QString& b, const QCollator& collator);

// The order a sort in `mode` actually uses: Smart becomes TrackAscending when every item
// has a track number, else NameAscending.
int effectiveMode(const QList<ov::MergerItem>& items, int mode);

// Whether `a` comes before `b` in `mode` (an effective mode: not Smart; Manual and unknown
// modes order by track number ascending). Items that the mode ranks alike are ordered by
// their full paths, code point by code point, so the result never depends on the order in
// which files were added; only items with the same path rank alike.
bool comesBefore(const ov::MergerItem& a, const ov::MergerItem& b, int mode,
                 const QCollator& collator);

// Sorts in place by comesBefore. Manual leaves the list as it is; an unknown mode sorts by
// track number ascending.
void sort(QList<ov::MergerItem>& items, int mode);

} // namespace MergerOrder
} // namespace ov
