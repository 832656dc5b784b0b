/*
 * Builds the shared About box from the AboutVariant its program set. Each control is placed at the
 * rectangle the variant gives, and the logo exists only when the variant asks for one. The title
 * line takes the variant's program name, while all other texts are fixed. Form_Load centres the
 * box and OK unloads it.
 */
#include "shared/dialogs/frmabout.h"

#include "shared/dialogs/pictures.h"

namespace vantrelisk {

namespace {

// Colour of the separator's grey line, index 1.
constexpr std::uint32_t kGrey = 0x808080;

// The logo's place is the same in every variant that shows it.
constexpr TwipRect kLogo{300, 120, 3675, 1035};

}  // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout")) {}

void frmAbout::CreateControls() {
    const AboutVariant& layout = variant_;
    SetCaption(QStringLiteral("About"));
    SetClientSize(layout.clientWidth, layout.clientHeight);

    cmdOK_ = new CommandButton(Client());
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->SetCaption(QStringLiteral("OK"));
    Place(*cmdOK_, layout.ok);
    cmdOK_->SetDefault(true);
    cmdOK_->SetCancel(true);

    // Cleared before the check, so PicLogo() returns nullptr for a variant without a logo even if
    // an earlier load made one.
    PicLogo_ = nullptr;
    if (layout.logo) {
        PicLogo_ = NewLogo(Client());
        PicLogo_->setObjectName(QStringLiteral("PicLogo"));
        Place(*PicLogo_, kLogo);
    }
    picIcon_ = new PictureBox(Client());
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    Place(*picIcon_, layout.icon);
    picIcon_->SetDecorative();
    picIcon_->SetPicture(QStringLiteral(":/pictures/icon.svg"));

    const QString& program = layout.programName;
    // %1 takes the program name, so "Loan" gives a title line ending "Technology Loan".
    lblTitle_ = CreateLabel("lblTitle", QStringLiteral("Vantrelisk Information Technology %1\n"
                                                       "\u00A9 Vantrelisk. All rights reserved.")
                                            .arg(program));
    Place(*lblTitle_, layout.title);
    lblVersion_ = CreateLabel("lblVersion", QStringLiteral("Version 1.0"));
    Place(*lblVersion_, layout.version);
    lblDescription_ = CreateLabel("lblDescription", QStringLiteral("Vantrelisk Information Technology\n"
                                                                   "Web: www.vantrelisk.example\n"
                                                                   "Mail: info@vantrelisk.example\n"
                                                                   "Support: support@vantrelisk.example"));
    Place(*lblDescription_, layout.description);

    // The white line and the grey one, drawn at the positions the variant gives, form the etched
    // separator.
    Line1_[0] = new Line(Client());
    Line1_[0]->SetBorderColor(colours::White);
    Line1_[0]->SetPoints(layout.white.x1, layout.white.y, layout.white.x2, layout.white.y);
    Line1_[1] = new Line(Client());
    Line1_[1]->SetBorderColor(kGrey);
    Line1_[1]->SetPoints(layout.grey.x1, layout.grey.y, layout.grey.x2, layout.grey.y);

    lblDisclaimer_ = CreateLabel(
        "lblDisclaimer",
        QStringLiteral("Warning: this program is the property of Vantrelisk Information Technology "
                       "and is protected by copyright. Copying it, in whole or in part, without "
                       "our written permission is not allowed and may lead to legal action."));
    Place(*lblDisclaimer_, layout.disclaimer);

    cmdOK_->Click = [this] { cmdOK_Click(); };
}

// Each label is a child of the client area and carries the given object name.
Label* frmAbout::CreateLabel(const char* name, const QString& caption) {
    auto* label = new Label(Client());
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(caption);
    return label;
}

void frmAbout::Form_Load() {
    Centre();
}

void frmAbout::cmdOK_Click() {
    Unload();
}

}  // namespace vantrelisk
