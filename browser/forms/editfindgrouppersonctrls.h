#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class CQelGroup;
class CQelPerson;
class TEditGroupForm;
class TEditPersonForm;

// Runs the group dialog on a record. Storing the record is the caller's job.
// The dialog opens centred on parent (on the screen without one).
class CQelEditGroupCtrl
{
public:
    explicit CQelEditGroupCtrl(QWidget *parent = nullptr);
    ~CQelEditGroupCtrl();

    // True when the dialog closed with OK and the record took the entries.
    bool Edit(CQelGroup &group);

    TEditGroupForm *Form() const { return m_form.get(); }

private:
    std::unique_ptr<TEditGroupForm> m_form;
};

// Runs the person dialog on a record. Storing the record is the caller's job.
// The dialog opens centred on parent (on the screen without one).
class CQelEditPersonCtrl
{
public:
    // defaultCountry (its stored name) is a new person's; metric shows
    // centimetres and kilograms, else feet and pounds.
    CQelEditPersonCtrl(const QString &defaultCountry, bool metric, QWidget *parent = nullptr);
    ~CQelEditPersonCtrl();

    // A new person first gets 175 cm, 70 kg, born 1 January 1970 and the
    // default country. True when the dialog closed with OK and the record
    // took the entries.
    bool Edit(CQelPerson &person, bool isNew);

    // The country names shown in the dialog, in the mapping's order.
    QStringList CountryNames() const;
    // True when the dialog shows centimetres and kilograms.
    bool MetricPreferred() const;

    TEditPersonForm *Form() const { return m_form.get(); }

private:
    QString m_defaultCountry;
    bool m_metric;
    std::unique_ptr<TEditPersonForm> m_form;
};
