#pragma once

#include <QString>

#include "shared/forms/desktop.h"

namespace vantrelisk {

// The file open and save dialogs and the printer dialog of a form.
class CommonDialog {
public:
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    QString DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const QString& ext) { defaultExt_ = ext; }
    QString Filter() const { return filter_; }
    void SetFilter(const QString& filter) { filter_ = filter; }
    // On: Cancel raises RuntimeError CancelError (32755). Off: the Show… call returns false.
    bool CancelError() const { return cancelError_; }
    void SetCancelError(bool on) { cancelError_ = on; }
    Orientation PageOrientation() const { return orientation_; }
    void SetOrientation(Orientation orientation) { orientation_ = orientation; }

    // True when the user chose; FileName then holds the chosen full path.
    bool ShowOpen();
    bool ShowSave();
    // True when the user chose a printer, which the next print job prints on.
    bool ShowPrinter();

private:
    bool ShowFile(FileDialogKind kind);
    bool Cancelled();

    QString fileName_;
    QString defaultExt_;
    QString filter_;
    bool cancelError_ = true;
    Orientation orientation_ = Orientation::Portrait;
};

}  // namespace vantrelisk
