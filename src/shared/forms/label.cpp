/*
 * Implements a caption label whose ampersand marks an access key. ShowCaption turns the caption
 * into underlined rich text and grabs the mnemonic as a shortcut, and event() answers that
 * shortcut by moving the focus to the next widget in tab order. Each caption or mnemonic change
 * releases the previous shortcut before grabbing a new one, so the label holds at most one. Click,
 * DblClick and Change are raised only while Alive() holds.
 */
#include "shared/forms/label.h"

#include <QMouseEvent>
#include <QShortcutEvent>

namespace vantrelisk {

namespace {

// Mnemonic caption as shown: "&Lease" underlines the L, "&&" is an ampersand.
QString CaptionMarkup(const QString& caption) {
    QString html;
    for (int i = 0; i < caption.size(); ++i) {
        QChar c = caption[i];
        // A trailing '&' has no following character and is shown as itself; '&&' falls through to
        // emit one escaped ampersand.
        if (c == u'&' && i + 1 < caption.size()) {
            ++i;
            c = caption[i];
            if (c != u'&') {
                // Escaping each character keeps '<' or '&' in the caption from being read as
                // markup, e.g. "&<" becomes "<u>&lt;</u>".
                html += QStringLiteral("<u>") + QString(c).toHtmlEscaped() + QStringLiteral("</u>");
                continue;
            }
        }
        html += QString(c).toHtmlEscaped();
    }
    return html;
}

}  // namespace

Label::Label(QWidget* parent) : Control<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void Label::SetCaption(const QString& caption) {
    // An unchanged caption returns early, so Change is not raised and the shortcut is not grabbed
    // again.
    if (caption == caption_) return;
    caption_ = caption;
    ShowCaption();
    if (Alive()) Change();
}

void Label::SetUseMnemonic(bool useMnemonic) {
    useMnemonic_ = useMnemonic;
    ShowCaption();
}

void Label::ShowCaption() {
    // Released first so that an old access key stops firing once the caption no longer has it.
    if (shortcutId_) releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    if (useMnemonic_ && caption_.contains(u'&')) {
        setTextFormat(Qt::RichText);
        setText(CaptionMarkup(caption_));
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption_);
        if (!mnemonic.isEmpty()) shortcutId_ = grabShortcut(mnemonic);
    } else {
        setTextFormat(Qt::PlainText);
        setText(caption_);
    }
}

void Label::SetBorderStyle(int style) {
    setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    setPalette(p);
}

void Label::SetForeColor(std::uint32_t colour) {
    foreColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(colour));
    setPalette(p);
}

void Label::SetAlignment(int alignment) {
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignRight
                                     : alignment == 2 ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

bool Label::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->shortcutId() == shortcutId_) {
            if (Alive()) FocusNextInTabOrder();
            return true;
        }
    }
    return QLabel::event(event);
}

void Label::FocusNextInTabOrder() {
    QWidget* window = this->window();
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // Skips widgets of other windows, hidden or disabled ones, and those Tab cannot focus; the
        // loop ends on coming back round to this label.
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(Qt::ShortcutFocusReason);
        return;
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && Alive()) Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (Alive()) DblClick();
}

}  // namespace vantrelisk
