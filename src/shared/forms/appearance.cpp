/*
 * Fixes the Fusion style and an 11-pixel font application-wide, so twip-based geometry renders
 * alike everywhere.
 */
#include "shared/forms/appearance.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace vantrelisk {

void ApplyApplicationLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

}  // namespace vantrelisk
