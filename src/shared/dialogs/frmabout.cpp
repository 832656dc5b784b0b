#include "shared/dialogs/frmabout.h"

namespace vantrelisk {

namespace {

constexpr std::uint32_t kGrey = 0x808080;

struct Rect {
    int left, top, width, height;
};

struct HorizontalLine {
    int x1, x2, y;
};

struct Layout {
    const char* name;
    int clientWidth, clientHeight;
    bool logo;
    Rect icon, title, version, description, disclaimer, ok;
    HorizontalLine white, grey;
};

constexpr Rect kLogo{300, 120, 3675, 1035};

constexpr Layout kLease{.name = "Lease",
                        .clientWidth = 4320,
                        .clientHeight = 5850,
                        .logo = true,
                        .icon = {120, 1440, 540, 540},
                        .title = {780, 1440, 3225, 600},
                        .version = {780, 2160, 3225, 225},
                        .description = {780, 2520, 3195, 1050},
                        .disclaimer = {240, 3840, 2550, 1785},
                        .ok = {2880, 5280, 1260, 345},
                        .white = {105, 4080, 3660},
                        .grey = {90, 4080, 3645}};

constexpr Layout kTermDeposit = [] {
    Layout layout = kLease;
    layout.name = "Term Deposit";
    layout.disclaimer.left = 180;
    return layout;
}();

// The loan program's box has no logo: its labels start at the top beside the icon.
constexpr Layout kLoan{.name = "Loan",
                       .clientWidth = 4335,
                       .clientHeight = 4455,
                       .logo = false,
                       .icon = {120, 120, 540, 540},
                       .title = {960, 120, 3165, 600},
                       .version = {960, 840, 3165, 225},
                       .description = {960, 1200, 3195, 1050},
                       .disclaimer = {120, 2520, 2550, 1785},
                       .ok = {2880, 3960, 1260, 345},
                       .white = {105, 4200, 2400},
                       .grey = {120, 4200, 2400}};

const Layout& LayoutOf(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::TermDeposit:
            return kTermDeposit;
        case ProgramKind::Loan:
            return kLoan;
        case ProgramKind::Lease:
            break;
    }
    return kLease;
}

template <typename C>
void Place(C* control, const Rect& r) {
    control->Move(r.left, r.top, r.width, r.height);
}

}  // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout")) {}

void frmAbout::CreateControls() {
    const Layout& layout = LayoutOf(kind_);
    SetCaption(QStringLiteral("About"));
    SetClientSize(layout.clientWidth, layout.clientHeight);

    cmdOK_ = new CommandButton(Client());
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->SetCaption(QStringLiteral("OK"));
    Place(cmdOK_, layout.ok);
    cmdOK_->SetDefault(true);
    cmdOK_->SetCancel(true);

    PicLogo_ = nullptr;
    if (layout.logo) {
        PicLogo_ = new PictureBox(Client());
        PicLogo_->setObjectName(QStringLiteral("PicLogo"));
        Place(PicLogo_, kLogo);
        PicLogo_->SetDecorative();
        PicLogo_->SetPicture(QStringLiteral(":/pictures/logo.svg"));
    }
    picIcon_ = new PictureBox(Client());
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    Place(picIcon_, layout.icon);
    picIcon_->SetDecorative();
    picIcon_->SetPicture(QStringLiteral(":/pictures/icon.svg"));

    const QString program = QString::fromLatin1(layout.name);
    lblTitle_ = CreateLabel("lblTitle", QStringLiteral("Vantrelisk Information Technology %1\n"
                                                       "\u00A9 Vantrelisk. All rights reserved.")
                                            .arg(program));
    Place(lblTitle_, layout.title);
    lblVersion_ = CreateLabel("lblVersion", QStringLiteral("Version 1.0"));
    Place(lblVersion_, layout.version);
    lblDescription_ = CreateLabel("lblDescription", QStringLiteral("Vantrelisk Information Technology\n"
                                                                   "Web: www.vantrelisk.example\n"
                                                                   "Mail: info@vantrelisk.example\n"
                                                                   "Support: support@vantrelisk.example"));
    Place(lblDescription_, layout.description);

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
    Place(lblDisclaimer_, layout.disclaimer);

    cmdOK_->Click = [this] { cmdOK_Click(); };
}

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
