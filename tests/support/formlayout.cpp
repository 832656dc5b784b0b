/*
 * Test helpers that check a form's layout. ExpectControlsFit walks the visible direct children of
 * the form's client area and recurses into group boxes. It records a gtest failure for any control
 * lying outside its parent, for any two that overlap unless listed as an Overlay pair, and for any
 * label, group box or button whose caption does not fit. Captions are measured with the control's
 * own font and style metrics. TabOrder returns the given widgets in the order the focus chain
 * visits them.
 */
#include "support/formlayout.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>

#include "shared/forms/form.h"

namespace vantrelisk::test {

namespace {

// Any format other than PlainText goes through the HTML parser, so tags and entities are not
// counted as shown text.
QString LabelText(const QLabel& label) {
    return label.textFormat() == Qt::PlainText ? label.text()
                                               : QTextDocumentFragment::fromHtml(label.text()).toPlainText();
}

// The control's name or, for one without, its kind and caption or place.
std::string Describe(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) return widget->objectName().toStdString();
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) caption = LabelText(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) caption = button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) caption = box->title();
    const QRect place = widget->geometry();
    // Without a caption, the pixel position tells unnamed controls of the same kind apart.
    const QString where = caption.isEmpty() ? QStringLiteral("at %1,%2 px").arg(place.x()).arg(place.y())
                                            : QStringLiteral("\"%1\"").arg(caption);
    return (QString::fromLatin1(widget->metaObject()->className()) + u' ' + where).toStdString();
}

// The caption as shown: "&Print" shows "Print", "&&" an ampersand.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A trailing lone & has no character after it to mark, so it is kept as text.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// Only labels, group boxes and buttons are checked, and an empty caption is skipped; other widgets
// pass without checks.
void ExpectCaptionFits(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    const QStyle& style = *control.style();
    const std::string name = Describe(&control);
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const QString text = LabelText(*label);
        if (text.isEmpty()) return;
        const QRect room = label->contentsRect();
        // Passing the label's own alignment and wrap flags makes the text wrap at the contents
        // width, so a wrapped label that is too small fails on height rather than width.
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(room, flags, text);
        EXPECT_LE(needed.width(), room.width()) << name << " is too narrow for its caption";
        EXPECT_LE(needed.height(), room.height())
            << name << " is too low for \"" << text.toStdString() << '"';
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        if (box->title().isEmpty()) return;
        // The option is filled from the box itself, so the style places the title rectangle as it
        // would for this box.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        EXPECT_TRUE(box->rect().contains(title)) << name << " is too narrow for its caption";
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        // The width is measured on the shown text, so "&Print" counts as Print.
        const QString text = Shown(button->text());
        if (text.isEmpty()) return;
        int beside = 0;  // the room the button itself takes beside its text
        if (qobject_cast<const QRadioButton*>(button)) {
            beside = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                     style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        } else if (qobject_cast<const QCheckBox*>(button)) {
            beside = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                     style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        } else if (qobject_cast<const QPushButton*>(button)) {
            // A push button needs its margin on both sides of the text.
            beside = 2 * style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        }
        EXPECT_LE(metrics.horizontalAdvance(text) + beside, button->width())
            << name << " is too narrow for its caption";
        EXPECT_LE(metrics.height(), button->height()) << name << " is too low for its caption";
    }
}

void ExpectChildrenFit(const QWidget& container, const std::vector<Overlay>& overlays) {
    std::vector<const QWidget*> shown;
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden children and separate windows are left out, as they take no room in the
        // container.
        if (!child->isHidden() && !child->isWindow()) shown.push_back(child);
    }
    // Overlay pairs match in either order.
    const auto overlaid = [&](const QWidget* a, const QWidget* b) {
        return std::any_of(overlays.begin(), overlays.end(), [&](const Overlay& o) {
            return (o.first == a && o.second == b) || (o.first == b && o.second == a);
        });
    };
    // The inner loop starts past i, so each pair is compared once and an overlap is reported a
    // single time.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget* control = shown[i];
        EXPECT_TRUE(container.rect().contains(control->geometry()))
            << Describe(control) << " lies outside " << Describe(&container);
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (control->geometry().intersects(shown[j]->geometry()) && !overlaid(control, shown[j]))
                ADD_FAILURE() << Describe(control) << " overlaps " << Describe(shown[j]);
        }
        ExpectCaptionFits(*control);
        // Group boxes are checked as containers too, against their own rect and with the same
        // overlay list.
        if (qobject_cast<const QGroupBox*>(control)) ExpectChildrenFit(*control, overlays);
    }
}

}  // namespace

void ExpectControlsFit(Form& form, const std::vector<Overlay>& overlays) {
    ExpectChildrenFit(*form.Client(), overlays);
}

// Walks nextInFocusChain from the first widget until the chain comes back to it, keeping only the
// listed widgets. Listed widgets that the chain never reaches are left out of the result.
std::vector<QWidget*> TabOrder(const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> order;
    if (widgets.empty()) return order;
    QWidget* widget = widgets.front();
    do {
        if (std::find(widgets.begin(), widgets.end(), widget) != widgets.end()) order.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != widgets.front());
    return order;
}

}  // namespace vantrelisk::test
