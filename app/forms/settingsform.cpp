#include "app/forms/settingsform.h"

#include "app/forms/languages.h"
#include "base/settings.h"
#include "base/userinterface.h"
#include "ergometer/maxhrcalc.h"
#include "register/countrynametable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int HighestAge = 999;
const QString HighestAgeText = QStringLiteral("H");
QString CoverAllAges()
{
    return QCoreApplication::translate("TSettingsForm", "Given values must cover all ages from 0 to H.");
}

QLineEdit *AgeEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(3);
    edit->setFixedWidth(40);
    return edit;
}

// An age field as a number; false for a text that is not one.
bool AgeValue(const QLineEdit *edit, bool highField, int &value)
{
    const QString text = edit->text().trimmed();
    if (highField && text.compare(HighestAgeText, Qt::CaseInsensitive) == 0) {
        value = HighestAge;
        return true;
    }
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

} // namespace

TSettingsForm::TSettingsForm(Settings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(tr("Settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageControl = new QTabWidget(this);
    PageControl->addTab(CreateUserPage(), tr("User Settings"));
    PageControl->addTab(CreateHeartRatePage(), tr("Maximum Heart Rate"));
    PageControl->addTab(CreateMiscPage(), tr("Misc"));
    PageControl->addTab(CreatePersonPage(), tr("Person"));

    OKButton = new QPushButton(tr("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(tr("&Cancel"), this);
    connect(OKButton, &QPushButton::clicked, this, &TSettingsForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget *w : std::initializer_list<QWidget *>{UserEdit, PhoneEdit, ReportTypeComboBox, LanguageComboBox,
                                                       CountryComboBox, DefaultSupervisorNameEdit})
        SwallowEnter(w);

    FillCountries();
    (m_settings.MetricUnits() ? MetricRadioButton : USRadioButton)->setChecked(true);
    FormShow();
    // The keyboard starts in the first field, not on the tab bar.
    PageControl->setCurrentIndex(0);
    UserEdit->setFocus();
}

QWidget *TSettingsForm::CreateUserPage()
{
    auto *page = new QWidget;
    auto *box = new QGroupBox(tr("User Information"), page);
    UserEdit = new QLineEdit(box);
    UserEdit->setMaxLength(50);
    PhoneEdit = new QLineEdit(box);
    PhoneEdit->setMaxLength(30);
    auto *grid = new QGridLayout(box);
    auto *userLabel = new QLabel(tr("User &Name:"), box);
    userLabel->setBuddy(UserEdit);
    grid->addWidget(userLabel, 0, 0);
    grid->addWidget(UserEdit, 0, 1);
    auto *phoneLabel = new QLabel(tr("&Phone Number:"), box);
    phoneLabel->setBuddy(PhoneEdit);
    grid->addWidget(phoneLabel, 1, 0);
    grid->addWidget(PhoneEdit, 1, 1);
    UserEdit->setMinimumWidth(240);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

QWidget *TSettingsForm::CreateHeartRatePage()
{
    static const char *const names[] = {QT_TR_NOOP("&220 - age"), QT_TR_NOOP("2&10 - age * 0.65"),
                                        QT_TR_NOOP("20&5 - age * 0.50")};
    auto *page = new QWidget;
    auto *box = new QGroupBox(tr("Maximum Heart Rate Calculation Formula"), page);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Formula"), box), 0, 0);
    auto *applyTo = new QLabel(tr("&Apply to\nPeople of Age:"), box);
    grid->addWidget(applyTo, 0, 1, 1, 3);
    for (int i = 0; i < 3; ++i) {
        FormulaRow &row = Formulas[i];
        row.CheckBox = new QCheckBox(tr(names[i]), box);
        row.LowEdit = AgeEdit(box);
        row.DashLabel = new QLabel(QStringLiteral("-"), box);
        row.HighEdit = AgeEdit(box);
        row.LowEdit->setAccessibleName(tr("Lowest age for %1").arg(row.CheckBox->text().remove(QLatin1Char('&'))));
        row.HighEdit->setAccessibleName(tr("Highest age for %1").arg(row.CheckBox->text().remove(QLatin1Char('&'))));
        grid->addWidget(row.CheckBox, i + 1, 0);
        grid->addWidget(row.LowEdit, i + 1, 1);
        grid->addWidget(row.DashLabel, i + 1, 2);
        grid->addWidget(row.HighEdit, i + 1, 3);
        connect(row.CheckBox, &QCheckBox::clicked, this, [this, i] { FormulaCheckBoxClick(i); });
        // The fields keep their place in the grid while hidden.
        for (QWidget *w : std::initializer_list<QWidget *>{row.LowEdit, row.DashLabel, row.HighEdit}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
    }
    applyTo->setBuddy(Formulas[0].LowEdit);
    grid->setColumnStretch(4, 1);
    auto *notes = new QLabel(tr("Note! Given values must cover all ages from\n"
                                "0 to H (H is the highest age possible).\n"
                                "Example:\n[0  ] - [39]\n[40] - [H ]"),
                             box);
    grid->addWidget(notes, 4, 0, 1, 5);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

QWidget *TSettingsForm::CreateMiscPage()
{
    auto *page = new QWidget;
    auto *units = new QGroupBox(tr("Measurement Units"), page);
    MetricRadioButton = new QRadioButton(tr("&Metric (meters, kilograms)"), units);
    USRadioButton = new QRadioButton(tr("&U.S.   (feet, lbs)"), units);
    auto *unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(MetricRadioButton);
    unitsLayout->addWidget(USRadioButton);

    auto *report = new QGroupBox(tr("Report Options"), page);
    ReportTypeComboBox = new QComboBox(report);
    ReportTypeComboBox->addItems({tr("Standard"), tr("Standard + Graph")});
    auto *reportLayout = new QHBoxLayout(report);
    auto *typeLabel = new QLabel(tr("&Type:"), report);
    typeLabel->setBuddy(ReportTypeComboBox);
    reportLayout->addWidget(typeLabel);
    reportLayout->addWidget(ReportTypeComboBox, 1);

    auto *language = new QGroupBox(tr("Language"), page);
    LanguageComboBox = new QComboBox(language);
    LanguageComboBox->addItem(tr("As the system"), QString());
    for (const Languages::Language &l : Languages::Available())
        LanguageComboBox->addItem(l.nativeName, l.code);
    auto *languageLabel = new QLabel(tr("&Language:"), language);
    languageLabel->setBuddy(LanguageComboBox);
    auto *languageNote = new QLabel(tr("A new language is taken into use at the next start of the program."), language);
    languageNote->setWordWrap(true);
    auto *languageLayout = new QGridLayout(language);
    languageLayout->addWidget(languageLabel, 0, 0);
    languageLayout->addWidget(LanguageComboBox, 0, 1);
    languageLayout->addWidget(languageNote, 1, 0, 1, 2);
    languageLayout->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(units);
    layout->addWidget(report);
    layout->addWidget(language);
    layout->addStretch();
    return page;
}

QWidget *TSettingsForm::CreatePersonPage()
{
    auto *page = new QWidget;
    CountryComboBox = new QComboBox(page);
    DefaultSupervisorNameEdit = new QLineEdit(page);
    auto *layout = new QVBoxLayout(page);
    auto *countryLabel = new QLabel(tr("&Default Country in Edit Person Window"), page);
    countryLabel->setBuddy(CountryComboBox);
    layout->addWidget(countryLabel);
    layout->addWidget(CountryComboBox);
    layout->addSpacing(12);
    auto *supervisorLabel = new QLabel(tr("Default &Supervisor Name"), page);
    supervisorLabel->setBuddy(DefaultSupervisorNameEdit);
    layout->addWidget(supervisorLabel);
    layout->addWidget(DefaultSupervisorNameEdit);
    layout->addStretch();
    return page;
}

void TSettingsForm::FillCountries()
{
    const CountryNameTable &mapper = CountryNameTable::Instance();
    QStringList names = mapper.DisplayNames();
    names.sort();
    CountryComboBox->addItems(names);
    const QString shown = mapper.StoredToDisplay(m_settings.Country());
    CountryComboBox->setCurrentIndex(CountryComboBox->findText(shown));
}

void TSettingsForm::FormShow()
{
    const Settings &settings = m_settings;
    UserEdit->setText(settings.UserName());
    PhoneEdit->setText(settings.UserPhone());
    DefaultSupervisorNameEdit->setText(settings.SupervisorName());
    ReportTypeComboBox->setCurrentIndex(settings.ReportType());
    LanguageComboBox->setCurrentIndex(std::max(0, LanguageComboBox->findData(settings.Language())));

    const Settings::FormulaRanges r = settings.Ranges();
    const std::array<std::pair<int, int>, 3> ranges = {{{r.F1L, r.F1H}, {r.F2L, r.F2H}, {r.F3L, r.F3H}}};
    for (int i = 0; i < 3; ++i) {
        const auto [low, high] = ranges[i];
        const bool used = low >= 0 && high > 0;
        Formulas[i].CheckBox->setChecked(used);
        FormulaCheckBoxClick(i);
        if (!used)
            continue;
        Formulas[i].LowEdit->setText(QString::number(low));
        Formulas[i].HighEdit->setText(high == HighestAge ? HighestAgeText : QString::number(high));
    }
}

void TSettingsForm::FormulaCheckBoxClick(int formula)
{
    const FormulaRow &row = Formulas[formula];
    const bool shown = row.CheckBox->isChecked();
    row.LowEdit->setVisible(shown);
    row.DashLabel->setVisible(shown);
    row.HighEdit->setVisible(shown);
}

// Nothing is stored until every entry is valid: a refused entry followed by
// Cancel leaves the settings as they were when the dialog opened.
void TSettingsForm::OKButtonClick()
{
    Settings::FormulaRanges ranges;
    if (!ValidateFormulas(ranges))
        return;
    Settings &settings = m_settings;
    settings.SetCountry(CountryNameTable::Instance().DisplayToStored(CountryComboBox->currentText()));
    settings.SetMetricUnits(MetricRadioButton->isChecked());
    settings.SetUserName(UserEdit->text());
    settings.SetUserPhone(PhoneEdit->text());
    settings.SetReportType(ReportTypeComboBox->currentIndex());
    settings.SetLanguage(LanguageComboBox->currentData().toString());
    settings.SetSupervisorName(DefaultSupervisorNameEdit->text());
    settings.SetRanges(ranges);
    settings.Save();
    accept();
}

bool TSettingsForm::ValidateFormulas(Settings::FormulaRanges &ranges)
{
    ranges = m_settings.Ranges();
    bool anyChecked = false;
    bool anyHighest = false;
    for (const FormulaRow &row : Formulas) {
        anyChecked = anyChecked || row.CheckBox->isChecked();
        anyHighest = anyHighest || row.HighEdit->text().contains(HighestAgeText, Qt::CaseInsensitive);
    }
    if (!anyChecked)
        return true;
    if (!anyHighest) {
        UI().ShowMessage(CoverAllAges(), UserInterface::Icon::Error);
        UI().ShowMessage(tr("Use 'H' to indicate the highest age possible"));
        return false;
    }

    std::array<int, 6> values;
    for (int i = 0; i < 3; ++i) {
        int &low = values[2 * i];
        int &high = values[2 * i + 1];
        const FormulaRow &row = Formulas[i];
        if (!row.CheckBox->isChecked()) {
            low = high = -1;
            continue;
        }
        // A field that is not a number is refused here; the dialog stays open
        // with the values as typed.
        for (const auto &[edit, isHigh, value] :
             {std::tuple<QLineEdit *, bool, int *>{row.LowEdit, false, &low},
              std::tuple<QLineEdit *, bool, int *>{row.HighEdit, true, &high}}) {
            if (!AgeValue(edit, isHigh, *value)) {
                UI().ShowMessage(tr("'%1' is not a valid integer value.").arg(edit->text()),
                                 UserInterface::Icon::Error);
                edit->setFocus();
                return false;
            }
        }
        if (high < low)
            low = -1;
    }

    switch (MaxHrCalculator::CheckRanges(values[0], values[1], values[2], values[3], values[4], values[5])) {
    case 1:
        UI().ShowMessage(tr("Ranges given overlap."), UserInterface::Icon::Error);
        return false;
    case 2:
        UI().ShowMessage(CoverAllAges(), UserInterface::Icon::Error);
        return false;
    default:
        break;
    }
    ranges = {values[0], values[1], values[2], values[3], values[4], values[5]};
    return true;
}

void TSettingsForm::SwallowEnter(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool TSettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
