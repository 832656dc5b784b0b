#include "shared/dialogs/searchframe.h"

namespace vantrelisk {

SearchFrame::SearchFrame(const Layout& layout) : Form(QStringLiteral("frmSearch")), layout_(layout) {}

void SearchFrame::CreateControls() {
    SetCaption(QStringLiteral("Vantrelisk Information Technology Search"));
    SetClientSize(layout_.clientWidth, 1485);
    CreateKeyControls();

    cmdOK_ = new CommandButton(Client());
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->SetCaption(QStringLiteral("&OK"));
    cmdOK_->Move(layout_.buttonsLeft, 240, 1335, 375);
    cmdOK_->SetDefault(layout_.okIsDefault);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(layout_.buttonsLeft, 840, 1335, 375);

    cmdOK_->Click = [this] { cmdOK_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };
}

}  // namespace vantrelisk
