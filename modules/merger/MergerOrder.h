#pragma once

#include "MergerItem.h"

#include <QList>
#include <QString>

class QCollator;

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

// Compares two file names as a reader expects: runs of digits by their value ("Track 9"
// before "Track 10"), the text between them through `collator` (which should ignore case).
// It does not rely on the collator's numeric mode, which Qt ignores under the C locale.
int compareNames(const QString& a, const QString& b, const QCollator& collator);

// The order a sort in `mode` actually uses: Smart becomes TrackAscending when every item
// has a track number, else NameAscending.
int effectiveMode(const QList<ov::MergerItem>& items, int mode);

// Sorts in place, stably: items that compare equal keep their relative order. Manual
// leaves the list as it is; an unknown mode sorts by track number ascending.
void sort(QList<ov::MergerItem>& items, int mode);

} // namespace MergerOrder
} // namespace ov
