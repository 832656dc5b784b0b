/*
 * Builds and runs the print options dialog: CreateControls lays out two buttons and two framed
 * pairs of options, OptPrint_Click ties the second frame's enabled state to the first frame's
 * choice, and the button handlers record the choice or the cancel before unloading. Choose shows
 * the form modally, then reads PrintCancelled_. Form_Load clears that flag at each showing and
 * only cmdCancel_Click sets it.
 */
#include "shared/dialogs/frmprint.h"

namespace vantrelisk {

frmPrint::frmPrint() : Form(QStringLiteral("frmPrint")) {}

void frmPrint::CreateControls() {
    SetCaption(variant_.caption);
    SetClientSize(3855, 2535);

    cmdPrint_ = new CommandButton(Client());
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint_->SetCaption(QStringLiteral("&Print ..."));
    cmdPrint_->Move(2280, variant_.printTop, 1335, 495);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(2280, variant_.cancelTop, 1335, 495);

    // Created in tab order: "Print &All" comes before "Print &Selection".
    Frame1_ = new Frame(Client());
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->SetCaption(QStringLiteral("Print &Grid"));
    Frame1_->Move(240, 120, 1815, 1095);
    CreateOption(Frame1_, 1, QStringLiteral("Print &All"), 720);
    // Options with the same frame as parent exclude each other, so 0 and 1 form one group and 2
    // and 3 another.
    CreateOption(Frame1_, 0, QStringLiteral("Print &Selection"), 360)->SetValue(true);

    Frame2_ = new Frame(Client());
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    Frame2_->SetCaption(QStringLiteral("P&rint Active"));
    Frame2_->Move(240, 1320, 1815, 1095);
    CreateOption(Frame2_, 2, QStringLiteral("Print A&ctive"), 360)->SetValue(true);
    CreateOption(Frame2_, 3, QStringLiteral("Print &Not Active"), 720);
    // The Click handlers are attached only further down, so the initial SetValue calls run no
    // OptPrint_Click; the disabled state that matches "Print &Selection" is set here directly
    // instead.
    Frame2_->SetEnabled(false);
    OptPrint_[2]->SetEnabled(false);
    OptPrint_[3]->SetEnabled(false);

    cmdPrint_->Click = [this] { cmdPrint_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };
    for (int index = 0; index < 4; ++index)
        OptPrint_[static_cast<std::size_t>(index)]->Click = [this, index] { OptPrint_Click(index); };
}

OptionButton* frmPrint::CreateOption(QWidget* frame, int index, const QString& caption, int top) {
    auto* option = new OptionButton(frame);
    option->setObjectName(QStringLiteral("OptPrint%1").arg(index));
    option->SetCaption(caption);
    option->Move(120, top, 1575, 255);
    OptPrint_[static_cast<std::size_t>(index)] = option;
    return option;
}

std::optional<PrintChoice> frmPrint::Choose(const PrintDialogVariant& variant) {
    SetVariant(variant);
    ShowModal();
    if (PrintCancelled_) return std::nullopt;
    return choice_;
}

void frmPrint::Form_Load() {
    PrintCancelled_ = false;
    Centre();
}

void frmPrint::OptPrint_Click(int index) {
    // Only the first frame's options drive the second frame; clicks on 2 and 3 change nothing
    // here.
    if (index > 1) return;
    const bool all = index == 1;
    Frame2_->SetEnabled(all);
    OptPrint_[2]->SetEnabled(all);
    OptPrint_[3]->SetEnabled(all);
}

// The second frame's choice is stored even while that frame is disabled.
void frmPrint::cmdPrint_Click() {
    // Each pair has at most one option checked, so each field is written at most once; e.g. "Print
    // &All" with "Print &Not Active" gives PrintAll true and PrintActive false.
    if (OptPrint_[0]->Value()) choice_.PrintAll = false;
    if (OptPrint_[1]->Value()) choice_.PrintAll = true;
    if (OptPrint_[2]->Value()) choice_.PrintActive = true;
    if (OptPrint_[3]->Value()) choice_.PrintActive = false;
    Unload();
}

void frmPrint::cmdCancel_Click() {
    Unload();
    PrintCancelled_ = true;
}

}  // namespace vantrelisk
