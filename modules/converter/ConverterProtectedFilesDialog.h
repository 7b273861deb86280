#pragma once

#include <QDialog>
#include <QStringList>

namespace ov {

// Tells the user that DRM-protected files were refused and offers to take them off the list.
class ConverterProtectedFilesDialog : public QDialog
{
    Q_OBJECT

public:
    // `names` are file names, not paths.
    explicit ConverterProtectedFilesDialog(const QStringList& names, QWidget* parent = nullptr);

    // True only after "Remove Protected Files"; "OK", Escape and closing leave it false.
    bool removeRequested() const;

    // One "• name" line for each of the first eight names, then "... and N more".
    static QString fileListText(const QStringList& names);

private:
    void onRemoveProtectedClicked();

    bool removeChosen = false;
};

} // namespace ov
