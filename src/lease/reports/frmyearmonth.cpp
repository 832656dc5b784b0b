#include "lease/reports/frmyearmonth.h"

#include <algorithm>

#include "lease/reports/calendar.h"
#include "lease/reports/frmmonthlyjournal.h"
#include "shared/dialogs/pictures.h"
#include "shared/forms/desktop.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/program.h"
#include "shared/forms/trim.h"

namespace vantrelisk::lease {

namespace {

constexpr double kLastYear = 9999;

// Four digits and nothing else: the only year texts whose order as texts is their order as numbers,
// so that the journal's start and term tests agree with its month walk.
bool FourDigitYear(const QString& year) {
    return year.size() == 4 &&
           std::all_of(year.begin(), year.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

frmYearMonth::frmYearMonth() : Form(QStringLiteral("frmYearMonth")) {}

void frmYearMonth::CreateControls() {
    SetCaption(QStringLiteral("Monthly Journal"));
    SetClientSize(5835, 2310);

    lblYear_ = new Label(Client());
    lblYear_->SetCaption(QStringLiteral("&Year"));
    lblYear_->Move(60, 1260, 795, 255);
    txtYear_ = new TextBox(Client());
    txtYear_->setObjectName(QStringLiteral("txtYear"));
    txtYear_->Move(1020, 1260, 1335, 285);
    txtYear_->SetText(QStringLiteral("2002"));
    lblMonth_ = new Label(Client());
    lblMonth_->SetCaption(QStringLiteral("&Month"));
    lblMonth_->Move(60, 1740, 795, 255);
    cmbMonth_ = new ComboBox(Client());
    cmbMonth_->setObjectName(QStringLiteral("cmbMonth"));
    cmbMonth_->Move(1020, 1740, 2535, 315);
    cmdOK_ = new CommandButton(Client());
    cmdOK_->SetCaption(QStringLiteral("&OK"));
    cmdOK_->Move(3960, 180, 1575, 495);
    cmdOK_->SetDefault(true);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(3960, 900, 1575, 495);
    PicLogo_ = NewLogo(Client());

    txtYear_->KeyPress = [this](int& keyAscii) { txtYear_KeyPress(keyAscii); };
    ColourOnFocus(*txtYear_);
    cmbMonth_->GotFocus = [this] { FocusColourIn(*cmbMonth_); };
    cmbMonth_->LostFocus = [this] { FocusColourOut(*cmbMonth_); };
    cmdOK_->Click = [this] { cmdOK_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };
}

void frmYearMonth::Form_Load() {
    Centre();
    for (std::string_view month : kMonthNames)
        cmbMonth().AddItem(QString::fromLatin1(month.data(), static_cast<qsizetype>(month.size())));
}

void frmYearMonth::txtYear_KeyPress(int& keyAscii) {
    FilterNumberKey(*txtYear_, keyAscii, 0, kLastYear, true);
}

void frmYearMonth::Refuse(const QString& text) {
    desktop().MsgBox(text, MsgIcon::Information, MsgButtons::OK, QStringLiteral("Monthly Journal"));
}

// A month that is none of the twelve names, or a year that is not four digits, would give a
// journal whose month walk never ends: such a choice is refused here.
void frmYearMonth::cmdOK_Click() {
    const QString month = cmbMonth_->Text();
    const QString year = txtYear_->Text();
    if (Trim(month).isEmpty() || Trim(year).isEmpty()) {
        Refuse(QStringLiteral("All feilds must have a value."));
        txtYear_->SetFocus();
        return;
    }
    if (MonthNumber(month.toStdString()) == 0) {
        Refuse(QStringLiteral("Choose the month from the list."));
        cmbMonth_->SetFocus();
        return;
    }
    if (!FourDigitYear(year)) {
        Refuse(QStringLiteral("Type the year in four digits, such as 2008."));
        txtYear_->SetFocus();
        return;
    }
    frmMonthlyJournal& journal = Forms<frmMonthlyJournal>();
    journal.SetRegister(*register_);
    journal.ShowModal();
}

void frmYearMonth::cmdCancel_Click() {
    Unload();
}

}  // namespace vantrelisk::lease
