#include "browser/forms/editfindgrouppersonctrls.h"

#include "base/qeldate.h"
#include "browser/forms/editgroupform.h"
#include "browser/forms/editpersonform.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"
#include "register/countrynametable.h"

CQelEditGroupCtrl::CQelEditGroupCtrl(QWidget *parent)
    : m_form(std::make_unique<TEditGroupForm>(parent))
{
}

CQelEditGroupCtrl::~CQelEditGroupCtrl() = default;

bool CQelEditGroupCtrl::Edit(CQelGroup &group)
{
    m_form->LoadFromGroup(group);
    return m_form->exec() == QDialog::Accepted && m_form->StoreToGroup(group);
}

CQelEditPersonCtrl::CQelEditPersonCtrl(const QString &defaultCountry, bool metric, QWidget *parent)
    : m_defaultCountry(defaultCountry)
    , m_metric(metric)
    , m_form(std::make_unique<TEditPersonForm>(CountryNames(), MetricPreferred(), parent))
{
}

CQelEditPersonCtrl::~CQelEditPersonCtrl() = default;

bool CQelEditPersonCtrl::Edit(CQelPerson &person, bool isNew)
{
    if (isNew) {
        person.Height = 175;
        person.Weight = 70000;
        person.DateOfBirth = QelDate::Encode(1970, 1, 1);
        person.Country = CountryNameTable::Instance().StoredToDisplay(m_defaultCountry);
    }
    m_form->LoadFromPerson(person);
    return m_form->exec() == QDialog::Accepted && m_form->StoreToPerson(person);
}

QStringList CQelEditPersonCtrl::CountryNames() const
{
    return CountryNameTable::Instance().DisplayNames();
}

bool CQelEditPersonCtrl::MetricPreferred() const
{
    return m_metric;
}
