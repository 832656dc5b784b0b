#pragma once

#include <QGroupBox>
#include <QString>

#include "shared/forms/control.h"

namespace vantrelisk {

// A frame groups controls; disabling it disables them. It is opaque, so a frame shown over other
// controls hides them.
class Frame : public Control<QGroupBox> {
public:
    explicit Frame(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

}  // namespace vantrelisk
