#include "lease/tables/frmperiod.h"

#include "lease/tables/tablefiles.h"
#include "shared/forms/desktop.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/trim.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

Label* NewLabel(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* label = new Label(parent);
    label->SetCaption(caption);
    label->Move(left, top, width, 255);
    return label;
}

bool Blank(const QString& text) {
    return Trim(text).isEmpty();
}

}  // namespace

frmPeriod::frmPeriod() : TableForm(QStringLiteral("frmPeriod")) {}

// In tab order; the focus starts in the company name.
void frmPeriod::CreateControls() {
    SetCaption(QStringLiteral("Accounting Period"));
    SetClientSize(8700, 3495);

    lblCompany_ = NewLabel(Client(), QStringLiteral("&Company Name"), 120, 1680, 1695);
    txtCompanyName_ = new TextBox(Client());
    txtCompanyName_->Move(2040, 1680, 6375, 285);
    txtCompanyName_->SetMaxLength(50);
    // Wider than designed, up to its box, so that the caption fits the application's font on one line.
    lblMonth_ = NewLabel(Client(), QStringLiteral("First Accounting &Month"), 120, 2280, 1875);
    cmbMonth_ = new ComboBox(Client());
    cmbMonth_->Move(2040, 2280, 2655, 315);
    cmbMonth_->SetText(QStringLiteral("July"));
    lblCycle_ = NewLabel(Client(), QStringLiteral("&Accounting Cycle"), 120, 2880, 1695);
    CreateSaveAndCancel({6840, 240, 1575, 495}, {6840, 960, 1575, 495});
    cmdSave().SetDefault(true);
    CreateLogo();
    lblMonthly_ = NewLabel(Client(), QStringLiteral("Monthly"), 2040, 2880, 2655);

    txtCompanyName_->Change = [this] { TableChanged = kTrue; };
    ColourOnFocus(*txtCompanyName_);
    cmbMonth_->Change = [this] { TableChanged = kTrue; };
    cmbMonth_->GotFocus = [this] { FocusColourIn(*cmbMonth_); };
    cmbMonth_->LostFocus = [this] { FocusColourOut(*cmbMonth_); };
}

// Setting the stored texts raises Change whenever they differ from the design texts, so the load
// ends with TableChanged set for any saved record and for a missing one ("July" becomes empty).
void frmPeriod::Form_Load() {
    TableChanged = kFalse;
    Centre();
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"})
        cmbMonth().AddItem(QString::fromLatin1(month));
    try {
        const PeriodRecord record = ReadSingleRecordTable<PeriodRecord>(ProgramFolder());
        txtCompanyName().SetText(QString::fromStdString(record.CompanyName));
        cmbMonth().SetText(QString::fromStdString(record.FirstMonth));
    } catch (const RuntimeError&) {
        ReportUnreadTable();
    }
}

void frmPeriod::cmdSave_Click() {
    if (Blank(txtCompanyName().Text()) || Blank(cmbMonth().Text())) {
        desktop().MsgBox(QStringLiteral("All feilds must have a value."), MsgIcon::Information,
                         MsgButtons::OK, QStringLiteral("Period"));
        txtCompanyName().SetFocus();
        return;
    }
    SaveAndClose([this] {
        WriteSingleRecordTable<PeriodRecord>(
            ProgramFolder(), {txtCompanyName().Text().toStdString(), cmbMonth().Text().toStdString()});
    });
}

}  // namespace vantrelisk::lease
