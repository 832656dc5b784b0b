#include "lease/register/frmleasedetails.h"

namespace vantrelisk::lease {

// The frame is in place, hidden; its keys, readout and state come with the calculator itself.
void frmLeaseDetails::CreateCalculator() {
    FrameCalc_ = new Frame(Client());
    FrameCalc_->SetCaption(QStringLiteral("Calculator"));
    FrameCalc_->Move(5760, 4020, 3135, 2055);
    FrameCalc_->SetVisible(false);
}

void frmLeaseDetails::cmdCalculator_Click(int) {}

void frmLeaseDetails::ResetCalculator() {
    FrameCalc().SetVisible(false);
}

}  // namespace vantrelisk::lease
