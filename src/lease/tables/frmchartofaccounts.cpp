#include "lease/tables/frmchartofaccounts.h"

#include "lease/tables/tablefiles.h"
#include "shared/forms/desktop.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/trim.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

using R = ChartOfAccountsRecord;

struct CodeLine {
    std::string R::*field;
    const char* caption;
    int labelWidth;
};

// From the top down, one every 480 twips from 1200. The non-current label reaches nearer its box
// than designed so that its caption fits the application's font.
constexpr std::array<CodeLine, 7> kCodeLines{{
    {&R::LeasedAssets, "&Leased Assets", 1995},
    {&R::LeaseLiabilityCurrent, "Lease Liability &Current", 2055},
    {&R::LeaseLiabilityNonCurrent, "Leased Liability &Non-Current", 2145},
    {&R::LeaseClearing, "Lease Clea&ring", 2055},
    {&R::LeasedAssetAmortisation, "Leased &Asset Amortisation", 2055},
    {&R::AmortisationExpense, "Amortisation &Expense", 2055},
    {&R::InterestExpense, "&Interest Expense", 2055},
}};

}  // namespace

frmChartOfAccounts::frmChartOfAccounts() : TableForm(QStringLiteral("frmChartOfAccounts")) {}

// Each label before its box in tab order; the focus starts in the first box.
void frmChartOfAccounts::CreateControls() {
    SetCaption(QStringLiteral("Chart Of Accounts"));
    SetClientSize(6735, 4635);
    for (std::size_t index = 0; index < kCodeLines.size(); ++index) {
        const int top = 1200 + 480 * static_cast<int>(index);
        auto* label = new Label(Client());
        label->SetCaption(QString::fromLatin1(kCodeLines[index].caption));
        label->Move(180, top, kCodeLines[index].labelWidth, 255);
        labels_[index] = label;
        auto* box = new TextBox(Client());
        box->Move(2340, top, 2315, 285);
        box->SetMaxLength(8);
        boxes_[index] = box;
        box->Change = [this] { TableChanged = kTrue; };
        ColourOnFocus(*box);
    }
    CreateSaveAndCancel({4980, 120, 1575, 495}, {4980, 840, 1575, 495});
    CreateLogo();
}

// A stored code differs from the empty design text, so loading a saved record sets TableChanged;
// a missing or empty file leaves it clear.
void frmChartOfAccounts::Form_Load() {
    TableChanged = kFalse;
    Centre();
    try {
        const R record = ReadSingleRecordTable<R>(ProgramFolder());
        for (std::size_t index = 0; index < kCodeLines.size(); ++index)
            CodeBox(static_cast<int>(index)).SetText(QString::fromStdString(record.*kCodeLines[index].field));
    } catch (const RuntimeError&) {
        ReportUnreadTable();
    }
}

void frmChartOfAccounts::cmdSave_Click() {
    R record;
    for (std::size_t index = 0; index < kCodeLines.size(); ++index) {
        const QString text = CodeBox(static_cast<int>(index)).Text();
        if (Trim(text).isEmpty()) {
            desktop().MsgBox(QStringLiteral("All feilds must have a value."), MsgIcon::Information,
                             MsgButtons::OK, QStringLiteral("Chart Of Accounts"));
            txtLeasedAssets().SetFocus();
            return;
        }
        record.*kCodeLines[index].field = text.toStdString();
    }
    SaveAndClose([this, &record] { WriteSingleRecordTable<R>(ProgramFolder(), record); });
}

}  // namespace vantrelisk::lease
